#pragma once

#include <vqrecords/records/items/discount.h>

/// The wire says "Percent" where data files say "Percentage". The table serves mark-ups too.
vq::EnumTexts StdDiscountTypeTexts();
VQ_API bool ParseStdDiscountType(const char* text, CNullable<EDiscountType>& value);
VQ_API bool ParseStdDiscountType(const char* text, CNullable<EMarkUpType>& value);

namespace VQOltrin {

/// A discount on the wire, without the store and the flags of a data record.
class VQ_API CDiscount_STD : public CVQObjectDiscount {
    VQ_STANDARD_FORM(CDiscount_STD, CVQObjectDiscount, CVQObjectDiscount::s_NodeTag);
};

/// A mark-up on the wire, without the store and the flags of a data record.
class VQ_API CMarkUp_STD : public CVQObjectMarkUp {
    VQ_STANDARD_FORM(CMarkUp_STD, CVQObjectMarkUp, CVQObjectMarkUp::s_NodeTag);
};

} // namespace VQOltrin
