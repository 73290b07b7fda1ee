/*
 * Aborts the fuzz run when an input breaks the message round trip.
 */
#include <tests/fuzz/round_trip.h>

#include <vqrecords/platform/log/logger.h>

#include <cstdint>
#include <cstdlib>

namespace {

/// Hostile documents make records log a great deal.
class Silence : public CVQLogSink {
    void Write(const char*, ELogLevel, ELogCatalogs, const char*) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so that the pointer handed to the logger stays valid after this call returns.
    static Silence silence;
    CVQLogger::SetSink(&silence);
    if (!fuzz::MessageRoundTrip({reinterpret_cast<const char*>(data), size}))
        std::abort();
    return 0;
}
