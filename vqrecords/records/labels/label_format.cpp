#include <vqrecords/records/labels/label_format.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectLabelFormat) {
    return {
        Element("LabelNo", &Self::m_LabelNo),
        Element("DataFile", &Self::m_DataFile).AtMost(1024),
        Tail(),
    };
}

EnumTexts TextsOf(ELabelType) {
    using E = ELabelType;
    static constexpr EnumText texts[] = {
        {E::ServiceCount, "ServiceCount", TextRule::ParseOnly},
        {E::ServiceWeight, "ServiceWeight"},
        {E::TotalLabel, "TotalLabel"},
        {E::PrepackCount, "PrepackCount"},
        {E::PrepackWeight, "PrepackWeight"},
        {E::TotalLabel2, "TotalLabel2"},
        {E::SelfServiceCount, "SelfServiceCount"},
        {E::SelfServiceWeight, "SelfServiceWeight"},
    };
    return texts;
}

bool LabelTypeToString(ELabelType value, char*& text) {
    return EnumToString(value, text);
}

bool StringToLabelType(const char* text, ELabelType& value) {
    return StringToEnum(text, value);
}

bool ParseLabelType(const char* text, CNullable<ELabelType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(ELabelAlign) {
    using E = ELabelAlign;
    static constexpr EnumText texts[] = {
        {E::Left, "Left"},
        {E::Center, "Center"},
        {E::Auto, "Auto"},
    };
    return texts;
}

bool ParseLabelAlign(const char* text, CNullable<ELabelAlign>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectGeneralLabelFormatPrintDate) {
    return {
        Attribute("Type", &Self::m_Type),
        Attribute("PrintPrompt", &Self::m_PrintPrompt),
        Attribute("PrintEnabled", &Self::m_PrintEnabled),
        OwnText(&Self::m_PrintFormat).LoggedAs("PrintFormat"),
    };
}

VQ_FORM(CVQObjectGeneralLabelFormat) {
    return {
        Element("LabelNo", &Self::m_LabelNo),
        Element("AdvNo", &Self::m_AdvNo),
        Element("ETFont", &Self::m_ETFont),
        Element("PLUNameFont", &Self::m_PLUNameFont),
        // Written in an order of its own, not that of the fields.
        Element("PLUName2Font", &Self::m_PLUName2Font),
        Element("PrintStoreName", &Self::m_PrintStoreName),
        Element("LabelType", &Self::m_LabelType),
        Element("Align", &Self::m_Align),
        // The wrapper in any case, its dates only as spelled.
        Wrapper("PrintDates", Repeated(&Self::m_PrintDates).MatchCase()),
        Tail(),
    };
}
