#pragma once

#include <vqrecords/records/sales/ticket.h>
#include <vqrecords/standard/registration_std.h>
#include <vqrecords/standard/ticket_payment_std.h>

#include <string>

namespace VQOltrin {

/// The states of a ticket on the wire: "closed", "void", "open", "on-hold", "payment" and "VoidReopen".
/// `StdStringToTicketStateType` does not know "open".
VQ_API bool TicketStateTypeToStdString(ETicketStateType value, char*& text);
VQ_API bool StdStringToTicketStateType(const char* text, ETicketStateType& value);
VQ_API bool ParseStdTicketStateType(const char* text, CNullable<ETicketStateType>& value);

/// The number under which the back office books a ticket, a payment or a line, such as
/// "0001-W1-0-S7-20240305-080910-000045-000006-0000". A null CWAN gives an empty part, a null store or scale
/// "0", a null date zeros. It is never cut, so that the numbers that make it unique stay in it.
VQ_API std::string FormatTicketFlowNo(int kind, const char* cwanID, const char* localStoreID,
                                      const char* scaleID, const CNullable<_STSystemTime>& date, int ticketNo,
                                      int subNo, int seqNo);

/// A sales ticket on the wire, with its payments, lines, VAT lines and member.
///
/// Not carried: `ScaleType`, the native `DeviceID` ("DeviceID" here is `ScaleID`), `IPPoint`, `PaperType`,
/// `Timestamp`, `Items`, `DiscountPay`, `RoundAmount`, `TotalSum`, `VatPercentType`, `PromotionID`,
/// `PromotionType`, `ContactIDs`, `ContractType`, the spare fields but `StringBak1`, `SyncFlag` and the flags
/// of a data record. `StringBak1` and `BoothNumber` are one "BoothNumber". "ID" is always 0.
///
/// Read, a ticket is closed when its element ends: payments of the method -1 are dropped, and the ticket,
/// its payments and its lines are numbered from the receipt identifier, take the ticket's scale, store, user
/// and date, get their sell types and flow numbers, and the ticket sums up its cash and other payments.
/// `TicketNo`, `SubNo`, `SellType`, `CashSum`, `NoCashSum` and `FlowNo` are never read or written.
class VQ_API CTicket_STD : public CVQObjectTicket {
    VQ_STANDARD_FORM(CTicket_STD, CVQObjectTicket, CVQObjectTicket::s_NodeTag);

public:
    void OnEndElement(const char* name) override;
};

} // namespace VQOltrin
