/*
 * Turns a payment's card number, balance, trade number and confirm flag into one text of keyed
 * pieces, and reads such a text back into a payment. Packing and unpacking share no table of keys,
 * so a key renamed on one side must be renamed on the other. "CardNumber" is taken as well as
 * "Member ID" when reading, but packing writes just the latter.
 */
#include <vqrecords/standard/internal/transaction_info.h>

#include <vqrecords/platform/os/converter.h>
#include <vqrecords/platform/os/text.h>

#include <cstring>

namespace vq {
namespace {

// A null value counts as holding no separator, so absent numbers do not block packing.
bool HoldsSeparator(const char* value) {
    return value && std::strchr(value, ';');
}

void TakePair(const std::string& key, const std::string& value, CVQObjectTicketPayment& payment) {
    // Card and trade numbers may hold colons of their own; an amount or a flag ends at the next one.
    const std::string number = value.substr(0, value.find(':'));
    if (key == "CardNumber" || key == "Member ID") {
        payment.CardNo(value.c_str());
    } else if (key == "TradeNo") {
        payment.TradeNo(value.c_str());
    } else if (key == "Balance") {
        if (double balance = 0; COsConverter::StringToDouble(number, balance))
            payment.RemainMoney(balance);
    } else if (key == "Confirm") {
        // Only the number 1 confirms; 2, for example, is stored as 0.
        int flag = 0;
        COsConverter::StringToInt32(number, flag);
        payment.ManualConfirmFlag(flag == 1 ? 1 : 0);
    }
}

} // namespace

std::optional<std::string> PackTransactionInfo(const CVQObjectTicketPayment& payment) {
    // This must come before the text is built, because the pieces are joined without any escaping.
    if (HoldsSeparator(payment.CardNo()) || HoldsSeparator(payment.TradeNo()))
        return std::nullopt;

    std::string text;
    if (payment.CardNo())
        text += std::string("Member ID:") + payment.CardNo() + ";";
    if (payment.RemainMoney().HasValue())
        text += "Balance:" + COsConverter::DoubleToString(payment.RemainMoney().GetValueOrDefault()) + ";";
    if (payment.TradeNo())
        text += std::string("TradeNo:") + payment.TradeNo() + ";";
    if (payment.ManualConfirmFlag().GetValueOrDefault() == 1)
        text += "Confirm:1;";
    return text;
}

void UnpackTransactionInfo(const std::string& text, CVQObjectTicketPayment& payment) {
    for (const std::string& piece : COsString::Split(text, ";", true, true)) {
        // Only the first colon divides key from value, so "TradeNo:A:B" gives the trade number
        // "A:B".
        if (const std::size_t colon = piece.find(':'); colon != std::string::npos)
            TakePair(piece.substr(0, colon), piece.substr(colon + 1), payment);
    }
}

} // namespace vq
