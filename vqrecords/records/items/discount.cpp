#include <vqrecords/records/items/discount.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

EnumTexts TextsOf(EDiscountType) {
    using E = EDiscountType;
    static constexpr EnumText texts[] = {
        {E::Percentage, "Percentage"},
        {E::Absolute, "Absolute"},
    };
    return texts;
}

bool ParseDiscountType(const char* text, CNullable<EDiscountType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EMarkUpType) {
    return TextsOf(EDiscountType());
}

VQ_FORM(CVQObjectDiscount) {
    return {
        Element("ID", &Self::m_DiscountID),
        Element("Name", &Self::m_DiscountName),
        Element("Value", &Self::m_Value),
        Element("Type", &Self::m_Type),
        Tail(),
    };
}

VQ_FORM(CVQObjectMarkUp) {
    return {
        Element("ID", &Self::m_MarkUpID),
        Element("Name", &Self::m_MarkUpName),
        Element("Value", &Self::m_Value),
        Element("Type", &Self::m_Type),
        Tail(),
    };
}

VQ_FORM(CVQObjectMemberPrice) {
    return {
        Element("PLU", &Self::m_PluNo),
        Element("DepartmentID", &Self::m_DepartmentID),
        Element("MemberLevel", &Self::m_MemberLevel),
        // Written in an order of its own, not that of the fields.
        Element("PriceName", &Self::m_PriceName),
        Element("UnitOfMeasureCode", &Self::m_UnitOfMeasureCode),
        Element("Quantity", &Self::m_Quantity),
        Element("Currency", &Self::m_Currency),
        Element("UnitDes", &Self::m_UnitDes),
        Element("Price", &Self::m_Price),
        Element("Hide", &Self::m_Hide),
        Tail(),
    };
}
