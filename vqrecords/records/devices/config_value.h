#pragma once

#include <vqrecords/core/record.h>

/// One named setting of a scale.
class VQ_API CVQObjectConfigValue : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectConfigValue, "ConfigValue", EDataType::ConfigValue);

    VQ_TEXT(ConfigName);
    VQ_TEXT(ConfigValue);

    /// A copy is a configuration value, whatever kind its source was given.
    void CopyKind(const CVQObjectData&) {}
};
