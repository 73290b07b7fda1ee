#include <vqrecords/records/devices/running_message.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectRunningMessage) {
    return {
        Element("Text", &Self::m_Text),
        Tail(),
    };
}
