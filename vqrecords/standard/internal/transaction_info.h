#pragma once

#include <vqrecords/records/sales/ticket_payment.h>

#include <optional>
#include <string>

// The card data of a payment as one text: "Member ID:123;Balance:4.5;TradeNo:T9;Confirm:1;".
namespace vq {

/// Empty for a payment without card data. No text at all when a value holds a ";", which would forge keys.
std::optional<std::string> PackTransactionInfo(const CVQObjectTicketPayment& payment);

/// Never fails: unknown keys and malformed pieces are passed over, and a later piece overrides an earlier.
void UnpackTransactionInfo(const std::string& text, CVQObjectTicketPayment& payment);

} // namespace vq
