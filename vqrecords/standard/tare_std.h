#pragma once

#include <vqrecords/records/items/tare.h>

namespace VQOltrin {

/// A numbered tare on the wire. `DepartmentID`, the store and the flags do not travel; a weight without a
/// unit reads as kilograms.
class VQ_API CTare_STD : public CVQObjectTare {
    VQ_STANDARD_FORM(CTare_STD, CVQObjectTare, CVQObjectTare::s_NodeTag);
};

} // namespace VQOltrin
