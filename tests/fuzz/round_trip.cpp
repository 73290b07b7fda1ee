#include <tests/fuzz/round_trip.h>

#include <vqrecords/vqrecords.h>

#include <optional>
#include <string>

namespace {

/// What a new object of the class writes after reading the text, or nothing where reading or writing fails.
template <class Object>
std::optional<std::string> Rewritten(CVQXMLSAX& sax, std::string_view text) {
    auto object = vq::Make<Object>(&sax);
    std::string written;
    if (!object->DeSerializeFromString(text) || !object->SerializeToString(written))
        return std::nullopt;
    return written;
}

/// A document that cannot be read or written is of no interest. What it writes must read back and write
/// again, and what that writes must come back byte for byte.
template <class Object>
bool RoundTrip(std::string_view document) {
    CVQXMLSAX sax;
    const auto first = Rewritten<Object>(sax, document);
    if (!first)
        return true;
    const auto settled = Rewritten<Object>(sax, *first);
    if (!settled)
        return false;
    const auto again = Rewritten<Object>(sax, *settled);
    return again && *again == *settled;
}

} // namespace

bool fuzz::DataFileRoundTrip(std::string_view document) {
    return RoundTrip<CVQObjectDatas>(document);
}

bool fuzz::MessageRoundTrip(std::string_view document) {
    return RoundTrip<VQOltrin::CVQOltrinMessage>(document);
}
