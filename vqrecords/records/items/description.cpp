#include <vqrecords/records/items/description.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

EnumTexts TextsOf(EDescriptionType) {
    using E = EDescriptionType;
    static constexpr EnumText texts[] = {
        {E::ItemName, "ItemName", TextRule::ParseOnly},
        {E::ItemShortName, "ItemShortName"},
        {E::ItemUAN, "ItemUAN"},
        {E::Advertisement, "Advertisement"},
        {E::Grade, "Grade"},
        {E::HeadingText, "HeadingText"},
        {E::BranchText, "BranchText"},
        {E::FootText, "FootText"},
        {E::ExtraText, "ExtraText"},
        {E::ShortPinYinCode, "ShortPinYinCode"},
    };
    return texts;
}

bool DescriptionTypeToString(EDescriptionType value, char*& text) {
    return EnumToString(value, text);
}

bool StringToDescriptionType(const char* text, EDescriptionType& value) {
    return StringToEnum(text, value);
}

bool ParseDescriptionType(const char* text, CNullable<EDescriptionType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectDescription) {
    return {
        Attribute("ID", &Self::m_DesID),
        Attribute("Language", &Self::m_Language).InvalidWrittenEmpty(),
        Attribute("Type", &Self::m_Type).InvalidWrittenEmpty(),
        Attribute("Index", &Self::m_Index),
        OwnText(&Self::m_Text),
    };
}
