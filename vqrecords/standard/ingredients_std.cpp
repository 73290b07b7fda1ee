/*
 * Maps an ingredients list to four child elements on the wire; an invalid language is written as
 * an empty element.
 */
#include <vqrecords/standard/ingredients_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace VQOltrin {

VQ_FORM(CIngredients_STD) {
    return {
        Element("ID", &Self::m_IngID),
        Element("Language", &Self::m_Language).InvalidWrittenEmpty(),
        Element("Text", &Self::m_Text),
        Element("Name", &Self::m_IngName),
    };
}

} // namespace VQOltrin
