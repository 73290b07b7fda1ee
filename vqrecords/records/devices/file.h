#pragma once

#include <vqrecords/core/record.h>

/// What a scale uses a file for.
enum class EFileType : int { Unknown = 0, Lang = 1, Font = 2, Image = 3, Conf = 4, Label = 5 };
vq::EnumTexts TextsOf(EFileType);
VQ_API bool FileTypeToString(EFileType value, char*& text);
VQ_API bool StringToFileType(const char* text, EFileType& value);
VQ_API bool ParseFileType(const char* text, CNullable<EFileType>& value);

/// How a file's content is encoded. The library neither encodes nor decodes it.
enum class EEncoding : int { None = 0, Base64 = 1 };

/// A file for a scale, such as a font: its content, or in `DataFile` where to find that.
class VQ_API CVQObjectFile : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectFile, "File", EDataType::File);

    VQ_VALUE(EFileType, FileType);
    VQ_TEXT(FileName);
    /// Travels only in the wire form.
    VQ_VALUE(EEncoding, Encoding);
    VQ_TEXT(FileContent);
};
