#include <vqrecords/standard/barcode_match_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace VQOltrin {

VQ_FORM(CBarcodeMatch_STD) {
    return {
        Element("ID", &Self::m_BarcodeMatchID),
        Element("BarcodeID", &Self::m_BarcodeID),
        Element("Context", &Self::m_Context).ErrorTextFromParser(),
        Element("BookMode", &Self::m_BookMode).ErrorTextFromParser(),
        Element("VendorKey", &Self::m_Vendorkey).ErrorTextFromParser(),
    };
}

} // namespace VQOltrin
