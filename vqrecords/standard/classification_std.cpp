#include <vqrecords/standard/classification_std.h>

#include <vqrecords/standard/internal/list_wrapper.h>

using namespace vq;

namespace VQOltrin {

VQ_FORM(CItemGroup_STD) {
    return {
        Element("ID", &Self::m_ItemGroupID),
        Element("DepartmentID", &Self::m_DepartmentID),
        Element("Name", &Self::m_ItemGroupName),
        ListWrapper("TaxRuleIDs", Repeated("TaxRuleID", &Self::m_TaxRuleIDs)),
        Element("TraceMandatory", &Self::m_TraceablityFlag),
        Element("TraceInfoID", &Self::m_TraceInfoID),
    };
}

VQ_FORM(CCategory_STD) {
    return {
        Element("ID", &Self::m_CategoryID),
        Element("Name", &Self::m_CategoryName),
    };
}

VQ_FORM(CDepartment_STD) {
    return {
        Element("ID", &Self::m_DeptID),
        Element("Name", &Self::m_DeptName),
        Element("TraceMandatory", &Self::m_TraceablityFlag),
        Element("TraceInfoID", &Self::m_TraceInfoID),
    };
}

} // namespace VQOltrin
