#include <vqrecords/envelope/common_header.h>

#include <vqrecords/core/internal/table.h>

#include <cstring>

using namespace vq;

namespace VQOltrin {
namespace {

bool Abbreviates(const char* text, const char* word) {
    return COsString::Compare(text, word, std::strlen(text), true) == 0;
}

// Any beginning of a code stands for it, and an empty one for success. What is not understood must not pass
// for success.
bool ReadResponseCode(CVQOltrinResponse& response, const char* text, Reading& in) {
    const bool accepted = !text || Abbreviates(text, "OK");
    if (!accepted && !Abbreviates(text, "Rejected"))
        in.ReportUnrealized(ELogLevel::Warning, text);
    response.ResponseCode(accepted ? EResponseCode::OK : EResponseCode::Rejected);
    return true;
}

const char* ResponseCodeText(const CVQOltrinResponse& response) {
    return response.ResponseCode() == EResponseCode::OK ? "OK" : "Rejected";
}

// A header always has a type, so one without a text goes out as a request.
void WriteMessageType(const CVQOltrinCommonHeader& header, Writing& out) {
    const int type = static_cast<int>(header.MessageType());
    if (const char* text = TextsOf(EMessageType()).TextOf(type))
        return out.Put(text);
    out.ReportInvalid(ELogLevel::Warning, type);
    out.Put(EMessageType::Request);
}

} // namespace

EnumTexts TextsOf(EMessageType) {
    using E = EMessageType;
    static constexpr EnumText texts[] = {
        {E::Request, "Request"},
        {E::Response, "Response"},
        {E::Publish, "Publish"},
    };
    return texts;
}

VQ_FORM(CVQOltrinBusinessError) {
    return {
        Attribute("Severity", &Self::m_Severity),
        Element("Code", &Self::m_Code),
        Element("ErrorID", &Self::m_ErrorID),
        Element("Description", &Self::m_Description),
    };
}

VQ_FORM(CVQOltrinResponse) {
    return {
        Attribute("ResponseCode").ReadWith(ReadResponseCode).WrittenAs(ResponseCodeText),
        Element("RequestID", &Self::m_RequestID),
        Element("ResponseDescription", &Self::m_ResponseDescription),
        Repeated(&Self::m_BusinessError),
    };
}

VQ_FORM(CVQOltrinCommonHeader) {
    return {
        Attribute("MessageType", &Self::m_MessageType).UnknownKeepsValue().WriteWith(WriteMessageType),
        Element("MessageID", &Self::m_MessageID),
        Nested(&Self::m_Response),
    };
}

} // namespace VQOltrin

bool StringToMessageType(const char* text, VQOltrin::EMessageType* value) {
    return value && StringToEnum(text, *value);
}
