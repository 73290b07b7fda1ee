#pragma once

#include <vqrecords/records/labels/barcode.h>

#include <string>
#include <string_view>

// On the wire a barcode's shifts are markers in its definition, each after a run of the letter it belongs to:
// A item number, B total, M price, and Q weight ("N") and count ("Q"). So "AAAA>2QQQ<N1" shifts the item
// number by 2 and the weight by -1. A definition that holds "$D", in either case, has no markers.
namespace vq {

/// The barcode's definition with the markers of its shifts.
std::string DefinitionWithMarkers(const CVQObjectBarcode& barcode);

/// Sets the definition to `text` without its markers, and the shifts that they name. Other shifts stay.
void TakeMarkedDefinition(CVQObjectBarcode& barcode, std::string_view text);

} // namespace vq
