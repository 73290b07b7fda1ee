#pragma once

#include <tests/fuzz/round_trip.h>

#include <vqrecords/platform/log/logger.h>

#include <cstdint>
#include <cstdlib>

// What each fuzz target does with an input: holds the property to it, and stops the run where it fails.
namespace fuzz {

/// Hostile documents make records log a great deal.
class Silence : public CVQLogSink {
    void Write(const char*, ELogLevel, ELogCatalogs, const char*) override {}
};

inline int Run(bool (*property)(std::string_view), const std::uint8_t* data, std::size_t size) {
    static Silence silence;
    CVQLogger::SetSink(&silence);
    if (!property({reinterpret_cast<const char*>(data), size}))
        std::abort();
    return 0;
}

} // namespace fuzz
