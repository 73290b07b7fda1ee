#include <vqrecords/records/items/item_label.h>

#include <vqrecords/core/internal/date_offset.h>
#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace {

bool ReadOffset(CVQObjectPluDate& date, const char* text, Reading& in) {
    if (!text)
        return true;
    if (!FitsUnit(text, date.UnitOfOffset())) {
        in.ReportUnrealized(ELogLevel::Error, text);
        return false;
    }
    date.Value(text);
    return true;
}

} // namespace

VQ_FORM(CVQObjectPluDate) {
    return {
        Attribute("Type", &Self::m_Type),
        Attribute("UnitOfOffset", &Self::m_UnitOfOffset),
        Attribute("PrintFormat", &Self::m_PrintFormat),
        Attribute("PrintEnabled", &Self::m_PrintEnabled),
        OwnText(&Self::m_Value).LoggedAs("Value").ReadWith(ReadOffset),
    };
}

VQ_FORM(CVQObjectPluLabelFormatID) {
    return {
        Attribute("Index", &Self::m_Index),
        OwnText(&Self::m_LabelFormatID),
    };
}

EnumTexts TextsOf(EImageType) {
    using E = EImageType;
    static constexpr EnumText texts[] = {
        {E::Item, "Item"},
    };
    return texts;
}

VQ_FORM(CVQObjectPluImage) {
    return {
        Attribute("Type", &Self::m_Type),
        Attribute("Index", &Self::m_Index),
        OwnText(&Self::m_ImageID),
    };
}
