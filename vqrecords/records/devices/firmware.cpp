#include <vqrecords/records/devices/firmware.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectFirmware) {
    return Table{
        Element("DataFile", &Self::m_DataFile),
        OwnText(&Self::m_FileContent).When([](const Self& firmware) { return !firmware.DataFile(); }),
        Element("FileFormat", &Self::m_FileFormat),
        Element("RestoreInit", &Self::m_RestoreInit),
        Element("FileHandling", &Self::m_FileHandling),
        Element("CheckImageVersion", &Self::m_CheckImageVersion),
        Element("RefreshTwice", &Self::m_RefreshTwice),
        Element("SyncDeviceTime", &Self::m_SyncDeviceTime),
        Element("ClearData", &Self::m_ClearData),
        Element("CountryCode", &Self::m_CountryCode),
        Element("CountryName", &Self::m_CountryName),
        Element("GeoCode", &Self::m_GeoCode),
        Element("LanguageDisplay", &Self::m_LanguageDisplay),
        Element("LanguagePrint", &Self::m_LanguagePrint),
        Wrapper("FilterFiles", Repeated("File", &Self::m_FilterFiles)),
        Tail(),
    }
        .AlsoUnderInstanceTag();
}
