/*
 * The element's own text is the only row. Reading clears AdjustTime, so that writing the record
 * again gives the time read and not the present one.
 */
#include <vqrecords/standard/device_time_std.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/platform/os/clock.h>

using namespace vq;

namespace VQOltrin {

VQ_FORM(CDeviceTime_STD) {
    const auto time = [](const Native& clock) {
        return clock.AdjustTime() ? CNullable(COsSystemTime::GetSystemTime()) : clock.DeviceTime();
    };
    return {
        OwnText(&Self::m_DeviceTime).Then([](Self& clock) { clock.AdjustTime(false); }).WrittenAs(time),
    };
}

} // namespace VQOltrin
