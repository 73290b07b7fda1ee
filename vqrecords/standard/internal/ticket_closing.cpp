/*
 * Completes a received ticket before it is stored or passed on: it derives the receipt number,
 * drops cancelled payments, sums cash and other payments, and numbers payments, lines and the
 * ticket itself. The ticket's identifiers are copied down to its payments and lines, and each gets
 * a flow number built from them. Sales types must be settled before the lines are numbered, since
 * a line's flow number begins with a kind taken from its type.
 */
#include <vqrecords/standard/internal/ticket_closing.h>

#include <vqrecords/platform/os/converter.h>
#include <vqrecords/platform/os/internal/ascii.h>
#include <vqrecords/standard/ticket_std.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace VQOltrin {
namespace {

/// As printf's "%0*d" writes it: the minus sign counts towards the width.
char* PutPadded(char* out, int value, int width) {
    // The magnitude is unsigned, so that the lowest int has one.
    unsigned magnitude = value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    // Ten digits hold the magnitude of any 32-bit int. They are filled from the lowest digit up
    // and copied out in reverse.
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);

    if (value < 0)
        *out++ = '-';
    // A value of -5 in width 4 gives "-005"; a value longer than the width is written in full.
    for (int length = count + (value < 0 ? 1 : 0); length < width; ++length)
        *out++ = '0';
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

char* PutText(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

/// Makes `text` the flow number; the room it has is kept, since a ticket makes one for each line and payment.
/// Every line of every ticket gets one, so it is put together by hand rather than by printf.
void SetFlowNo(std::string& text, int kind, const char* cwanID, const char* localStoreID, const char* scaleID,
               const CNullable<_STSystemTime>& date, int ticketNo, int subNo, int seqNo) {
    // A null here leaves an empty place between two dashes, whereas a null store or scale is
    // written as "0".
    const std::string_view cwan = vq::OrEmpty(cwanID);
    const std::string_view store = localStoreID ? localStoreID : "0";
    const std::string_view scale = scaleID ? scaleID : "0";
    const _STSystemTime time = date.HasValue() ? date.GetValueOrDefault() : _STSystemTime{};

    // Ten numbers of at most eleven characters, eight dashes and the three texts.
    text.resize(10 * 11 + 8 + cwan.size() + store.size() + scale.size());
    // Taken after the resize, which may move the buffer. The size set there is an upper bound, and
    // the last resize cuts the text to what was written.
    char* const begin = text.data();
    char* out = PutPadded(begin, kind, 4);
    *out++ = '-';
    out = PutText(out, cwan);
    *out++ = '-';
    out = PutText(out, store);
    *out++ = '-';
    out = PutText(out, scale);
    *out++ = '-';
    out = PutPadded(out, time.Year, 4);
    out = PutPadded(out, time.Month, 2);
    out = PutPadded(out, time.Day, 2);
    *out++ = '-';
    out = PutPadded(out, time.Hour, 2);
    out = PutPadded(out, time.Minute, 2);
    out = PutPadded(out, time.Second, 2);
    *out++ = '-';
    out = PutPadded(out, ticketNo, 6);
    *out++ = '-';
    out = PutPadded(out, subNo, 6);
    *out++ = '-';
    out = PutPadded(out, seqNo, 4);
    text.resize(static_cast<std::size_t>(out - begin));
}

} // namespace

// Kind 6, "7", a null store, scale "1", ticket 42, sub number 3 and sequence 1 give "0006-7-0-1-",
// then date and time, then "-000042-000003-0001".
std::string FormatTicketFlowNo(int kind, const char* cwanID, const char* localStoreID, const char* scaleID,
                               const CNullable<_STSystemTime>& date, int ticketNo, int subNo, int seqNo) {
    std::string text;
    SetFlowNo(text, kind, cwanID, localStoreID, scaleID, date, ticketNo, subNo, seqNo);
    return text;
}

} // namespace VQOltrin

