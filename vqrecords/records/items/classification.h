#pragma once

#include <vqrecords/core/record.h>

// The records that group and classify items. Items refer to them by number.

/// A group of items with the same tax rules and traceability.
class VQ_API CVQObjectItemGroup : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectItemGroup, "ItemGroup", EDataType::ItemGroup);

    VQ_VALUE(int, ItemGroupID);
    VQ_VALUE(int, DepartmentID);
    VQ_TEXT(ItemGroupName);
    VQ_NUMBER_LIST(TaxRuleIDs);
    /// Stored files spell it this way, here and in a department.
    VQ_VALUE(bool, TraceablityFlag);
    VQ_TEXT(TraceInfoID);
};

/// The national article code of an item.
class VQ_API CVQObjectItemNationalCode : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectItemNationalCode, "ItemNationalCode", EDataType::ItemNationalCode);

    VQ_VALUE(int, PluNo);
    VQ_VALUE(int, DepartmentID);
    VQ_TEXT(ItemNationalCode);
    VQ_VALUE(int, ItemGroupID);
};

/// A named kind of goods. An item can be in several.
class VQ_API CVQObjectCategory : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectCategory, "Category", EDataType::Category);

    VQ_VALUE(int, CategoryID);
    VQ_TEXT(CategoryName);
};

/// A counter or section of a store.
class VQ_API CVQObjectDepartment : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectDepartment, "Department", EDataType::Department);

    VQ_VALUE(int, DeptID);
    VQ_TEXT(DeptName);
    VQ_VALUE(bool, TraceablityFlag);
    VQ_TEXT(TraceInfoID);
};
