#include <vqrecords/records/devices/preset.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectPresetTitle) {
    return Table{
        Attribute("Language", &Self::m_Language).ErrorTextFromParser(),
        OwnText(&Self::m_Value),
    }
        .AlsoUnderInstanceTag();
}

VQ_FORM(CVQObjectPresetKeyDestination) {
    return Table{
        Attribute("DepartmentID", &Self::m_DepartmentID),
        OwnText(&Self::m_Value),
    }
        .AlsoUnderInstanceTag();
}

EnumTexts TextsOf(EPresetKeyType) {
    using E = EPresetKeyType;
    static constexpr EnumText texts[] = {
        {E::PLU, "PLU", TextRule::ParseOnly},
        {E::Item, "Item"},
        {E::Tare, "Tare"},
        {E::Event, "Event"},
        {E::Page, "Page"},
    };
    return texts;
}

bool StringToPresetKeyType(const char* text, EPresetKeyType& value) {
    return StringToEnum(text, value);
}

bool ParsePresetKeyType(const char* text, CNullable<EPresetKeyType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectPresetKey) {
    return Table{
        Element("PageID", &Self::m_PageID),
        Element("Type", &Self::m_Type).ErrorTextFromParser(),
        Element("KeyNo", &Self::m_KeyNo),
        Element("Level", &Self::m_Level),
        Element("Row", &Self::m_Row),
        Element("Column", &Self::m_Column),
        Element("Color", &Self::m_Color),
        Element("TextColor", &Self::m_TextColor),
        Element("ImageLocation", &Self::m_ImageLocation),
        Nested(&Self::m_Destination),
        Repeated(&Self::m_Title),
    }
        .AlsoUnderInstanceTag();
}

VQ_FORM(CVQObjectPresetPage) {
    return Table{
        Element("ID", &Self::m_PageID),
        Element("Height", &Self::m_Height),
        Element("Width", &Self::m_Width),
        Element("Type", &Self::m_Type),
        Element("Visible", &Self::m_Visible),
        Element("KeyCount", &Self::m_KeyCount),
        Repeated(&Self::m_Title),
    }
        .AlsoUnderInstanceTag();
}

EnumTexts TextsOf(EPresetDefinitionType) {
    using E = EPresetDefinitionType;
    static constexpr EnumText texts[] = {
        {E::BaseMode, "BaseMode"},
        {E::SelfService, "SelfService"},
    };
    return texts;
}

bool ParsePresetDefinitionType(const char* text, CNullable<EPresetDefinitionType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectPresetDefinition) {
    return Table{
        Attribute("Type", &Self::m_Type).ErrorTextFromParser(),
        Repeated(&Self::m_PresetPage),
        Repeated(&Self::m_PresetKey),
        Tail(),
    }
        .AlsoUnderInstanceTag();
}
