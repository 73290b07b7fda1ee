#include <vqrecords/records/devices/user.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectUser) {
    return {
        Element("ID", &Self::m_UserID),
        Element("Name", &Self::m_UserName),
        Element("Password", &Self::m_Password),
        Element("Fix", &Self::m_Fix),
        Element("AccessDomains", &Self::m_AccessDomains),
        Element("VendorKey", &Self::m_VendorKey),
        Tail(),
    };
}

EnumTexts TextsOf(EPasswordType) {
    using E = EPasswordType;
    static constexpr EnumText texts[] = {
        {E::Manager, "Manager", TextRule::ParseOnly},
        {E::Scale, "Scale"},
        {E::Code, "Code"},
        {E::ChangePrice, "ChangePrice"},
        {E::Discount, "Discount"},
        {E::Refund, "Refund"},
        {E::Report, "Report"},
        {E::Tare, "Tare"},
    };
    return texts;
}

bool PasswordTypeToString(EPasswordType value, char*& text) {
    return EnumToString(value, text);
}

bool StringToPasswordType(const char* text, EPasswordType& value) {
    return StringToEnum(text, value);
}

bool ParsePasswordType(const char* text, CNullable<EPasswordType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectPassword) {
    return {
        Element("Type", &Self::m_Type).ErrorTextFromParser(),
        Element("Password", &Self::m_Password),
        Tail(),
    };
}
