/*
 * Builds the wire forms of files, directory listings and firmware. A file has five forms with the
 * same rows for reading and different rows for writing, and the data action picks one of them. The
 * file type texts serve both the free conversion functions and the file's form.
 */
#include <vqrecords/standard/file_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace {

constexpr EnumText kFileTypeTexts[] = {
    {EFileType::Unknown, "unknown"}, {EFileType::Lang, "Lang", TextRule::ParseOnly},
    {EFileType::Font, "Font"},       {EFileType::Image, "Image"},
    {EFileType::Conf, "Config"},     {EFileType::Label, "Label"},
};

// This is a range test and depends on the enum's order: a type added after Label would count as
// unknown until the bound is moved.
bool HasKnownType(const CVQObjectFile& file) {
    const EFileType type = file.FileType();
    return type >= EFileType::Lang && type <= EFileType::Label;
}

void WriteNameInUpperCase(const CVQObjectFile& file, Writing& out) {
    if (file.FileName())
        out.Put(COsString::ToUpper(file.FileName()));
}

} // namespace

bool FileTypeToStdString(EFileType value, char*& text) {
    return EnumToString(value, text, kFileTypeTexts);
}

bool StdStringToFileType(const char* text, EFileType& value) {
    return StringToEnum(text, value, kFileTypeTexts);
}

bool ParseStdFileType(const char* text, CNullable<EFileType>& value) {
    return ParseEnum(text, value, kFileTypeTexts);
}

EnumTexts TextsOf(EEncoding) {
    static constexpr EnumText texts[] = {
        {EEncoding::None, "none"},
        {EEncoding::Base64, "base64"},
    };
    return texts;
}

bool ParseEncoding(const char* text, CNullable<EEncoding>& value) {
    return ParseEnum(text, value);
}

namespace VQOltrin {

VQ_FORM_BY_FORMAT(CFile_STD) {
    const auto type = [] { return Attribute("FileType", &Self::m_FileType).Texts(kFileTypeTexts); };
    const auto knownType = [=] { return type().WriteOnly().When(HasKnownType); };
    const auto encoding = [] { return Attribute("encoding", &Self::m_Encoding).WriteOnly(); };
    const auto name = [] { return Attribute("Name").WriteOnly().WriteWith(WriteNameInUpperCase); };
    // Reading and writing need rows of their own, since names and conditions differ: the encoding
    // is read as "Encoding" but written as "encoding".
    const auto writing = [=](std::initializer_list<Row> written) -> const Form& {
        const Table table{
            type().ReadOnly(),
            Attribute("Encoding", &Self::m_Encoding).ReadOnly(),
            Attribute("Name", &Self::m_FileName).ReadOnly(),
            OwnText(&Self::m_FileContent).ReadOnly(),
            Element("DataFile", &Self::m_DataFile).MatchCase().ReadOnly(),
            Rows(written),
        };
        return MakeForm(kIdentity, table);
    };

    // Being static, each form is built once and then shared by all files. Only this one writes the
    // content, and it writes the type without the known-type condition, which the read and delete
    // requests apply.
    static const Form& whole =
        writing({type().WriteOnly(), encoding(), name(), OwnText(&Self::m_FileContent).WriteOnly()});
    static const Form& toRead = writing({knownType(), encoding(), name()});
    static const Form& toDelete = writing({knownType(), name()});
    static const Form& nameOnly = writing({name()});
    static const Form& empty = writing({});

    // An action without a case of its own falls to the empty form, which adds no rows for writing
    // but still reads everything.
    switch (format) {
    case EDataAction::Write:
        return whole;
    case EDataAction::Read:
        return toRead;
    case EDataAction::Delete:
        return toDelete;
    case EDataAction::ReadDir:
    case EDataAction::Execute:
        return nameOnly;
    default:
        return empty;
    }
}

VQ_FORM(CDirectoryInfo_STD) {
    Table table{
        Attribute("Name", &Self::m_DirName),
        Repeated(&Self::m_Directories).ReadOnly(),
        Repeated(&Self::m_Files).ReadOnly(),
    };
    // A directory is accepted under whatever element name it arrives, but is written under the
    // file's tag and not its own.
    return table.UnderAnyName().WrittenUnder([](const Native&) { return CVQObjectFile::s_NodeTag; });
}

VQ_FORM(CFirmware_STD) {
    return {
        OwnText(&Self::m_FileContent),
    };
}

} // namespace VQOltrin
