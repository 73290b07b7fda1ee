#include <vqrecords/records/labels/ingredients.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectIngredients) {
    return {
        Element("ID", &Self::m_IngID),
        Element("Name", &Self::m_IngName),
        Element("Language", &Self::m_Language),
        Element("Text", &Self::m_Text),
        Tail(),
    };
}

VQ_FORM(CVQObjectAllergy) {
    return {
        Element("AllergyNo", &Self::m_AllergyNo),
        Element("AllergyName", &Self::m_AllergyName),
        Element("Bold", &Self::m_Bold),
        Element("Italic", &Self::m_Italic),
        Tail(),
    };
}
