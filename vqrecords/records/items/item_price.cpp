#include <vqrecords/records/items/item_price.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectPluPrice) {
    const auto raiseNegativeIndex = [](Self& price) {
        if (price.m_Index < 0)
            price.m_Index = 0;
    };
    return {
        Attribute("Index", &Self::m_Index).Then(raiseNegativeIndex),
        Attribute("ValueTypeCode", &Self::m_ValueTypeCode),
        Attribute("UnitOfMeasureCode", &Self::m_UnitOfMeasureCode),
        Attribute("PriceOverrideFlag", &Self::m_PriceOverrideFlag),
        Attribute("DiscountFlag", &Self::m_DiscountFlag),
        Attribute("Quantity", &Self::m_Quantity),
        Attribute("Currency", &Self::m_Currency),
        Attribute("QuantityPricingFlag", &Self::m_QuantityPricingFlag),
        Attribute("UnitDes", &Self::m_UnitDes),
        Attribute("MarkUpFlag", &Self::m_MarkUpFlag),
        Attribute("Hide", &Self::m_Hide),
        OwnText(&Self::m_Price),
    };
}

VQ_FORM(CVQObjectPluStaggerPrice) {
    return {
        Attribute("ValueTypeCode", &Self::m_ValueTypeCode),
        Attribute("Index", &Self::m_Index),
        Attribute("Condition", &Self::m_Condition),
        OwnText(&Self::m_Price),
    };
}

namespace {

// A host may sort a list that holds null entries: they count as prices without a condition.
double ConditionOf(const CVQObjectPluStaggerPrice* price) {
    return price ? price->Condition().GetValueOrDefault() : 0.0;
}

} // namespace

bool StaggerPriceCompLess::operator()(const CVQObjectPluStaggerPrice* a,
                                      const CVQObjectPluStaggerPrice* b) const {
    return ConditionOf(a) < ConditionOf(b);
}

bool StaggerPriceCompGreater::operator()(const CVQObjectPluStaggerPrice* a,
                                         const CVQObjectPluStaggerPrice* b) const {
    return StaggerPriceCompLess()(b, a);
}

VQ_FORM(CVQObjectFixedQuantity) {
    return {
        Attribute("UnitOfMeasureCode", &Self::m_UnitOfMeasureCode),
        OwnText(&Self::m_Value),
    };
}

EnumTexts TextsOf(EPluPromotionType) {
    using E = EPluPromotionType;
    static constexpr EnumText texts[] = {
        {E::SpecialPrice, "SpecialPrice", TextRule::ParseOnly},
        {E::AbsoluteDiscountUnit, "AbsoluteDiscountUnit"},
        {E::PercentDiscountUnit, "PercentDiscountUnit"},
        {E::AbsoluteDiscount, "AbsoluteDiscount"},
        {E::PercentDiscount, "PercentDiscount"},
    };
    return texts;
}

bool StringToPluPromotionType(const char* text, EPluPromotionType& value) {
    return StringToEnum(text, value);
}

bool ParsePluPromotionType(const char* text, CNullable<EPluPromotionType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectPluPromotion) {
    return {
        Attribute("Index", &Self::m_Index),
        Attribute("Name", &Self::m_PromotionName),
        Attribute("Type", &Self::m_Type),
        Attribute("Mode", &Self::m_Mode),
        Attribute("StartDate", &Self::m_StartDate).DateOnly(),
        Attribute("EndDate", &Self::m_EndDate).DateOnly(),
        Attribute("StartTime", &Self::m_StartTime).TimeOnly(),
        Attribute("EndTime", &Self::m_EndTime).TimeOnly(),
        OwnText(&Self::m_Price),
    };
}
