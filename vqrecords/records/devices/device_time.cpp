#include <vqrecords/records/devices/device_time.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectDeviceTime) {
    return {
        Attribute("AdjustTime", &Self::m_AdjustTime),
        Element("DeviceTime", &Self::m_DeviceTime),
        Tail(),
    };
}
