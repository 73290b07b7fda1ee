#include <tests/fuzz/round_trip.h>

#include <vqrecords/vqrecords.h>

#include <string>

namespace {

/// Reads the document into a new object of the class; if that works and the object writes itself, a further
/// new object must read what it wrote.
template <class Object>
bool RoundTrip(std::string_view document) {
    CVQXMLSAX sax;
    auto first = vq::Make<Object>(&sax);
    std::string written;
    if (!first->DeSerializeFromString(document) || !first->SerializeToString(written))
        return true;
    return vq::Make<Object>(&sax)->DeSerializeFromString(written);
}

} // namespace

bool fuzz::DataFileRoundTrip(std::string_view document) {
    return RoundTrip<CVQObjectDatas>(document);
}

bool fuzz::MessageRoundTrip(std::string_view document) {
    return RoundTrip<VQOltrin::CVQOltrinMessage>(document);
}
