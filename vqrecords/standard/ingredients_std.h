#pragma once

#include <vqrecords/records/labels/ingredients.h>

namespace VQOltrin {

/// A list of ingredients on the wire, without the store and the flags of a data record.
class VQ_API CIngredients_STD : public CVQObjectIngredients {
    VQ_STANDARD_FORM(CIngredients_STD, CVQObjectIngredients, CVQObjectIngredients::s_NodeTag);
};

} // namespace VQOltrin
