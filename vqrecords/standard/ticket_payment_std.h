#pragma once

#include <vqrecords/records/sales/ticket_payment.h>

namespace VQOltrin {

/// A ticket's payment on the wire.
///
/// Only the method, name, value, tender value and the refund, reopened and voided flags travel, along with
/// the card number, balance, trade number and manual confirmation, which are packed into "TransactionInfo".
/// The numbers, scale, store, user, trade time and flow number come from the ticket when it closes.
/// `PaymentConfirmed` is read but never written, and a confirmation other than 1 is not written at all.
/// A card or trade number with a ";" cannot be packed: the payment is then written without
/// "TransactionInfo", and the write returns false.
class VQ_API CTicket_Payment_STD : public CVQObjectTicketPayment {
    VQ_STANDARD_FORM(CTicket_Payment_STD, CVQObjectTicketPayment, CVQObjectTicketPayment::s_NodeTag);
};

} // namespace VQOltrin
