#include <vqrecords/records/sales/card_payment.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/platform/os/converter.h>

using namespace vq;

namespace {

/// An unknown currency sets the error text but, unlike elsewhere, is not logged.
bool ReadCurrency(CVQObjectCardPaymentCommand& command, const char* text, Reading& in) {
    if (!text)
        return true;
    CNullable<ECurrency> currency;
    if (!ParseCurrency(text, currency))
        in.SetErrorText("Currency in " + in.Tag() + " can not be gained, content = " + text);
    command.Currency(currency);
    return true;
}

/// Scales put their device ID before the receipt number. Only its length counts.
int ReceiptNumber(const char* receiptID, const char* deviceID) {
    std::string receipt = receiptID ? receiptID : "";
    const std::size_t prefix = deviceID ? std::string_view(deviceID).size() : 0;
    if (receipt.size() > prefix)
        receipt.erase(0, prefix);
    int number = 0;
    COsConverter::StringToInt32(receipt, number);
    return number;
}

} // namespace

EnumTexts TextsOf(EMemberDataType) {
    using E = EMemberDataType;
    static constexpr EnumText texts[] = {
        {E::ManualInput, "ManualInput"},
        {E::TrackData, "TrackData"},
        {E::PaymentBarcode, "PaymentBarcode"},
        {E::MemberBarcode, "MemberBarcode"},
    };
    return texts;
}

bool ParseMemberDataType(const char* text, CNullable<EMemberDataType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EMemberPasswordType) {
    using E = EMemberPasswordType;
    static constexpr EnumText texts[] = {
        {E::Plain, "Plain"},
        {E::Encrypted, "Encrypted"},
    };
    return texts;
}

bool ParseMemberPasswordType(const char* text, CNullable<EMemberPasswordType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectCardPaymentCommand) {
    return {
        // Scales in the field spell it this way.
        Attribute("Encryped", &Self::m_Encryped),
        Attribute("MemberDataType", &Self::m_MemberDataType).InvalidWrittenEmpty(),
        Attribute("PasswordType", &Self::m_PasswordType).InvalidWrittenEmpty(),
        // The two types may also arrive as child elements.
        Element("MemberDataType", &Self::m_MemberDataType).ReadOnly(),
        Element("PasswordType", &Self::m_PasswordType).ReadOnly(),
        Element("MemberData", &Self::m_MemberData),
        Element("DeviceID", &Self::m_DeviceID),
        Element("Password", &Self::m_Password),
        Element("ReceiptID", &Self::m_ReceiptID),
        Element("PaymentSeq", &Self::m_PaymentSeq),
        Element("Date", &Self::m_Date),
        Element("PaymentMethodID", &Self::m_PaymentMethodID),
        Group("Amount",
              {
                  Attribute("Currency", &Self::m_Currency).InvalidWrittenEmpty().ReadWith(ReadCurrency),
                  OwnText(&Self::m_Amount),
              }),
        Element("LocalStoreID", &Self::m_LocalStoreID),
        Element("CWANID", &Self::m_CWANID),
        Element("TopUpFlag", &Self::m_TopUpFlag),
        Element("TradeNo", &Self::m_TradeNo),
    };
}

void CVQObjectCardPaymentCommand::OnEndElement(const char* name) {
    if (Depth() == 1)
        ReceiptID(COsConverter::Int32ToString(ReceiptNumber(ReceiptID(), DeviceID())).c_str());
    CVQXmlObject::OnEndElement(name);
}

VQ_FORM(CVQObjectCardPaymentResponse) {
    return {
        Attribute("Encryped", &Self::m_Encryped),   Element("ResponseCode", &Self::m_ResponseCode),
        Element("MemberName", &Self::m_MemberName), Element("MemberID", &Self::m_MemberID),
        Element("Membership", &Self::m_Membership), Element("BonusRate", &Self::m_BonusRate),
        Element("Balance", &Self::m_Balance),       Element("Description", &Self::m_Description),
    };
}
