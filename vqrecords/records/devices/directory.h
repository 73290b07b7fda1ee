#pragma once

#include <vqrecords/core/record.h>

/// One file of a directory listing.
class VQ_API CVQObjectFileInfo : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectFileInfo, "File");

    VQ_TEXT(FileName);
    VQ_VALUE(int, Size);
    VQ_TEXT(CRC);
};

/// The listing of a directory on a scale. It nests as deep as the XML layer allows.
class VQ_API CVQObjectDirectoryInfo : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectDirectoryInfo, "Directory", EDataType::DirectoryInfo);

    VQ_TEXT(DirName);
    VQ_LIST(CVQObjectFileInfo, Files);
    VQ_LIST(CVQObjectDirectoryInfo, Directories);

public:
    /// Any child element that is neither a directory nor one of the common fields is a file entry.
    void OnStartElement(const char* name) override;
};
