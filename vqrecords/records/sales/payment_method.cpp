#include <vqrecords/records/sales/payment_method.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace {

/// The permission may also come as a flag, which allows everything or nothing.
bool ReadAllowCancel(CVQObjectPaymentMethod& method, const char* text, Reading& in) {
    CNullable<EPaymentModifyType> permission = method.AllowCancel();
    if (bool allowed = false; CXMLSAXObject::GetBoolValue(text, allowed))
        permission = allowed ? EPaymentModifyType::AllowModifyAndDelete : EPaymentModifyType::No;
    else
        in.Read(text, permission);
    method.AllowCancel(permission);
    return true;
}

} // namespace

EnumTexts TextsOf(EAmountInputType) {
    using E = EAmountInputType;
    static constexpr EnumText texts[] = {
        {E::LimitedFreeInput, "LimitedFreeInput"},
        {E::FreeInput, "FreeInput"},
        {E::FixToOpenAmount, "FixToOpenAmount"},
    };
    return texts;
}

bool ParseAmountInputType(const char* text, CNullable<EAmountInputType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EDefaultAmount) {
    using E = EDefaultAmount;
    static constexpr EnumText texts[] = {
        {E::Zero, "Zero"},
        {E::OpenAmount, "OpenAmount"},
    };
    return texts;
}

bool ParseDefaultAmount(const char* text, CNullable<EDefaultAmount>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EPaymentModifyType) {
    using E = EPaymentModifyType;
    static constexpr EnumText texts[] = {
        {E::No, "No"},
        {E::AllowModify, "Allow Modify"},
        {E::AllowDelete, "Allow Delete"},
        {E::AllowModifyAndDelete, "Allow Modify and Delete"},
    };
    return texts;
}

bool ParsePaymentModifyType(const char* text, CNullable<EPaymentModifyType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EPaymentDriverName) {
    using E = EPaymentDriverName;
    static constexpr EnumText texts[] = {
        {E::RFIDBalance, "RFID Balance", TextRule::ParseOnly},
        {E::ICBalance, "IC Balance"},
        {E::MagnetBalance, "Magnet Balance"},
        {E::REDPayment, "RED Payment"},
        {E::SocialPayment, "Social Payment"},
        {E::UnionPayment, "Union Payment"},
    };
    return texts;
}

bool ParsePaymentDriverName(const char* text, CNullable<EPaymentDriverName>& value) {
    return ParseEnum(text, value);
}

bool PaymentDriverNameToString(EPaymentDriverName value, char*& text) {
    return EnumToString(value, text);
}

bool StringToPaymentDriverName(const char* text, EPaymentDriverName& value) {
    return StringToEnum(text, value);
}

EnumTexts TextsOf(EPasswordInputType) {
    using E = EPasswordInputType;
    static constexpr EnumText texts[] = {
        {E::None, "None"},
        {E::CardReader, "CardReader"},
    };
    return texts;
}

bool ParsePasswordInputType(const char* text, CNullable<EPasswordInputType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(ECardNoType) {
    using E = ECardNoType;
    static constexpr EnumText texts[] = {
        {E::String, "String"},
        {E::Integer, "Integer"},
    };
    return texts;
}

bool ParseCardNoType(const char* text, CNullable<ECardNoType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(ECardStorageType) {
    using E = ECardStorageType;
    static constexpr EnumText texts[] = {
        {E::Server, "Server"},
        {E::Card, "Card"},
    };
    return texts;
}

bool ParseCardStorageType(const char* text, CNullable<ECardStorageType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectPaymentMethod) {
    return {
        Element("ID", &Self::m_PaymentID),
        Element("Name", &Self::m_PaymentName),
        Element("DriverName", &Self::m_DriverName),
        Element("AmountInputType", &Self::m_AmountInputType),
        Element("AllowChange", &Self::m_AllowChange),
        Element("AllowGroupInPrinting", &Self::m_AllowGroupInPrinting),
        Element("AllowInRefundMode", &Self::m_AllowInRefundMode),
        Element("PayTimesLimit", &Self::m_PayTimesLimit),
        Element("AllowCancel", &Self::m_AllowCancel).ReadWith(ReadAllowCancel),
        Element("AllowInTopUp", &Self::m_AllowInTopUp),
        Element("DefaultAmount", &Self::m_DefaultAmount),
        Element("MaxAmount", &Self::m_MaxAmount),
        Element("MinAmount", &Self::m_MinAmount),
        Element("PasswordInputType", &Self::m_PasswordInputType),
        Element("PrintCardNumber", &Self::m_PrintCardNumber),
        Element("PrintCardRemain", &Self::m_PrintCardRemain),
        Element("CardNoType", &Self::m_CardNoType),
        Element("Storage", &Self::m_Storage),
        Element("KeyNo", &Self::m_KeyNo),
        Element("Enabled", &Self::m_Enabled),
        Tail(),
    };
}
