#include <vqrecords/records/items/heading_foot.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/platform/os/internal/ascii.h>

using namespace vq;

namespace {

// Only the first letter counts.
bool ReadType(CVQObjectHeadingFoot& record, const char* text, Reading& in) {
    if (!text)
        return true;
    if (ToUpper(text[0]) == 'H')
        record.Type(EDescriptionType::HeadingText);
    else if (ToUpper(text[0]) == 'F')
        record.Type(EDescriptionType::FootText);
    else
        in.ReportUnrealized(ELogLevel::Warning, text);
    return true;
}

} // namespace

EnumTexts TextsOf(EAlign) {
    using E = EAlign;
    static constexpr EnumText texts[] = {
        {E::Left, "Left"},
        {E::Center, "Center"},
        {E::Right, "Right"},
    };
    return texts;
}

bool ParseAlign(const char* text, CNullable<EAlign>& value) {
    return ParseEnum(text, value);
}

EDescriptionType CVQObjectHeadingFoot::WrittenType(const CVQObjectHeadingFoot& record) {
    const bool isFoot = record.Type().GetValueOrDefault() == EDescriptionType::FootText;
    return isFoot ? EDescriptionType::FootText : EDescriptionType::HeadingText;
}

VQ_FORM(CVQObjectHeadingFoot) {
    return {
        Element("ID", &Self::m_HFID),
        Element("Name", &Self::m_HFName),
        Element("Type").ReadWith(ReadType).WrittenAs(WrittenType),
        Element("Language", &Self::m_Language),
        Element("Align", &Self::m_Align),
        Element("FontSize", &Self::m_FontSize),
        Element("Text", &Self::m_Text),
        Tail(),
    };
}

VQ_FORM(CVQObjectBranchText) {
    return {
        Element("ID", &Self::m_BranchID),       Element("Name", &Self::m_BranchName),
        Element("Language", &Self::m_Language), Element("Text", &Self::m_Text),
        Element("FontSize", &Self::m_FontSize), Tail(),
    };
}

VQ_FORM(CVQObjectAdvertisement) {
    return {
        Element("ID", &Self::m_AdvID),
        Element("Language", &Self::m_Language),
        // An advertisement has its text before its name.
        Element("Text", &Self::m_Text),
        Element("Name", &Self::m_AdvName),
        Tail(),
    };
}
