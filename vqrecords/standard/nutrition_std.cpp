#include <vqrecords/standard/nutrition_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace VQOltrin {
namespace {

void WriteServings(const CVQObjectNutrition& nutrition, Writing& out) {
    if (const CVQObjectServingLines* servings = nutrition.ServingLines()) {
        WriteEach<void>(out, *servings->ServingLine());
        WriteEach<void>(out, *servings->ServingSize());
    }
}

} // namespace

VQ_FORM(CNutrition_STD) {
    const Row action = Attribute("Action").Always("Create");
    return {
        Element("ID", &Self::m_NutritionID),
        Element("TemplateType", &Self::m_TemplateType),
        // Read as a record of its own, but written as a wrapper: with an action, and even when absent.
        Nested(&Self::m_ServingLines).ReadOnly(),
        Group("ServingLines", {action, Element("ServingLine").WriteWith(WriteServings)}).WriteOnly(),
        Group("NutrientNames", {action, Repeated(&Self::m_NutrientNames).MatchCase()}),
        Group("NutrientLines", {action, Repeated(&Self::m_NutrientLines).MatchCase()}),
        Element("FooterText", &Self::m_FooterText),
    };
}

} // namespace VQOltrin
