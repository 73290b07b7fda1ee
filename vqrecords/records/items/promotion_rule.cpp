#include <vqrecords/records/items/promotion_rule.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

EnumTexts TextsOf(EPromotionType) {
    using E = EPromotionType;
    static constexpr EnumText texts[] = {
        {E::PLU, "PLU"},
        {E::Category, "Category"},
        {E::Group, "Group"},
        {E::SalesTotal, "SalesTotal"},
    };
    return texts;
}

bool ParsePromotionType(const char* text, CNullable<EPromotionType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EPromotionConditionValueType) {
    using E = EPromotionConditionValueType;
    static constexpr EnumText texts[] = {
        {E::Weight, "Weight"},
        {E::Count, "Count"},
        {E::Price, "Price"},
        {E::SalesTotal, "SalesTotal"},
    };
    return texts;
}

bool ParsePromotionConditionValueType(const char* text, CNullable<EPromotionConditionValueType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EPromotionConditionValueOperand) {
    using E = EPromotionConditionValueOperand;
    static constexpr EnumText texts[] = {
        {E::Min, "Min"},
        {E::Per, "Per"},
    };
    return texts;
}

bool ParsePromotionConditionValueOperand(const char* text,
                                         CNullable<EPromotionConditionValueOperand>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(ETargetPromotionType) {
    using E = ETargetPromotionType;
    static constexpr EnumText texts[] = {
        {E::SpecialPrice, "SpecialPrice", TextRule::ParseOnly},
        {E::AbsoluteDiscountUnit, "AbsoluteDiscountUnit"},
        {E::PercentDiscountUnit, "PercentDiscountUnit"},
        {E::AbsoluteDiscount, "AbsoluteDiscount"},
        {E::PercentDiscount, "PercentDiscount"},
        {E::Gift, "Gift"},
        {E::StaggerPrice, "StaggerPrice"},
        {E::BuyXGetY, "BuyXGetY"},
    };
    return texts;
}

bool TargetPromotionTypeToString(ETargetPromotionType value, char*& text) {
    return EnumToString(value, text);
}

bool StringToTargetPromotionType(const char* text, ETargetPromotionType& value) {
    return StringToEnum(text, value);
}

bool ParseTargetPromotionType(const char* text, CNullable<ETargetPromotionType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectPromotionTime) {
    return {
        Element("StartTime", &Self::m_StartTime).TimeOnly(),
        Element("EndTime", &Self::m_EndTime).TimeOnly(),
    };
}

VQ_FORM(CVQObjectPromotionDateTime) {
    return {
        Element("StartDate", &Self::m_StartDate).DateOnly(),
        Element("EndDate", &Self::m_EndDate).DateOnly(),
        Repeated(&Self::m_Time),
        // The free text comes after the times.
        Element("DateRange", &Self::m_DateRange),
    };
}

VQ_FORM(CVQObjectPromotionCondition) {
    return {
        Element("ID", &Self::m_ConditionID),
        Element("DepartmentID", &Self::m_DepartmentID),
        Element("ConditionType", &Self::m_ConditionType),
        Element("ValueType", &Self::m_ValueType),
        Element("ValueOperand", &Self::m_ValueOperand),
        Element("Value", &Self::m_Value),
    };
}

VQ_FORM(CVQObjectPromotionTarget) {
    return {
        Element("ID", &Self::m_TargetID),
        Element("DepartmentID", &Self::m_DepartmentID),
        Element("TargetType", &Self::m_TargetType),
        Element("PromotionType", &Self::m_PromotionType),
        Element("PromotionValue", &Self::m_PromotionValue),
    };
}

VQ_FORM(CVQObjectPromotionRule) {
    return {
        Element("ID", &Self::m_PromotionID),
        Element("Name", &Self::m_PromotionName),
        Element("PercentDiscount", &Self::m_PercentDiscount),
        Repeated(&Self::m_DateTime),
        // Conditions go before targets, whatever the order of the fields.
        Repeated(&Self::m_Condition),
        Repeated(&Self::m_Target),
        Tail(),
    };
}
