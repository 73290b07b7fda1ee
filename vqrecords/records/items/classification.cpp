#include <vqrecords/records/items/classification.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectItemGroup) {
    return {
        Element("ID", &Self::m_ItemGroupID),
        Element("DepartmentID", &Self::m_DepartmentID),
        Element("Name", &Self::m_ItemGroupName),
        Wrapper("TaxRuleIDs", Repeated("TaxRuleID", &Self::m_TaxRuleIDs)),
        Element("TraceablityFlag", &Self::m_TraceablityFlag),
        Element("TraceInfoID", &Self::m_TraceInfoID),
        Tail(),
    };
}

VQ_FORM(CVQObjectItemNationalCode) {
    return {
        Element("PLU", &Self::m_PluNo),
        Element("DepartmentID", &Self::m_DepartmentID),
        Element("ItemGroupID", &Self::m_ItemGroupID),
        // A child named like the record itself.
        Element("ItemNationalCode", &Self::m_ItemNationalCode),
        Tail(),
    };
}

VQ_FORM(CVQObjectCategory) {
    return {
        Element("ID", &Self::m_CategoryID),
        Element("Name", &Self::m_CategoryName),
        Tail(),
    };
}

VQ_FORM(CVQObjectDepartment) {
    // Unlike the other groupings, a department takes its own names only as they are spelled; its tail in any
    // case.
    return {
        Element("ID", &Self::m_DeptID).MatchCase(),
        Element("Name", &Self::m_DeptName).MatchCase(),
        Element("TraceablityFlag", &Self::m_TraceablityFlag).MatchCase(),
        Element("TraceInfoID", &Self::m_TraceInfoID).MatchCase(),
        Tail(),
    };
}
