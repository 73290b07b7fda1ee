#include <vqrecords/records/devices/config_value.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectConfigValue) {
    return {
        Element("Name", &Self::m_ConfigName),
        Element("Value", &Self::m_ConfigValue),
        Tail(),
    };
}
