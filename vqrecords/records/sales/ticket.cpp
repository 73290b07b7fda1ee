#include <vqrecords/records/sales/ticket.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/records/sales/internal/spare_rows.h>

using namespace vq;

EnumTexts TextsOf(ETicketStateType) {
    using E = ETicketStateType;
    static constexpr EnumText texts[] = {
        {E::Closed, "Closed"}, {E::Void, "Void"},       {E::Open, "Open", TextRule::ParseOnly},
        {E::OnHold, "OnHold"}, {E::Payment, "Payment"}, {E::VoidReopen, "VoidReopen"},
    };
    return texts;
}

bool TicketStateTypeToString(ETicketStateType value, char*& text) {
    return EnumToString(value, text);
}

bool StringToTicketStateType(const char* text, ETicketStateType& value) {
    return StringToEnum(text, value);
}

bool ParseTicketStateType(const char* text, CNullable<ETicketStateType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EBusinessContractType) {
    using E = EBusinessContractType;
    static constexpr EnumText texts[] = {
        {E::Supplier, "Supplier"},
        {E::Store, "Store"},
        {E::Warehouse, "Warehouse"},
        {E::Customer, "Customer"},
    };
    return texts;
}

bool ParseBusinessContractType(const char* text, CNullable<EBusinessContractType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectTicketWeight) {
    return {
        Attribute("UnitOfMeasureCode", &Self::m_UnitOfMeasureCode)
            .AtAnyDepth()
            .UnknownBecomes(EUnitOfMeasure::PCS)
            .UnknownIsSilent(),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectTicketVAT) {
    return {
        Attribute("VATID", &Self::m_VATID).AtAnyDepth(),
        Attribute("VATValue", &Self::m_VATValue).AtAnyDepth(),
        Attribute("VATTurnover", &Self::m_VATTurnover).AtAnyDepth(),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectTicket) {
    const auto dropEmptyContact = [](Self& ticket) {
        if (!ticket.ContactIDs()->back())
            ticket.ContactIDs()->pop_back();
    };
    return {
        Element("FlowNo", &Self::m_FlowNo),
        Element("ScaleID", &Self::m_ScaleID),
        Element("ScaleType", &Self::m_ScaleType),
        Element("TicketNo", &Self::m_TicketNo),
        Element("SubNo", &Self::m_SubNo),
        Element("DeviceID", &Self::m_DeviceID).AtMost(80),
        Element("IPPoint", &Self::m_IPPoint),
        Element("PaperType", &Self::m_PaperType),
        Element("SellType", &Self::m_SellType),
        Element("ReceiptID", &Self::m_ReceiptID),
        Element("ReceiptDate", &Self::m_ReceiptDate),
        Element("SalesType", &Self::m_SalesType),
        Element("State", &Self::m_State),
        Element("VoidDate", &Self::m_VoidDate),
        Element("ReopenedReceiptID", &Self::m_ReopenedReceiptID),
        Element("Items", &Self::m_Items),
        Element("UserID", &Self::m_UserID),
        Element("CustomerID", &Self::m_CustomerID),
        Element("BarcodeID", &Self::m_BarcodeID),
        Nested(&Self::m_Weight),
        Element("PriceToPay", &Self::m_PriceToPay),
        Element("Amount", &Self::m_Amount),
        Element("DiscountAmount", &Self::m_DiscountAmount),
        Element("DiscountID", &Self::m_DiscountID),
        Element("DiscountPercentage", &Self::m_DiscountPercentage),
        Element("DiscountAbsolute", &Self::m_DiscountAbsolute),
        Element("DiscountPay", &Self::m_DiscountPay),
        Element("DiscountType", &Self::m_DiscountType),
        Element("Change", &Self::m_Change),
        Element("RoundAmount", &Self::m_RoundAmount),
        Element("CashSum", &Self::m_CashSum),
        Element("TotalSum", &Self::m_TotalSum),
        Element("NoCashSum", &Self::m_NoCashSum),
        Element("Training", &Self::m_Training),
        Element("VatPercentType", &Self::m_VatPercentType),
        Element("FiscalExported", &Self::m_FiscalExported),
        Element("PromotionID", &Self::m_PromotionID),
        Element("PromotionType", &Self::m_PromotionType),
        Repeated("ContactID", &Self::m_ContactIDs).Accumulates().Then(dropEmptyContact),
        Element("ContractType", &Self::m_ContractType),
        Element("LocalStoreID", &Self::m_LocalStoreID).EvenWhenNull(),
        Repeated(&Self::m_Payment),
        Repeated(&Self::m_Registration),
        Repeated(&Self::m_VAT),
        SpareRows(&Self::m_Spare),
        Element("CWANID", &Self::m_CWANID),
        Element("BoothNumber", &Self::m_BoothNumber).EvenWhenNull(),
        Element("MemberID", &Self::m_MemberID).EvenWhenNull(),
        Element("MemberName", &Self::m_MemberName).EvenWhenNull(),
        Element("MemberShip", &Self::m_MemberShip).EvenWhenNull(),
        Element("BonusRate", &Self::m_BonusRate),
        Element("Balance", &Self::m_Balance),
        FlagTail(),
    };
}
