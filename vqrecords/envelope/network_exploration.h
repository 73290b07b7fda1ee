#pragma once

#include <vqrecords/core/record.h>
#include <vqrecords/envelope/control.h>

namespace VQOltrin {

/// How one device describes itself to whoever explores the shop's network.
class VQ_API CVQOltrinDeviceMap : public CVQObject, public CVQXmlObject {
    VQ_ENVELOPE(CVQOltrinDeviceMap, "DeviceMap");

    VQ_TEXT(DeviceID);
    VQ_TEXT(ModelName);
    VQ_TEXT(FirmwareVersion);
    VQ_PLAIN(int, DeviceNo) = 0;
    VQ_TEXT(DeviceName);
    VQ_PLAIN(int, VendorGroup) = 0;
    VQ_TEXT(DepartmentName);
    VQ_TEXT(StoreName);
    VQ_TEXT(IPAddress);
    /// A text that is never parsed. It starts as the time at which the map was made.
    VQ_TEXT(DeviceTime) = CurrentTime();
    VQ_PLAIN(int, TimeSinceSet) = 0;
    VQ_TEXT(Service);
    VQ_PLAIN(int, MappingPort) = 0;
    VQ_TEXT(CWANID);
    VQ_PLAIN(int, Port) = 2305;
    VQ_TEXT(LocalStoreID);

private:
    static vq::OwnedText CurrentTime();
};

/// The command that looks for devices, and a device's answer to it.
class VQ_API CVQOltrinNetworkExploration : public CVQObject, public CVQXmlObject {
    VQ_ENVELOPE(CVQOltrinNetworkExploration, "NetworkExploration");

    VQ_PLAIN(EControl, ActionCode) = EControl::Explore;
    VQ_CHILD(CVQOltrinDeviceMap, DeviceMap);
};

} // namespace VQOltrin
