#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>

/// A list of ingredients in one language. Items refer to it by number.
class VQ_API CVQObjectIngredients : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectIngredients, "Ingredients", EDataType::Ingredients);

    VQ_VALUE(int, IngID);
    VQ_VALUE(ELanguage, Language);
    VQ_TEXT(IngName);
    VQ_TEXT(Text);
};

/// An allergen, and how its name stands out on a label.
class VQ_API CVQObjectAllergy : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectAllergy, "Allergy", EDataType::Allergy);

    VQ_VALUE_BY_COPY(int, AllergyNo);
    VQ_TEXT(AllergyName);
    VQ_VALUE_BY_COPY(bool, Bold);
    VQ_VALUE_BY_COPY(bool, Italic);
};
