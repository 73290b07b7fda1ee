#pragma once

#include <vqrecords/records/items/description.h>
#include <vqrecords/records/items/extra_text.h>
#include <vqrecords/records/items/heading_foot.h>

// On the wire every text that stands on its own is a "Description" with child elements. None carries a font
// size, an alignment, the store or the flags, and an empty "Language" reads as Chinese.
namespace VQOltrin {

/// A received text of any kind; its `Type` says which of the classes below it becomes. `Index` is lost.
class VQ_API CDescription_STD : public CVQObjectDescription {
    VQ_STANDARD_FORM(CDescription_STD, CVQObjectDescription, "Description");

    VQ_TEXT(DesName);
    VQ_VALUE_BY_COPY(int, DepartmentID);
};

/// An extra text on the wire, its lines joined by "|". Reading adds lines to those already held.
///
/// Lost are the name, the item group, the piece number, gaps between indexes, empty lines at the end, lines
/// with a negative index and all but the first line of one index. A "|" inside a line reads as a break.
class VQ_API CExtraText_STD : public CVQObjectExtraText {
    VQ_STANDARD_FORM(CExtraText_STD, CVQObjectExtraText, "Description");

public:
    static CExtraText_STD* CreateInstance(const CDescription_STD& source, CVQXMLSAX* sax = nullptr) {
        return new (std::nothrow) CExtraText_STD(source, sax);
    }
    static CExtraText_STD* CreateInstance(const CDescription_STD* source, CVQXMLSAX* sax) {
        return source ? CreateInstance(*source, sax) : nullptr;
    }

    /// Appends one line for each piece of the text, numbered from 0.
    static void SplitETText(char* text, std::vector<CVQObjectETText*>* lines);
    /// Sorts the lines and replaces `*text` by their joined text, which is released with `delete[]`.
    /// When no line contributes, `*text` stays as it is.
    static void CombineETText(std::vector<CVQObjectETText*>& lines, char** text);

protected:
    CExtraText_STD(const CDescription_STD& source, CVQXMLSAX* sax);
};

/// A heading or foot text on the wire.
class VQ_API CHeadingFoot_STD : public CVQObjectHeadingFoot {
    VQ_STANDARD_FORM(CHeadingFoot_STD, CVQObjectHeadingFoot, "Description");

public:
    static CHeadingFoot_STD* CreateInstance(const CDescription_STD& source, CVQXMLSAX* sax = nullptr) {
        return new (std::nothrow) CHeadingFoot_STD(source, sax);
    }
    static CHeadingFoot_STD* CreateInstance(const CDescription_STD* source, CVQXMLSAX* sax) {
        return source ? CreateInstance(*source, sax) : nullptr;
    }

protected:
    CHeadingFoot_STD(const CDescription_STD& source, CVQXMLSAX* sax);
};

/// A branch text on the wire.
class VQ_API CBranchText_STD : public CVQObjectBranchText {
    VQ_STANDARD_FORM(CBranchText_STD, CVQObjectBranchText, "Description");

public:
    static CBranchText_STD* CreateInstance(const CDescription_STD& source, CVQXMLSAX* sax = nullptr) {
        return new (std::nothrow) CBranchText_STD(source, sax);
    }
    static CBranchText_STD* CreateInstance(const CDescription_STD* source, CVQXMLSAX* sax) {
        return source ? CreateInstance(*source, sax) : nullptr;
    }

protected:
    CBranchText_STD(const CDescription_STD& source, CVQXMLSAX* sax);
};

} // namespace VQOltrin
