#pragma once

#include <vqrecords/records/labels/label_format.h>
#include <vqrecords/standard/data_action.h>

namespace VQOltrin {

/// A label layout on the wire: its number alone, whatever `Format` says. `DataFile`, the store and the flags
/// do not travel.
class VQ_API CLabelFormat_STD : public CVQObjectLabelFormat {
    VQ_STANDARD_FORM_WITH_FORMAT(CLabelFormat_STD, CVQObjectLabelFormat, "Label");
};

} // namespace VQOltrin
