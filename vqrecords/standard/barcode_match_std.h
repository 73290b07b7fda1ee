#pragma once

#include <vqrecords/records/labels/barcode_match.h>

namespace VQOltrin {

/// A barcode match on the wire, without the store and the flags of a data record. Unlike in a data file, an
/// unknown enumeration text does not stop the read.
class VQ_API CBarcodeMatch_STD : public CVQObjectBarcodeMatch {
    VQ_STANDARD_FORM(CBarcodeMatch_STD, CVQObjectBarcodeMatch, CVQObjectBarcodeMatch::s_NodeTag);
};

} // namespace VQOltrin
