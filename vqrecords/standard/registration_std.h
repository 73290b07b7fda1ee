#pragma once

#include <vqrecords/records/sales/registration.h>
#include <vqrecords/standard/registration_parts_std.h>

namespace VQOltrin {

/// The discount and mark-up types of a line on the wire: "Percent", "AbsoluteTotal", "Absolute" and
/// "PercentTotal". A discount may also say "AbsoluteUnit" for "Absolute"; a mark-up may not.
VQ_API bool ParseStdTicketDiscountType(const char* text, CNullable<ETicketDiscountType>& value);
VQ_API bool ParseStdTicketMarkUpType(const char* text, CNullable<ETicketMarkUpType>& value);

/// A sold line of a ticket on the wire. It travels inside a ticket, which numbers it when it closes.
///
/// Not carried: the numbers, types, store, scale, user, booth and flow number that the ticket's closing
/// sets, and `IPPoint`, `DeviceID`, `ScaleType`, `PaperType`, `PromotionID`, `PromotionType`,
/// `ValueTypeName`, `OutTraceCode`, `StoreType`, `GrossWeight`, `SubShopNo`, the spare fields and
/// `SyncFlag`. The trace code travels as "LotNumber".
///
/// Read, a line is made whole: a missing effective price and amount become the price to pay, a weight in
/// grams becomes kilograms, wrapped date offsets are unwrapped, and the discount and mark-up amounts go to
/// the field their type calls for. Only "ExtraText" is read with its case. A line made empty has the count 1.
class VQ_API CTicket_Registration_STD : public CVQObjectTicketRegistration {
    VQ_STANDARD_FORM(CTicket_Registration_STD, CVQObjectTicketRegistration,
                     CVQObjectTicketRegistration::s_NodeTag);

public:
    void OnEndElement(const char* name) override;

protected:
    void InitWireDefaults() { m_Count = 1.0; }
};

} // namespace VQOltrin
