#pragma once

#include <vqrecords/core/record.h>
#include <vqrecords/records/labels/serving.h>

/// The unit of a nutrient's amount.
enum class EUnitOfMeasureNutrient : int {
    GRM = 0,
    Milligrams = 1,
    Micrograms = 2,
    Grams100 = 3,
    Kilocalories = 4,
    DailyValue = 5,
    Portion = 6,
    Kilojoules = 7,
};
vq::EnumTexts TextsOf(EUnitOfMeasureNutrient);
VQ_API bool UnitOfMeasureNutrientToString(EUnitOfMeasureNutrient value, char*& text);
VQ_API bool StringToUnitOfMeasureNutrient(const char* text, EUnitOfMeasureNutrient& value);
VQ_API bool ParseUnitOfMeasureNutrient(const char* text, CNullable<EUnitOfMeasureNutrient>& value);

/// A nutrient with its amount.
class VQ_API CVQObjectNutrientName : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectNutrientName, "NutrientName");

    VQ_VALUE(double, NutrientValue);
    VQ_VALUE(EUnitOfMeasureNutrient, UnitOfMeasureCode);
    /// The nutrient's name.
    VQ_TEXT(Value);
};

/// One printed line of a nutrition table.
class VQ_API CVQObjectNutrientLine : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectNutrientLine, "NutrientLine");

    VQ_VALUE(int, Index);
    VQ_TEXT(NutrientName);
    VQ_TEXT(Value);
};

/// The nutrition table on an item's label. Items refer to it by number.
class VQ_API CVQObjectNutrition : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectNutrition, "NutritionInformation", EDataType::Nutrition);

    VQ_VALUE(int, NutritionID);
    VQ_TEXT(TemplateType);
    VQ_CHILD(CVQObjectServingLines, ServingLines);
    VQ_LIST(CVQObjectNutrientName, NutrientNames);
    VQ_LIST(CVQObjectNutrientLine, NutrientLines);
    VQ_TEXT(FooterText);
};
