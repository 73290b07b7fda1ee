#pragma once

#include <vqrecords/records/items/classification.h>

// Item groups, categories and departments on the wire. None carries the store or the flags of a data
// record, and "TraceMandatory" stands for the native "TraceablityFlag".
namespace VQOltrin {

/// An item group on the wire.
class VQ_API CItemGroup_STD : public CVQObjectItemGroup {
    VQ_STANDARD_FORM(CItemGroup_STD, CVQObjectItemGroup, CVQObjectItemGroup::s_NodeTag);
};

/// A category on the wire.
class VQ_API CCategory_STD : public CVQObjectCategory {
    VQ_STANDARD_FORM(CCategory_STD, CVQObjectCategory, CVQObjectCategory::s_NodeTag);
};

/// A department on the wire.
class VQ_API CDepartment_STD : public CVQObjectDepartment {
    VQ_STANDARD_FORM(CDepartment_STD, CVQObjectDepartment, CVQObjectDepartment::s_NodeTag);
};

} // namespace VQOltrin
