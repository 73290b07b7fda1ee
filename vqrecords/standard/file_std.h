#pragma once

#include <vqrecords/records/devices/directory.h>
#include <vqrecords/records/devices/file.h>
#include <vqrecords/records/devices/firmware.h>
#include <vqrecords/standard/data_action.h>

// Files, directory listings and firmware on the wire. None of them carries the store, `CWANID` or the flags.

/// On the wire the file types 0 and 4 are "unknown" and "Config".
VQ_API bool FileTypeToStdString(EFileType value, char*& text);
VQ_API bool StdStringToFileType(const char* text, EFileType& value);
VQ_API bool ParseStdFileType(const char* text, CNullable<EFileType>& value);

vq::EnumTexts TextsOf(EEncoding);
VQ_API bool ParseEncoding(const char* text, CNullable<EEncoding>& value);

namespace VQOltrin {

/// A file sent to a scale, or asked of it. `Format` chooses what is written; reading takes everything.
/// The name is written in upper case, and `DataFile` is read but never written.
class VQ_API CFile_STD : public CVQObjectFile {
    VQ_STANDARD_FORM_WITH_FORMAT(CFile_STD, CVQObjectFile, CVQObjectFile::s_NodeTag);
};

/// Read, the listing that a scale answers with. Written, the "File" element that asks for one: only the
/// directory's name, without its lists.
class VQ_API CDirectoryInfo_STD : public CVQObjectDirectoryInfo {
    VQ_STANDARD_FORM(CDirectoryInfo_STD, CVQObjectDirectoryInfo, "FileInformation");
};

/// A firmware package sent to a scale: the content alone, without `DataFile`, options or file names.
class VQ_API CFirmware_STD : public CVQObjectFirmware {
    VQ_STANDARD_FORM(CFirmware_STD, CVQObjectFirmware, CVQObjectFirmware::s_NodeTag);
};

} // namespace VQOltrin
