#pragma once

#include <vqrecords/records/sales/ticket.h>

namespace vq {

/// Completes a ticket read from the wire: drops the payments of the method -1, numbers the ticket, its
/// payments and its lines from the receipt identifier, hands them the ticket's scale, store, user and date,
/// sets the sell types and flow numbers, and sums up the cash and other payments.
///
/// `localStoreID` is the ticket's store as it is held, which its getter does not give for an empty one.
void CloseTicket(CVQObjectTicket& ticket, const char* localStoreID);

} // namespace vq
