#pragma once

#include <vqrecords/records/labels/barcode.h>

namespace VQOltrin {

/// A barcode definition on the wire, with its shifts as markers in the definition text ("AAAAA>2BBBBB<1").
///
/// What the wire loses:
/// - the parity, the barcode elements and the common tail; the style is read but never written;
/// - Code25N and Code25W come back as Interleaved2Of5, EAN-128 as Code128, and EAN13+5 as EAN13;
/// - a shift of 0, one whose letter the definition lacks, and every shift of a definition that holds "$D";
/// - a digit right after a marker, which is read as part of the shift;
/// - whatever the weight and count markers together have beyond 19 characters.
class VQ_API CBarcode_STD : public CVQObjectBarcode {
    VQ_STANDARD_FORM(CBarcode_STD, CVQObjectBarcode, CVQObjectBarcode::s_NodeTag);
};

} // namespace VQOltrin
