#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>

// Price modifiers that a scale offers. The library carries them and never applies them.

/// What the value of a discount is.
enum class EDiscountType : int { Percentage = 0, Absolute = 1 };
vq::EnumTexts TextsOf(EDiscountType);
VQ_API bool ParseDiscountType(const char* text, CNullable<EDiscountType>& value);

/// What the value of a mark-up is. It has the numbers and texts of `EDiscountType`.
enum class EMarkUpType : int { Percentage = 0, Absolute = 1 };
vq::EnumTexts TextsOf(EMarkUpType);

/// A reduction that an operator can give.
class VQ_API CVQObjectDiscount : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectDiscount, "Discount", EDataType::Discount);

    VQ_VALUE(int, DiscountID);
    VQ_TEXT(DiscountName);
    VQ_VALUE(double, Value);
    VQ_VALUE(EDiscountType, Type);
};

/// A surcharge that an operator can add.
class VQ_API CVQObjectMarkUp : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectMarkUp, "MarkUp", EDataType::MarkUp);

    VQ_VALUE(int, MarkUpID);
    VQ_TEXT(MarkUpName);
    VQ_VALUE(double, Value);
    VQ_VALUE(EMarkUpType, Type);
};

/// The price of one item for the members of one level.
class VQ_API CVQObjectMemberPrice : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectMemberPrice, "MemberPrice", EDataType::MemberPrice);

    VQ_VALUE(int, PluNo);
    VQ_VALUE(int, DepartmentID);
    VQ_VALUE(int, MemberLevel);
    VQ_VALUE(EUnitOfMeasure, UnitOfMeasureCode);
    VQ_TEXT(UnitDes);
    VQ_VALUE(int, Quantity);
    VQ_VALUE(ECurrency, Currency);
    VQ_TEXT(PriceName);
    VQ_VALUE(double, Price);
    VQ_VALUE_BY_COPY(bool, Hide);
};
