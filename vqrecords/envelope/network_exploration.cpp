/*
 * Binds the network exploration command and the device description nested in it to their XML. The
 * description's fields are plain child elements, apart from the vendor group, which has a lenient
 * reader, and the device time, which is preset from the system clock.
 */
#include <vqrecords/envelope/network_exploration.h>

#include <vqrecords/envelope/internal/action_code.h>
#include <vqrecords/platform/os/clock.h>
#include <vqrecords/platform/os/converter.h>

#include <cstdio>

using namespace vq;

namespace VQOltrin {
namespace {

// Unlike the other numbers, a group that is no number does not stop the read. The field keeps its value.
bool ReadVendorGroup(CVQOltrinDeviceMap& map, const char* text, Reading&) {
    // The conversion goes into a local, and the field is set only on success. A null text is not
    // converted at all.
    if (int group = 0; text && COsConverter::StringToInt32(text, group))
        map.VendorGroup(group);
    return true;
}

} // namespace

OwnedText CVQOltrinDeviceMap::CurrentTime() {
    const _STSystemTime now = COsSystemTime::GetSystemTime();
    char text[80];
    // Gives, for example, 2031-04-05T07:08:09, without a time zone. Even six numbers of 11
    // characters with five separators make 71, which fits the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", now.Year, now.Month, now.Day, now.Hour,
                  now.Minute, now.Second);
    return OwnedText(text);
}

VQ_FORM(CVQOltrinDeviceMap) {
    return {
        Element("DeviceID", &Self::m_DeviceID),
        Element("ModelName", &Self::m_ModelName),
        Element("DeviceName", &Self::m_DeviceName),
        Element("FirmwareVersion", &Self::m_FirmwareVersion),
        Element("DepartmentName", &Self::m_DepartmentName),
        Element("StoreName", &Self::m_StoreName),
        Element("IPAddress", &Self::m_IPAddress),
        Element("TCPPort", &Self::m_Port),
        Element("DeviceTime", &Self::m_DeviceTime),
        Element("Service", &Self::m_Service),
        Element("CWANID", &Self::m_CWANID),
        Element("LocalStoreID", &Self::m_LocalStoreID),
        Element("DeviceNo", &Self::m_DeviceNo),
        Element("VendorGroup", &Self::m_VendorGroup).ReadWith(ReadVendorGroup),
        Element("TimeSinceSet", &Self::m_TimeSinceSet),
        Element("MappingPort", &Self::m_MappingPort),
    };
}

VQ_FORM(CVQOltrinNetworkExploration) {
    return {
        ActionCodeAttribute(&Self::m_ActionCode),
        Nested(&Self::m_DeviceMap),
    };
}

} // namespace VQOltrin
