#pragma once

#include <vqrecords/records/devices/device_time.h>

namespace VQOltrin {

/// A scale's clock on the wire. `AdjustTime`, the store and the flags do not travel: while it is true the
/// present time is written in place of `DeviceTime`, and reading sets it to false.
class VQ_API CDeviceTime_STD : public CVQObjectDeviceTime {
    VQ_STANDARD_FORM(CDeviceTime_STD, CVQObjectDeviceTime, CVQObjectDeviceTime::s_NodeTag);
};

} // namespace VQOltrin
