#pragma once

#include <vqrecords/core/record.h>

/// A scale's report about itself: addresses, software versions, how full its tables are, print counters.
class VQ_API CVQObjectDeviceStatus : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectDeviceStatus, "DeviceStatus", EDataType::DeviceStatus);

    VQ_TEXT(DepartmentNo);
    VQ_TEXT(ScaleNo);
    VQ_TEXT(ScaleIP);
    VQ_TEXT(PrinterData);
    VQ_TEXT(LabelPrints);
    VQ_TEXT(BootVersion);
    VQ_TEXT(ApplicationVersion);
    VQ_TEXT(KeyboardVersion);
    VQ_TEXT(PrinterVersion);
    VQ_TEXT(ChargerVersion);
    VQ_TEXT(BuildDateTime);
    VQ_TEXT(ScaleMask);
    VQ_TEXT(ScaleMac);
    VQ_TEXT(RouterIP);
    VQ_TEXT(RemoteIP);
    VQ_TEXT(DataServer);
    VQ_TEXT(DataSource);
    VQ_TEXT(ScaleType);
    VQ_VALUE(int, PluRecords);
    VQ_VALUE(int, ETRecords);
    VQ_VALUE(int, GraphicRecords);
    VQ_VALUE(int, NFRecords);
    VQ_VALUE(int, FlowRecords);
    VQ_VALUE(int, LabelRecords);
    VQ_VALUE(int, BarcodeRecords);
    VQ_VALUE(int, TraceInfoRecords);
    VQ_VALUE(int, PTraceInfoRecords);
    VQ_TEXT(KeyRecords);
    VQ_VALUE(int, RemotePort);
    VQ_VALUE(int, DataServerPort);
    VQ_VALUE(int, SPTimeRecords);
    VQ_VALUE(int, SPTimeCapacity);
    VQ_VALUE(int, SPPluRecords);
    VQ_VALUE(int, SPPluCapacity);
    VQ_VALUE(int, CurrentPrintMiles);
    VQ_VALUE(int, PluCapacity);
    VQ_VALUE(int, ETCapacity);
    VQ_VALUE(int, GraphicCapacity);
    VQ_VALUE(int, NFCapacity);
    VQ_VALUE(int, FlowCapacity);
    VQ_VALUE(int, BarcodeCapacity);
    VQ_VALUE(int, TraceInfoCapacity);
    VQ_VALUE(int, PTraceInfoCapacity);
    VQ_VALUE(int, LabelCapacity);
    VQ_VALUE(int, PresetKeyImageMissed);
    VQ_TEXT(PMUVersion);
    VQ_TEXT(LoadcellVersion);
    VQ_TEXT(OSVersion);
    /// Read and copied, but never written.
    VQ_VALUE(int, ETLength);

    void CopyKind(const CVQObjectData&) {}
};
