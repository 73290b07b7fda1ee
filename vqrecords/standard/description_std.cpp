#include <vqrecords/standard/description_std.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/standard/internal/text_lines.h>

#include <cstring>

using namespace vq;

namespace VQOltrin {
namespace {

template <class Owner>
Row LanguageRow(CNullable<ELanguage> Owner::*field) {
    const auto read = [=](Owner& record, const char* text, Reading& in) {
        if (!text)
            record.*field = ELanguage::Chinese;
        return in.Read(text, record.*field);
    };
    return Element("Language", field).ReadWith(read).InvalidWrittenEmpty();
}

// Any start of the word counts, such as "Foot".
bool ReadHeadingOrFoot(CVQObjectHeadingFoot& record, const char* text, Reading& in) {
    if (!text)
        return true;
    const auto starts = [=](const char* word) {
        return COsString::Compare(text, word, std::strlen(text), true) == 0;
    };
    if (starts("HeadingText"))
        record.Type(EDescriptionType::HeadingText);
    else if (starts("FootText"))
        record.Type(EDescriptionType::FootText);
    else
        in.ReportUnrealized(ELogLevel::Warning, text);
    return true;
}

bool ReadLines(CVQObjectExtraText& record, const char* text, Reading&) {
    SplitLines(text, *record.ETTexts());
    return true;
}

void WriteLines(const CVQObjectExtraText& record, Writing& out) {
    if (const auto text = JoinLines(*record.ETTexts()))
        out.Put(*text);
}

void SortLines(CVQObjectExtraText& record) {
    SortETTexts(record.ETTexts()->begin(), record.ETTexts()->end());
}

} // namespace

VQ_FORM(CDescription_STD) {
    return {
        Element("ID", &Self::m_DesID),
        Element("Name", &Self::m_DesName),
        Element("DepartmentID", &Self::m_DepartmentID),
        LanguageRow(&Self::m_Language),
        Element("Type", &Self::m_Type).InvalidWrittenEmpty(),
        Element("Text", &Self::m_Text),
    };
}

CExtraText_STD::CExtraText_STD(const CDescription_STD& source, CVQXMLSAX* sax) : CExtraText_STD(sax) {
    ETID(source.DesID());
    Language(source.Language());
    DepartmentID(source.DepartmentID());
    SplitLines(source.Text(), *ETTexts());
}

void CExtraText_STD::SplitETText(char* text, std::vector<CVQObjectETText*>* lines) {
    if (lines)
        SplitLines(text, *lines);
}

void CExtraText_STD::CombineETText(std::vector<CVQObjectETText*>& lines, char** text) {
    SortETTexts(lines.begin(), lines.end());
    if (const auto joined = JoinLines(lines); joined && text)
        COsString::Copy(joined->c_str(), text);
}

VQ_FORM(CExtraText_STD) {
    return Table{
        Element("ID", &Self::m_ETID),
        Element("DepartmentID", &Self::m_DepartmentID),
        LanguageRow(&Self::m_Language),
        Element("Type", &Self::m_Type).Always(EDescriptionType::ExtraText),
        Element("Text").ReadWith(ReadLines).WriteWith(WriteLines),
    }
        .BeforeOwnWrite(SortLines);
}

CHeadingFoot_STD::CHeadingFoot_STD(const CDescription_STD& source, CVQXMLSAX* sax) : CHeadingFoot_STD(sax) {
    HFID(source.DesID());
    Language(source.Language());
    Type(source.Type());
    Text(source.Text());
    HFName(source.DesName());
}

VQ_FORM(CHeadingFoot_STD) {
    return {
        Element("ID", &Self::m_HFID),
        LanguageRow(&Self::m_Language),
        Element("Type").ReadWith(ReadHeadingOrFoot).WrittenAs(WrittenType),
        Element("Text", &Self::m_Text),
        Element("Name", &Self::m_HFName),
    };
}

CBranchText_STD::CBranchText_STD(const CDescription_STD& source, CVQXMLSAX* sax) : CBranchText_STD(sax) {
    BranchID(source.DesID());
    Language(source.Language());
    Text(source.Text());
    BranchName(source.DesName());
}

VQ_FORM(CBranchText_STD) {
    return {
        Element("ID", &Self::m_BranchID),
        LanguageRow(&Self::m_Language),
        Element("Type").Always(EDescriptionType::BranchText).WriteOnly(),
        Element("Name", &Self::m_BranchName),
        Element("Text", &Self::m_Text),
    };
}

} // namespace VQOltrin
