/*
 * Reads and writes a ticket's payment. Most elements map straight to a field, while the
 * confirmation and the packed transaction details go through functions of their own.
 */
#include <vqrecords/standard/ticket_payment_std.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/standard/internal/transaction_info.h>

using namespace vq;

namespace VQOltrin {

namespace {

/// A confirmation is a flag, or the time at which it was given.
bool ReadConfirmed(CVQObjectTicketPayment& payment, const char* text, Reading& in) {
    CNullable<bool> confirmed;
    if (!in.Read(text, confirmed)) {
        // The flag is tried first. A readable time only proves that a confirmation was given, so
        // the time itself is dropped; a text that is neither makes the read fail.
        if (CNullable<_STSystemTime> time; !in.Read(text, time))
            return false;
        confirmed = true;
    }
    payment.PaymentConfirmed(confirmed);
    return true;
}

bool ReadTransactionInfo(CVQObjectTicketPayment& payment, const char* text, Reading&) {
    // Without a text, the packed fields keep what they had.
    if (text)
        UnpackTransactionInfo(text, payment);
    return true;
}

void WriteTransactionInfo(const CVQObjectTicketPayment& payment, Writing& out) {
    const std::optional<std::string> text = PackTransactionInfo(payment);
    // There are three outcomes. No result means the fields cannot be packed, which is logged and
    // fails the write; an empty text means there is nothing to send, so nothing is put out; any
    // other text is written.
    if (!text) {
        const std::string reason =
            "TransactionInfo in " + out.Tag() + " is not valid: a card or trade number holds a semicolon";
        out.Log(ELogLevel::Error, reason + "!\n");
        out.Fail(reason);
    } else if (!text->empty()) {
        out.Put(*text);
    }
}

} // namespace

VQ_FORM(CTicket_Payment_STD) {
    return {
        Element("PaymentMethodID", &Self::m_PaymentID),
        Element("PaymentName", &Self::m_PaymentName),
        Element("PaymentValue", &Self::m_PaymentValue),
        Element("RefundFlag", &Self::m_RefundFlag),
        Nested(&Self::m_TenderValue),
        Element("PaymentConfirmed").ReadOnly().ReadWith(ReadConfirmed),
        Element("TransactionInfo").ReadWith(ReadTransactionInfo).WriteWith(WriteTransactionInfo),
        Element("IsReopened", &Self::m_IsReopened),
        Element("IsVoided", &Self::m_IsVoided),
    };
}

} // namespace VQOltrin
