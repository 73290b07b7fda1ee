#pragma once

#include <vqrecords/core/record.h>

/// The clock of a scale, and whether it is to be adjusted.
class VQ_API CVQObjectDeviceTime : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectDeviceTime, "DeviceTime", EDataType::DeviceTime);

    VQ_VALUE(_STSystemTime, DeviceTime);
    VQ_VALUE(bool, AdjustTime);
};
