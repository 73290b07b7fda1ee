#include <vqrecords/standard/config_value_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace VQOltrin {

VQ_FORM(CConfigValue_STD) {
    return {
        Element("Name", &Self::m_ConfigName),
        Element("Value", &Self::m_ConfigValue),
    };
}

} // namespace VQOltrin
