#pragma once

#include <vqrecords/core/record.h>

/// What the ID of a promotion's condition or target refers to.
enum class EPromotionType : int { PLU = 0, Category = 1, Group = 2, SalesTotal = 3 };
vq::EnumTexts TextsOf(EPromotionType);
VQ_API bool ParsePromotionType(const char* text, CNullable<EPromotionType>& value);

/// What a condition measures.
enum class EPromotionConditionValueType : int { Weight = 0, Count = 1, Price = 2, SalesTotal = 3 };
vq::EnumTexts TextsOf(EPromotionConditionValueType);
VQ_API bool ParsePromotionConditionValueType(const char* text,
                                             CNullable<EPromotionConditionValueType>& value);

/// Whether a condition is met once from its value on, or once for each multiple of it.
enum class EPromotionConditionValueOperand : int { Min = 0, Per = 1 };
vq::EnumTexts TextsOf(EPromotionConditionValueOperand);
VQ_API bool ParsePromotionConditionValueOperand(const char* text,
                                                CNullable<EPromotionConditionValueOperand>& value);

/// What a promotion gives the customer.
enum class ETargetPromotionType : int {
    SpecialPrice = 0,
    AbsoluteDiscountUnit = 1,
    PercentDiscountUnit = 2,
    AbsoluteDiscount = 3,
    PercentDiscount = 4,
    Gift = 5,
    StaggerPrice = 6,
    BuyXGetY = 7,
};
vq::EnumTexts TextsOf(ETargetPromotionType);
VQ_API bool TargetPromotionTypeToString(ETargetPromotionType value, char*& text);
VQ_API bool StringToTargetPromotionType(const char* text, ETargetPromotionType& value);
VQ_API bool ParseTargetPromotionType(const char* text, CNullable<ETargetPromotionType>& value);

/// Hours of the day in which a promotion runs.
class VQ_API CVQObjectPromotionTime : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPromotionTime, "Time");

    VQ_VALUE(_STSystemTime, StartTime);
    VQ_VALUE(_STSystemTime, EndTime);
};

/// Days on which a promotion runs, with their hours.
class VQ_API CVQObjectPromotionDateTime : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPromotionDateTime, "DateTime");

    VQ_VALUE(_STSystemTime, StartDate);
    VQ_VALUE(_STSystemTime, EndDate);
    /// Free text.
    VQ_TEXT(DateRange);
    VQ_LIST(CVQObjectPromotionTime, Time);
};

/// What a customer must buy for a promotion to apply.
class VQ_API CVQObjectPromotionCondition : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPromotionCondition, "Condition");

    VQ_VALUE(int, ConditionID);
    VQ_VALUE(int, DepartmentID);
    VQ_VALUE(EPromotionType, ConditionType);
    VQ_VALUE(EPromotionConditionValueType, ValueType);
    VQ_VALUE(EPromotionConditionValueOperand, ValueOperand);
    VQ_VALUE(double, Value);
};

/// The goods that a promotion makes cheaper, and how.
class VQ_API CVQObjectPromotionTarget : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPromotionTarget, "Target");

    VQ_VALUE(int, TargetID);
    VQ_VALUE(int, DepartmentID);
    VQ_VALUE(EPromotionType, TargetType);
    VQ_VALUE(ETargetPromotionType, PromotionType);
    VQ_VALUE(double, PromotionValue);
};

/// A store's promotion: when it runs, what it asks and what it gives. The library never evaluates one.
class VQ_API CVQObjectPromotionRule : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectPromotionRule, "PromotionRule", EDataType::PromotionRule);

    VQ_VALUE(int, PromotionID);
    VQ_TEXT(PromotionName);
    VQ_VALUE(double, PercentDiscount);
    VQ_LIST(CVQObjectPromotionDateTime, DateTime);
    VQ_LIST(CVQObjectPromotionTarget, Target);
    VQ_LIST(CVQObjectPromotionCondition, Condition);
};
