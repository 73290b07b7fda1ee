#include <vqrecords/records/sales/tender.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

EnumTexts TextsOf(ECurrencyPositionType) {
    using E = ECurrencyPositionType;
    static constexpr EnumText texts[] = {
        {E::Prefix, "Prefix"},
        {E::Postfix, "Postfix"},
    };
    return texts;
}

bool ParseCurrencyPositionType(const char* text, CNullable<ECurrencyPositionType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectTender) {
    return {
        Element("ID", &Self::m_TenderID).MatchCase(),
        Element("Description", &Self::m_Description).MatchCase(),
        Element("ShortName", &Self::m_ShortName).MatchCase(),
        Element("Decimals", &Self::m_Decimals).MatchCase(),
        Element("ExchangeRate", &Self::m_ExchangeRate).MatchCase(),
        Element("Resolution", &Self::m_Resolution).MatchCase(),
        Element("CurrencyPosition", &Self::m_CurrencyPosition),
        Element("CurrencySymbol", &Self::m_CurrencySymbol).MatchCase(),
        Tail(),
    };
}

VQ_FORM(CVQObjectFastTender) {
    return {
        Element("ID", &Self::m_FasTenderID),
        Group("Amount",
              {
                  Attribute("Currency", &Self::m_Currency),
                  OwnText(&Self::m_Amount),
              }),
        Tail(),
    };
}
