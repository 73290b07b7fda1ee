#include <vqrecords/records/labels/nutrition.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

EnumTexts TextsOf(EUnitOfMeasureNutrient) {
    using E = EUnitOfMeasureNutrient;
    static constexpr EnumText texts[] = {
        {E::GRM, "GRM", TextRule::ParseOnly},
        {E::Milligrams, "mg"},
        {E::Micrograms, "ug"},
        {E::Grams100, "100g"},
        {E::Kilocalories, "kcal"},
        {E::DailyValue, "DailyValue"},
        {E::Portion, "portion"},
        {E::Kilojoules, "kjoules"},
    };
    return texts;
}

bool UnitOfMeasureNutrientToString(EUnitOfMeasureNutrient value, char*& text) {
    return EnumToString(value, text);
}

bool StringToUnitOfMeasureNutrient(const char* text, EUnitOfMeasureNutrient& value) {
    return StringToEnum(text, value);
}

bool ParseUnitOfMeasureNutrient(const char* text, CNullable<EUnitOfMeasureNutrient>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectNutrientName) {
    return {
        Attribute("NutrientValue", &Self::m_NutrientValue),
        Attribute("UnitOfMeasureCode", &Self::m_UnitOfMeasureCode),
        // Unlike a line's text, a nutrient's name is handed over even when null.
        OwnText(&Self::m_Value).EvenWhenNull(),
    };
}

VQ_FORM(CVQObjectNutrientLine) {
    return {
        Attribute("Index", &Self::m_Index),
        Attribute("NutrientName", &Self::m_NutrientName).EvenWhenNull(),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectNutrition) {
    // The table's own names, and the entries of its wrappers, are taken only as spelled; the wrappers and the
    // tail in any case.
    return {
        Element("ID", &Self::m_NutritionID).MatchCase(),
        Element("TemplateType", &Self::m_TemplateType).MatchCase(),
        Nested(&Self::m_ServingLines),
        Wrapper("NutrientNames", Repeated(&Self::m_NutrientNames).MatchCase()),
        Wrapper("NutrientLines", Repeated(&Self::m_NutrientLines).MatchCase()),
        Element("FooterText", &Self::m_FooterText).MatchCase(),
        Tail(),
    };
}
