/*
 * Holds each fuzzer input to the data file round trip.
 */
#include <tests/fuzz/target.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::Run(fuzz::DataFileRoundTrip, data, size);
}
