#pragma once

#include <vqrecords/core/record.h>
#include <vqrecords/records/items/description.h>

/// One line of an extra text.
class VQ_API CVQObjectETText : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectETText, "ETText");

    VQ_TEXT(Text);
    VQ_VALUE(int, Index);
    VQ_VALUE(int, FontSize);
};

/// Orders lines by rising `Index`, a null one counting as 0.
struct VQ_API ETCompLess {
    bool operator()(const CVQObjectETText* a, const CVQObjectETText* b) const;
};

/// The reverse of `ETCompLess`.
struct VQ_API ETCompGreater {
    bool operator()(const CVQObjectETText* a, const CVQObjectETText* b) const;
};

/// Sorts with `ETCompLess`. Lines of one index keep their order, and null entries go last.
VQ_API void SortETTexts(std::vector<CVQObjectETText*>::iterator first,
                        std::vector<CVQObjectETText*>::iterator last);

/// A numbered block of lines for a label, such as cooking advice.
class VQ_API CVQObjectExtraText : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectExtraText, "ExtraText", EDataType::ExtraText);

    /// Held and copied, but not part of the XML.
    VQ_VALUE(EDescriptionType, Type) = EDescriptionType::ExtraText;
    VQ_VALUE(int, ETID);
    VQ_VALUE(int, DepartmentID);
    VQ_VALUE(ELanguage, Language);
    VQ_TEXT(ETName);
    /// Written by rising `Index`. An extra text that writes itself keeps them in that order.
    VQ_LIST(CVQObjectETText, ETTexts);
    /// Held and copied, but not part of the XML.
    VQ_VALUE_BY_COPY(int, PieceNo);
    VQ_VALUE(int, ItemGroupID);
};
