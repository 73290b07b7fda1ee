#include <vqrecords/records/items/tax_rule.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

EnumTexts TextsOf(ETaxRuleType) {
    using E = ETaxRuleType;
    static constexpr EnumText texts[] = {
        {E::InHouse, "InHouse"},
        {E::ToGo, "ToGo"},
    };
    return texts;
}

bool ParseTaxRuleType(const char* text, CNullable<ETaxRuleType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectTaxPercent) {
    return {
        Attribute("Type", &Self::m_Type).AtAnyDepth(),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectTaxRule) {
    return {
        Element("ID", &Self::m_TaxRuleID),
        Element("Name", &Self::m_TaxRuleName).EvenWhenNull(),
        // Rates are taken only as spelled.
        Repeated(&Self::m_TaxPercent).MatchCase(),
        Tail(),
    };
}
