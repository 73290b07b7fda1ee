#include <vqrecords/records/labels/serving.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectServingLine) {
    return {
        Attribute("Language", &Self::m_Language),
        Attribute("LineSize", &Self::m_LineSize),
        Attribute("LineNumber", &Self::m_LineNumber),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectServingSize) {
    return {
        Attribute("UnitOfMeasureCode", &Self::m_UnitOfMeasureCode),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectServingLines) {
    return {
        Repeated(&Self::m_ServingLine),
        Repeated(&Self::m_ServingSize),
    };
}
