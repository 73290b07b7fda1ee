#pragma once

#include <vqrecords/records/devices/device_status.h>

namespace VQOltrin {

/// What a scale reports about one of its modules: the version and, for the application, the scale's identity,
/// addresses and print counters. It only travels from the scale: written, it is an empty element.
class VQ_API CDeviceStatus_STD : public CVQObjectDeviceStatus {
    VQ_STANDARD_FORM(CDeviceStatus_STD, CVQObjectDeviceStatus, "ModuleInformation");

public:
    void OnStartElement(const char* name) override;

private:
    // The attributes of the element being read, which come in either order.
    vq::NotCopied<vq::OwnedText> m_moduleKind;
    vq::NotCopied<vq::OwnedText> m_softwareVersion;
};

} // namespace VQOltrin
