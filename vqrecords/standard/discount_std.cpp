/*
 * Lists the child elements of discounts and mark-ups on the wire and parses their type texts. Both
 * forms and both parsers share one table, so a text changed there changes for discounts and
 * mark-ups alike.
 */
#include <vqrecords/standard/discount_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

EnumTexts StdDiscountTypeTexts() {
    using E = EDiscountType;
    static constexpr EnumText texts[] = {
        {E::Percentage, "Percent"},
        {E::Absolute, "Absolute"},
    };
    return texts;
}

bool ParseStdDiscountType(const char* text, CNullable<EDiscountType>& value) {
    return ParseEnum(text, value, StdDiscountTypeTexts());
}

// The table is built from EDiscountType, so the two enums must agree on the values behind each
// text.
bool ParseStdDiscountType(const char* text, CNullable<EMarkUpType>& value) {
    return ParseEnum(text, value, StdDiscountTypeTexts());
}

namespace VQOltrin {

VQ_FORM(CDiscount_STD) {
    return {
        Element("ID", &Self::m_DiscountID),
        Element("Name", &Self::m_DiscountName),
        Element("Value", &Self::m_Value),
        Element("Type", &Self::m_Type).Texts(StdDiscountTypeTexts()).InvalidWrittenEmpty(),
    };
}

VQ_FORM(CMarkUp_STD) {
    return {
        Element("ID", &Self::m_MarkUpID),
        Element("Name", &Self::m_MarkUpName),
        Element("Value", &Self::m_Value),
        Element("Type", &Self::m_Type).Texts(StdDiscountTypeTexts()).InvalidWrittenEmpty(),
    };
}

} // namespace VQOltrin
