#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>

/// One price of an item, for `Quantity` of its unit.
class VQ_API CVQObjectPluPrice : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPluPrice, "ItemPrice");

    VQ_VALUE(double, Price);
    VQ_TEXT(ValueTypeCode);
    VQ_VALUE(EUnitOfMeasure, UnitOfMeasureCode);
    VQ_TEXT(UnitDes);
    VQ_VALUE(bool, PriceOverrideFlag);
    VQ_VALUE(bool, DiscountFlag);
    VQ_VALUE(int, Quantity);
    VQ_VALUE(ECurrency, Currency);
    /// A negative index in the XML reads as 0.
    VQ_VALUE_BY_COPY(int, Index);
    VQ_VALUE_BY_COPY(bool, QuantityPricingFlag);
    VQ_VALUE_BY_COPY(bool, Hide);
    VQ_VALUE_BY_COPY(bool, MarkUpFlag);
};

/// A price that applies from the quantity `Condition` on.
class VQ_API CVQObjectPluStaggerPrice : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPluStaggerPrice, "StaggerPrice");

    VQ_VALUE(double, Price);
    VQ_TEXT(ValueTypeCode);
    VQ_VALUE(double, Condition);
    VQ_VALUE_BY_COPY(int, Index);
};

/// Orders stagger prices by rising `Condition`, a null one, or a null record, counting as 0.
struct VQ_API StaggerPriceCompLess {
    bool operator()(const CVQObjectPluStaggerPrice* a, const CVQObjectPluStaggerPrice* b) const;
};

/// The reverse of `StaggerPriceCompLess`.
struct VQ_API StaggerPriceCompGreater {
    bool operator()(const CVQObjectPluStaggerPrice* a, const CVQObjectPluStaggerPrice* b) const;
};

/// A quantity in which an item is sold without weighing.
class VQ_API CVQObjectFixedQuantity : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectFixedQuantity, "FixedQuantity");

    VQ_VALUE(double, Value);
    VQ_VALUE(EUnitOfMeasure, UnitOfMeasureCode);
};

/// What the value of an item's promotion is.
enum class EPluPromotionType : int {
    SpecialPrice = 0,
    AbsoluteDiscountUnit = 1,
    PercentDiscountUnit = 2,
    AbsoluteDiscount = 3,
    PercentDiscount = 4,
};
vq::EnumTexts TextsOf(EPluPromotionType);
VQ_API bool StringToPluPromotionType(const char* text, EPluPromotionType& value);
VQ_API bool ParsePluPromotionType(const char* text, CNullable<EPluPromotionType>& value);

/// A promotional price or discount of one item, with the days and the hours in which it runs.
class VQ_API CVQObjectPluPromotion : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPluPromotion, "Promotion");

    VQ_VALUE(double, Price);
    VQ_TEXT(PromotionName);
    VQ_VALUE_BY_COPY(int, Index);
    VQ_VALUE_BY_COPY(_STSystemTime, StartTime);
    VQ_VALUE_BY_COPY(_STSystemTime, EndTime);
    VQ_VALUE_BY_COPY(_STSystemTime, StartDate);
    VQ_VALUE_BY_COPY(_STSystemTime, EndDate);
    VQ_VALUE_BY_COPY(int, Mode);
    VQ_VALUE_BY_COPY(EPluPromotionType, Type);
};