namespace vq {
namespace {

using VQOltrin::SetFlowNo;

/// The receipt identifier begins with the scale's identifier, after a training mark if there is one.
int ReceiptNumber(const CVQObjectTicket& ticket) {
    const std::string receipt = OrEmpty(ticket.ReceiptID());
    std::string trimmed = receipt;
    if (ticket.Training().GetValueOrDefault() && trimmed.size() >= 2)
        trimmed.erase(0, 1);
    // Only the length of the scale's identifier is used; its characters are not compared. With
    // scale "12", receipt "12345" gives 345, and so does "T12345" on a training ticket. A receipt
    // with nothing behind the identifier is parsed whole, and one that is no number gives 0.
    const std::size_t scaleLength = std::strlen(OrEmpty(ticket.ScaleID()));
    int number = 0;
    if (!COsConverter::StringToInt32(trimmed.size() > scaleLength ? trimmed.substr(scaleLength) : receipt,
                                     number))
        number = 0;
    return number;
}

/// The method -1 marks a payment that the scale took back.
void DropCancelledPayments(std::vector<CVQObjectTicketPayment*>& payments) {
    // Taken by reference, so that freeing can clear the entry in the list itself. The erase below
    // relies on that null, and it also removes entries that were null before, so the caller can
    // use each remaining payment unchecked.
    for (CVQObjectTicketPayment*& payment : payments) {
        if (payment && payment->PaymentID().GetValueOrDefault() == -1)
            CVQObjectTicketPayment::FreeInstance(&payment);
    }
    payments.erase(std::remove(payments.begin(), payments.end(), nullptr), payments.end());
}

int TypeOf(const CNullable<ETicketType>& type) {
    return static_cast<int>(type.GetValueOrDefault());
}

void SetSellTypes(CVQObjectTicket& ticket, const std::vector<CVQObjectTicketRegistration*>& lines) {
    const CNullable<ETicketType> salesType = ticket.SalesType();
    const int type = TypeOf(salesType);
    // For an invalid operation the ticket's own sell type is left as it was, although its lines
    // get 9.
    if (type != static_cast<int>(ETicketType::InvalidOperation))
        ticket.SellType(0);
    for (CVQObjectTicketRegistration* line : lines) {
        // Only Void counts here, so a subtotal is treated like an ordinary line: 2 in a refund and
        // 0 in other valid tickets, where a voided line gets 1 in both.
        const bool isVoid = line->VoidType() == EVoidType::Void;
        if (type == static_cast<int>(ETicketType::Refund)) {
            line->SalesType(ETicketType::Refund);
            line->SellType(isVoid ? 1 : 2);
        } else if (type == static_cast<int>(ETicketType::InvalidOperation)) {
            line->SalesType(ETicketType::InvalidOperation);
            line->SellType(9);
        } else {
            line->SalesType(salesType);
            line->SellType(isVoid ? 1 : 0);
        }
    }
}

/// A refunded line counts as a sale, and a refunded subtotal as a refund.
int LineKind(const CVQObjectTicketRegistration& line) {
    if (line.SalesType() == ETicketType::Refund)
        return line.VoidType() == EVoidType::Subtotal ? 1 : 0;
    return TypeOf(line.SalesType());
}

} // namespace

void CloseTicket(CVQObjectTicket& ticket, const char* localStoreID) {
    // An amount already present is kept, even if it differs from the price to pay.
    if (!ticket.Amount().HasValue())
        ticket.Amount(ticket.PriceToPay());
    const int receiptNo = ReceiptNumber(ticket);

    std::vector<CVQObjectTicketPayment*>& payments = *ticket.Payment();
    // Must run before the counting, since payment numbers and the ticket's sub number depend on
    // how many are left.
    DropCancelledPayments(payments);
    // Null entries are left out of this working list but stay in the ticket. The pointers are
    // borrowed.
    std::vector<CVQObjectTicketRegistration*> lines;
    std::copy_if(ticket.Registration()->begin(), ticket.Registration()->end(), std::back_inserter(lines),
                 [](const CVQObjectTicketRegistration* line) { return line != nullptr; });
    const int lineCount = static_cast<int>(lines.size());

    std::string flowNo;
    double cash = 0.0;
    double other = 0.0;
    int index = 0;
    for (CVQObjectTicketPayment* payment : payments) {
        const int method = payment->PaymentID().GetValueOrDefault();
        const double value = payment->PaymentValue().GetValueOrDefault();
        // Method 0 is cash and positive methods are the rest; a negative method still gets numbers
        // but enters neither sum.
        if (method > 0)
            other += value;
        else if (method == 0)
            cash += value;
        // Two payments share a sub number, and these follow the lines. With 3 lines, the first two
        // payments get 4 and the third gets 5, while the sequence numbers run 1, 2, 3.
        const int subNo = lineCount + index / 2 + 1;
        const int seqNo = ++index;
        payment->TicketNo(receiptNo);
        payment->SubNo(subNo);
        payment->SeqNo(seqNo);
        payment->ScaleID(ticket.ScaleID());
        payment->CWANID(ticket.CWANID());
        payment->LocalStoreID(localStoreID);
        payment->UserID(ticket.UserID());
        payment->TradeTime(ticket.ReceiptDate());
        SetFlowNo(flowNo, 6, payment->CWANID(), payment->LocalStoreID(), payment->ScaleID(),
                  payment->TradeTime(), receiptNo, subNo, seqNo);
        payment->FlowNo(flowNo.c_str());
    }

    const int paymentCount = static_cast<int>(payments.size());
    ticket.TicketNo(receiptNo);
    // One past the last payment's number: 3 lines and 3 payments give 2 + 3 + 1 = 6, and without
    // payments it is 4.
    ticket.SubNo((paymentCount + 1) / 2 + lineCount + 1);
    ticket.NoCashSum(other);
    ticket.CashSum(cash);

    // Has to precede the loop below, because LineKind reads the sales type that this sets on each
    // line.
    SetSellTypes(ticket, lines);
    int subNo = 0;
    for (CVQObjectTicketRegistration* line : lines) {
        line->TicketNo(receiptNo);
        // A subtotal gets 0 and uses up no number, so a line, a subtotal and a line get 1, 0 and
        // 2.
        line->SubNo(line->VoidType() == EVoidType::Subtotal ? 0 : ++subNo);
        line->ScaleID(ticket.ScaleID());
        line->CWANID(ticket.CWANID());
        line->LocalStoreID(localStoreID);
        line->BoothNumber(ticket.BoothNumber());
        line->UserID(ticket.UserID());
        line->PrintTime(ticket.ReceiptDate());
        // The time is the line's own trade date, not the receipt date that payments and the ticket
        // use.
        SetFlowNo(flowNo, LineKind(*line), line->CWANID(), line->LocalStoreID(), line->ScaleID(),
                  line->TradeDate(), receiptNo, line->SubNo().GetValueOrDefault(), 0);
        line->FlowNo(flowNo.c_str());
    }

    const int type = TypeOf(ticket.SalesType());
    // Lines and payments are complete by now; only the ticket's own flow number is not set for an
    // invalid operation.
    if (type == static_cast<int>(ETicketType::InvalidOperation))
        return;
    // A refund has the fixed kind 1, and types from CashIn to SumOut keep their number, which
    // relies on the enum's order. Other types are raised by one.
    int kind = type + 1;
    if (type == static_cast<int>(ETicketType::Refund))
        kind = 1;
    else if (type >= static_cast<int>(ETicketType::CashIn) && type <= static_cast<int>(ETicketType::SumOut))
        kind = type;
    SetFlowNo(flowNo, kind, ticket.CWANID(), localStoreID, ticket.ScaleID(), ticket.ReceiptDate(), receiptNo,
              ticket.SubNo().GetValueOrDefault(), 0);
    ticket.FlowNo(flowNo.c_str());
}

} // namespace vq
