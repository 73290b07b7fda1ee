#pragma once

#include <vqrecords/records/devices/device_status.h>

#include <string_view>

// A scale reports each of its modules by kind, such as "Printer". A null or unknown kind changes nothing.
namespace vq {

/// Stores the version, unless it is null, in the field for that kind of module.
void TakeModuleVersion(const char* kind, const char* version, CVQObjectDeviceStatus& status);

/// Takes the "key = value" lines that only the application module has. A missing key gives an empty text.
void TakeModuleReport(const char* kind, std::string_view report, CVQObjectDeviceStatus& status);

} // namespace vq
