#pragma once

#include <vqrecords/records/labels/nutrition.h>

namespace VQOltrin {

/// A nutrition table on the wire. It loses the common tail, and absent serving lines come back as empty ones.
class VQ_API CNutrition_STD : public CVQObjectNutrition {
    VQ_STANDARD_FORM(CNutrition_STD, CVQObjectNutrition, CVQObjectNutrition::s_NodeTag);
};

} // namespace VQOltrin
