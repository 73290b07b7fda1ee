#pragma once

#include <vqrecords/core/record.h>

/// Whether a tax rate is for goods consumed in house or taken away.
enum class ETaxRuleType : int { InHouse = 0, ToGo = 1 };
vq::EnumTexts TextsOf(ETaxRuleType);
VQ_API bool ParseTaxRuleType(const char* text, CNullable<ETaxRuleType>& value);

/// One rate of a tax rule.
class VQ_API CVQObjectTaxPercent : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectTaxPercent, "TaxPercent");

    VQ_VALUE(ETaxRuleType, Type);
    VQ_VALUE(double, Value);
};

/// A numbered, named set of tax rates. Items and item groups refer to it by number.
class VQ_API CVQObjectTaxRule : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectTaxRule, "TaxRule", EDataType::TaxRule);

    VQ_VALUE(int, TaxRuleID);
    VQ_TEXT(TaxRuleName);
    VQ_LIST(CVQObjectTaxPercent, TaxPercent);
};
