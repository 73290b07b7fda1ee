#pragma once

#include <vqrecords/records/devices/config_value.h>

namespace VQOltrin {

/// A setting of a scale on the wire, without the store and the flags of a data record.
class VQ_API CConfigValue_STD : public CVQObjectConfigValue {
    VQ_STANDARD_FORM(CConfigValue_STD, CVQObjectConfigValue, CVQObjectConfigValue::s_NodeTag);
};

} // namespace VQOltrin
