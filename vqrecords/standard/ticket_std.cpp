#include <vqrecords/standard/ticket_std.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/standard/discount_std.h>
#include <vqrecords/standard/internal/ticket_closing.h>

using namespace vq;

namespace VQOltrin {
namespace {

constexpr EnumText kStateTexts[] = {
    {ETicketStateType::Closed, "closed"},
    {ETicketStateType::Void, "void"},
    {ETicketStateType::Open, "open", TextRule::ParseOnly},
    {ETicketStateType::OnHold, "on-hold"},
    {ETicketStateType::Payment, "payment"},
    {ETicketStateType::VoidReopen, "VoidReopen"},
};

/// The base value of the discount is its percentage, or its amount once the type says so.
CNullable<double> DiscountBase(const CVQObjectTicket& ticket) {
    return ticket.DiscountType().GetValueOrDefault() != EDiscountType::Percentage
               ? ticket.DiscountAbsolute()
               : ticket.DiscountPercentage();
}

void SettleDiscount(CVQObjectTicket& ticket) {
    if (ticket.DiscountType() == EDiscountType::Absolute) {
        ticket.DiscountAbsolute(ticket.DiscountAmount());
        ticket.DiscountPercentage({});
    } else {
        ticket.DiscountAbsolute({});
    }
}

void AbsoluteWhenGiven(CVQObjectTicket& ticket) {
    if (ticket.DiscountAbsolute().GetValueOrDefault() > 0.0)
        ticket.DiscountType(EDiscountType::Absolute);
}

void PercentageWhenGiven(CVQObjectTicket& ticket) {
    if (ticket.DiscountPercentage().GetValueOrDefault() > 0.0)
        ticket.DiscountType(EDiscountType::Percentage);
}

// Older scales kept the booth in a spare field.
bool ReadBooth(CVQObjectTicket& ticket, const char* text, Reading&) {
    ticket.StringBak1(text);
    ticket.BoothNumber(text);
    return true;
}

const char* WrittenBooth(const CVQObjectTicket& ticket) {
    return ticket.BoothNumber() ? ticket.BoothNumber() : ticket.StringBak1();
}

} // namespace

bool TicketStateTypeToStdString(ETicketStateType value, char*& text) {
    return EnumToString(value, text, kStateTexts);
}

bool StdStringToTicketStateType(const char* text, ETicketStateType& value) {
    return StringToEnum(text, value, kStateTexts);
}

bool ParseStdTicketStateType(const char* text, CNullable<ETicketStateType>& value) {
    return ParseEnum(text, value, kStateTexts);
}

VQ_FORM(CTicket_STD) {
    return {
        Element("ID").Always(0).WriteOnly(),
        Element("ReceiptID", &Self::m_ReceiptID),
        Element("ReceiptDate", &Self::m_ReceiptDate),
        Element("SalesType", &Self::m_SalesType).LoggedAs("Type").InvalidWrittenEmpty(),
        Element("State", &Self::m_State).Texts(kStateTexts).InvalidWrittenEmpty(),
        Element("VoidDate", &Self::m_VoidDate),
        Element("ReopenedReceiptID", &Self::m_ReopenedReceiptID),
        Element("UserID", &Self::m_UserID),
        Element("CustomerID", &Self::m_CustomerID),
        Element("BarcodeID", &Self::m_BarcodeID),
        Element("DeviceID", &Self::m_ScaleID),
        Nested(&Self::m_Weight),
        Element("Amount", &Self::m_Amount),
        Element("PriceToPay", &Self::m_PriceToPay),
        Element("Change", &Self::m_Change),
        // Some scales send the discount as loose elements.
        Element("DiscountAmount", &Self::m_DiscountAmount).ReadOnly(),
        Element("DiscountID", &Self::m_DiscountID).ReadOnly(),
        Element("DiscountAbsolute", &Self::m_DiscountAbsolute).ReadOnly().Then(AbsoluteWhenGiven),
        Element("DiscountPercentage", &Self::m_DiscountPercentage).ReadOnly().Then(PercentageWhenGiven),
        Group(
            "Discount",
            {
                Attribute("BaseValue", &Self::m_DiscountPercentage).WrittenAs(DiscountBase),
                Attribute("Type", &Self::m_DiscountType).Texts(StdDiscountTypeTexts()).InvalidWrittenEmpty(),
                Attribute("DiscountID", &Self::m_DiscountID),
                OwnText(&Self::m_DiscountAmount),
            })
            .OnEnd(SettleDiscount),
        Element("Training", &Self::m_Training),
        Element("FiscalExported", &Self::m_FiscalExported),
        Element("LocalStoreID", &Self::m_LocalStoreID).EvenWhenNull(),
        Element("BoothNumber").ReadWith(ReadBooth).WrittenAs(WrittenBooth),
        Element("CWANID", &Self::m_CWANID),
        Repeated<CTicket_Payment_STD>(&Self::m_Payment),
        Repeated<CTicket_Registration_STD>(&Self::m_Registration),
        Repeated(&Self::m_VAT),
        Group("MemberInfo",
              {
                  Element("MemberID", &Self::m_MemberID),
                  Element("MemberName", &Self::m_MemberName),
                  Element("Membership", &Self::m_MemberShip),
                  Element("BonusRate", &Self::m_BonusRate),
                  Element("Balance", &Self::m_Balance),
                  // Some scales send the member as attributes.
                  Attribute("MemberID", &Self::m_MemberID).ReadOnly(),
                  Attribute("MemberName", &Self::m_MemberName).ReadOnly(),
                  Attribute("Membership", &Self::m_MemberShip).ReadOnly(),
                  Attribute("BonusRate", &Self::m_BonusRate).ReadOnly(),
                  Attribute("Balance", &Self::m_Balance).ReadOnly(),
              }),
    };
}

void CTicket_STD::OnEndElement(const char* name) {
    if (Depth() == 1 && !Child())
        CloseTicket(*this, m_LocalStoreID.Get());
    Native::OnEndElement(name);
}

} // namespace VQOltrin
