#include <vqrecords/records/sales/registration.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/records/sales/internal/spare_rows.h>

using namespace vq;

EnumTexts TextsOf(EVoidType) {
    using E = EVoidType;
    static constexpr EnumText texts[] = {
        {E::NoVoid, "NO_VOID"},
        {E::Void, "VOID"},
        {E::Subtotal, "Subtotal"},
    };
    return texts;
}

bool ParseVoidType(const char* text, CNullable<EVoidType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EWeightOriginType) {
    using E = EWeightOriginType;
    static constexpr EnumText texts[] = {
        {E::FromWeighingInterface, "FromWeighingInterface"},
        {E::ManualInput, "ManualInput"},
        {E::FixedWeight, "FixedWeight"},
    };
    return texts;
}

bool ParseWeightOriginType(const char* text, CNullable<EWeightOriginType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EPriceOriginType) {
    using E = EPriceOriginType;
    static constexpr EnumText texts[] = {
        {E::FromItem, "FromItem"},
        {E::FreeBasePrice, "FreeBasePrice"},
        {E::ManualInput, "ManualInput"},
        {E::FromItem, "ItemData"},
    };
    return texts;
}

bool ParsePriceOriginType(const char* text, CNullable<EPriceOriginType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EPriceRuleType) {
    using E = EPriceRuleType;
    static constexpr EnumText texts[] = {
        {E::None, "None", TextRule::ParseOnly},
        {E::MemberPrice, "MemberPrice"},
        {E::OverwriteUnitPrice, "OverwriteUnitPrice"},
        {E::OverwriteTotalPrice, "OverwriteTotalPrice"},
        {E::Discount, "Discount"},
        {E::Markup, "Markup"},
        {E::Promotion, "Promotion"},
        {E::StaggerPrice, "StaggerPrice"},
        {E::ScannedPrice, "ScannedPrice"},
    };
    return texts;
}

bool PriceRuleTypeToString(EPriceRuleType value, char*& text) {
    return EnumToString(value, text);
}

bool StringToPriceRuleType(const char* text, EPriceRuleType& value) {
    return StringToEnum(text, value);
}

bool ParsePriceRuleType(const char* text, CNullable<EPriceRuleType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(ETicketDiscountType) {
    using E = ETicketDiscountType;
    static constexpr EnumText texts[] = {
        {E::Percentage, "Percentage"},
        {E::AbsoluteTotal, "AbsoluteTotal"},
        {E::Absolute, "Absolute"},
        {E::PercentTotal, "PercentTotal"},
    };
    return texts;
}

bool ParseTicketDiscountType(const char* text, CNullable<ETicketDiscountType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(ETicketMarkUpType) {
    return TextsOf(ETicketDiscountType());
}

bool ParseTicketDiscountType(const char* text, CNullable<ETicketMarkUpType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectTicketRegistration) {
    return {
        Element("FlowNo", &Self::m_FlowNo),
        Element("IPPoint", &Self::m_IPPoint),
        Element("DeviceID", &Self::m_DeviceID),
        Element("ScaleType", &Self::m_ScaleType),
        Element("ScaleID", &Self::m_ScaleID).EvenWhenNull(),
        Element("LocalStoreID", &Self::m_LocalStoreID),
        Element("CWANID", &Self::m_CWANID),
        Element("TicketNo", &Self::m_TicketNo),
        Element("SubNo", &Self::m_SubNo),
        Element("SellType", &Self::m_SellType),
        Element("UserID", &Self::m_UserID),
        Element("SalesType", &Self::m_SalesType),
        Nested(&Self::m_PLU),
        Element("DepartmentID", &Self::m_DepartmentID),
        Element("AlternativeItemID", &Self::m_AlternativeItemID),
        Element("Description", &Self::m_Description),
        Element("TradeDate", &Self::m_TradeDate),
        Element("GroupID", &Self::m_GroupID),
        Element("Count", &Self::m_Count),
        Nested(&Self::m_Weight),
        Nested(&Self::m_BasePrice),
        Element("ExtraText", &Self::m_ExtraText),
        Nested(&Self::m_TareWeight),
        Element("PaperType", &Self::m_PaperType),
        Element("VoidType", &Self::m_VoidType),
        Element("WeightOriginType", &Self::m_WeightOriginType),
        Element("PriceOriginType", &Self::m_PriceOriginType).InvalidStops(),
        Element("PriceToPay", &Self::m_PriceToPay),
        Element("EffectivePrice", &Self::m_EffectivePrice),
        Element("Amount", &Self::m_Amount),
        Element("RoundAmount", &Self::m_RoundAmount),
        Element("DiscountAmount", &Self::m_DiscountAmount),
        Element("DiscountID", &Self::m_DiscountID),
        Element("DiscountPercentage", &Self::m_DiscountPercentage),
        Element("DiscountAbsolute", &Self::m_DiscountAbsolute),
        Element("DiscountType", &Self::m_DiscountType),
        Repeated(&Self::m_LabelFormatIDs),
        Element("PromotionID", &Self::m_PromotionID),
        Element("PromotionType", &Self::m_PromotionType),
        Element("OriginalCount", &Self::m_OriginalCount),
        Nested(&Self::m_OriginalWeight),
        Repeated(&Self::m_DateOffsets),
        Element("TraceCode", &Self::m_TraceCode),
        Repeated(&Self::m_VAT),
        Element("BoothNumber", &Self::m_BoothNumber),
        Element("PrintTime", &Self::m_PrintTime),
        SpareRows(&Self::m_Spare),
        Element("MarkUpAmount", &Self::m_MarkUpAmount),
        Element("MarkUpID", &Self::m_MarkUpID),
        Element("MarkUpPercentage", &Self::m_MarkUpPercentage),
        Element("MarkUpAbsolute", &Self::m_MarkUpAbsolute),
        Element("MarkUpType", &Self::m_MarkUpType),
        Element("OutTraceCode", &Self::m_OutTraceCode),
        Element("StoreType", &Self::m_StoreType),
        Element("GrossWeight", &Self::m_GrossWeight),
        Element("SubShopNo", &Self::m_SubShopNo),
        Element("PriceRuleType", &Self::m_PriceRuleType),
        Element("ValueTypeName", &Self::m_ValueTypeName).ReadOnly(),
    };
}
