#include <vqrecords/records/devices/file.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

EnumTexts TextsOf(EFileType) {
    using E = EFileType;
    static constexpr EnumText texts[] = {
        {E::Unknown, "Unknown"}, {E::Lang, "Lang", TextRule::ParseOnly},
        {E::Font, "Font"},       {E::Image, "Image"},
        {E::Conf, "Conf"},       {E::Label, "Label"},
    };
    return texts;
}

bool FileTypeToString(EFileType value, char*& text) {
    return EnumToString(value, text);
}

bool StringToFileType(const char* text, EFileType& value) {
    return StringToEnum(text, value);
}

bool ParseFileType(const char* text, CNullable<EFileType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectFile) {
    return {
        Element("FileType", &Self::m_FileType).ErrorTextFromParser(),
        Element("Name", &Self::m_FileName),
        Element("FileContent", &Self::m_FileContent),
        Element("DataFile", &Self::m_DataFile),
        Tail(),
    };
}
