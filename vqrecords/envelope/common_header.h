#pragma once

#include <vqrecords/core/record.h>

namespace VQOltrin {

/// Whether a message asks, answers or announces.
enum class EMessageType : int { Request = 0, Response = 1, Publish = 2 };
vq::EnumTexts TextsOf(EMessageType);

/// The outcome of a request. A code that is not understood is read as `Rejected`.
enum class EResponseCode : int { OK = 0, Rejected = 1 };

/// One thing that went wrong with a request.
class VQ_API CVQOltrinBusinessError : public CVQObject, public CVQXmlObject {
    VQ_ENVELOPE(CVQOltrinBusinessError, "BusinessError");

    VQ_TEXT(Severity);
    VQ_TEXT(ErrorID);
    VQ_TEXT(Code);
    VQ_TEXT(Description);
};

/// The answer to an earlier request.
class VQ_API CVQOltrinResponse : public CVQObject, public CVQXmlObject {
    VQ_ENVELOPE(CVQOltrinResponse, "Response");

    VQ_PLAIN(EResponseCode, ResponseCode) = EResponseCode::OK;
    VQ_TEXT(RequestID);
    VQ_TEXT(ResponseDescription);
    VQ_LIST(CVQOltrinBusinessError, BusinessError);
};

/// Opens a message: its type, its identifier and, in an answer, the outcome.
class VQ_API CVQOltrinCommonHeader : public CVQObject, public CVQXmlObject {
    VQ_ENVELOPE(CVQOltrinCommonHeader, "ARTSCommonHeader");

    VQ_PLAIN(EMessageType, MessageType) = EMessageType::Request;
    VQ_TEXT(MessageID);
    VQ_CHILD(CVQOltrinResponse, Response);
};

} // namespace VQOltrin

/// Leaves `*value` as it is for a text it does not know.
VQ_API bool StringToMessageType(const char* text, VQOltrin::EMessageType* value);
