#include <vqrecords/records/items/extra_text.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectETText) {
    return {
        Attribute("Index", &Self::m_Index),
        Attribute("FontSize", &Self::m_FontSize),
        OwnText(&Self::m_Text),
    };
}

namespace {

// A host may sort a list that holds null entries: they count as lines without an index.
int IndexOf(const CVQObjectETText* line) {
    return line ? line->Index().GetValueOrDefault() : 0;
}

} // namespace

bool ETCompLess::operator()(const CVQObjectETText* a, const CVQObjectETText* b) const {
    return IndexOf(a) < IndexOf(b);
}

bool ETCompGreater::operator()(const CVQObjectETText* a, const CVQObjectETText* b) const {
    return ETCompLess()(b, a);
}

void SortETTexts(std::vector<CVQObjectETText*>::iterator first,
                 std::vector<CVQObjectETText*>::iterator last) {
    std::vector<CVQObjectETText*> lines(first, last);
    SortRecords(lines, ETCompLess());
    std::copy(lines.begin(), lines.end(), first);
}

VQ_FORM(CVQObjectExtraText) {
    return {
        Element("ID", &Self::m_ETID),
        Element("DepartmentID", &Self::m_DepartmentID),
        Element("ItemGroupID", &Self::m_ItemGroupID),
        Element("Language", &Self::m_Language),
        Element("Name", &Self::m_ETName),
        // The wrapper in any case, its lines only as spelled.
        Wrapper("ETTexts", RepeatedInOrder(&Self::m_ETTexts, ETCompLess()).MatchCase()),
        // Unlike most records, an extra text has its flags before its store.
        FlagTail(),
        StoreTail(),
    };
}
