#pragma once

#include <vqrecords/core/record.h>
#include <vqrecords/envelope/control.h>
#include <vqrecords/records/sales/card_payment.h>

namespace VQOltrin {

/// The command for a payment by member card: the request, and the reply to it.
class VQ_API CVQOltrinMemberTransaction : public CVQObject, public CVQXmlObject {
    VQ_ENVELOPE(CVQOltrinMemberTransaction, "MemberTransaction");

    VQ_VALUE_BY_COPY(EControl, ActionCode) = EControl::Verify;
    VQ_CHILD(CVQObjectCardPaymentCommand, Command);
    VQ_CHILD(CVQObjectCardPaymentResponse, Response);
};

} // namespace VQOltrin
