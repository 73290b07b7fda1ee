#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>

/// Whether a currency symbol stands before or after the amount.
enum class ECurrencyPositionType : int { Prefix = 0, Postfix = 1 };
vq::EnumTexts TextsOf(ECurrencyPositionType);
VQ_API bool ParseCurrencyPositionType(const char* text, CNullable<ECurrencyPositionType>& value);

/// A currency in which the scale takes payment.
class VQ_API CVQObjectTender : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectTender, "Tender", EDataType::Tender);

    VQ_VALUE(int, TenderID);
    VQ_TEXT(Description);
    VQ_TEXT(ShortName);
    VQ_VALUE(int, Decimals);
    VQ_VALUE(double, ExchangeRate);
    VQ_VALUE(int, Resolution);
    VQ_VALUE_BY_COPY(ECurrencyPositionType, CurrencyPosition);
    VQ_TEXT(CurrencySymbol);
};

/// A preset amount, such as a banknote, offered as a quick payment.
class VQ_API CVQObjectFastTender : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectFastTender, "FastTender", EDataType::FastTender);

    /// Hosts know it by this spelling.
    VQ_VALUE(int, FasTenderID);
    VQ_VALUE(ECurrency, Currency);
    VQ_VALUE(double, Amount);
};
