#include <vqrecords/records/devices/execute.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectExecute) {
    return {
        Element("DataFile", &Self::m_DataFile),
        Tail(),
    };
}

VQ_FORM(CVQObjectQuib) {
    return {
        Element("DataFile", &Self::m_DataFile),
        Tail(),
    };
}
