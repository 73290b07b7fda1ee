#pragma once

#include <vqrecords/core/record.h>

/// A firmware package for a scale, and the options of its installation.
class VQ_API CVQObjectFirmware : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectFirmware, "Firmware", EDataType::Firmware);

    /// The package itself. It is not written while `DataFile` says where to find it.
    VQ_TEXT(FileContent);
    VQ_VALUE(int, FileFormat);
    VQ_VALUE(bool, RestoreInit);
    VQ_VALUE(int, FileHandling);
    VQ_VALUE(bool, CheckImageVersion);
    VQ_VALUE(bool, RefreshTwice);
    VQ_VALUE(bool, SyncDeviceTime);
    VQ_TEXT(CountryCode);
    VQ_TEXT(CountryName);
    VQ_TEXT(GeoCode);
    VQ_TEXT(LanguageDisplay);
    VQ_TEXT(LanguagePrint);
    VQ_TEXT_LIST(FilterFiles);
    VQ_VALUE(bool, ClearData);
};
