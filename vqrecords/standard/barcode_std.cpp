#include <vqrecords/standard/barcode_std.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/standard/internal/shift_markers.h>

using namespace vq;

namespace VQOltrin {
namespace {

// The wire has no names for four symbologies, and sends their nearest relatives.
CNullable<EBarcodeSymbologyType> WireSymbology(const CVQObjectBarcode& barcode) {
    using E = EBarcodeSymbologyType;
    const CNullable<E> symbology = barcode.Symbology();
    switch (symbology.GetValueOrDefault()) {
    case E::Code25N:
    case E::Code25W:
        return E::Interleaved2Of5;
    case E::EAN128:
        return E::Code128;
    case E::EAN13Plus5:
        return E::EAN13;
    default:
        return symbology;
    }
}

// An unknown symbology logs the error text itself, which spells the attribute as the document does.
bool ReadSymbology(CVQObjectBarcode& barcode, const char* text, Reading& in) {
    if (!text)
        return true;
    CNullable<EBarcodeSymbologyType> symbology;
    if (!ParseBarcodeSymbologyType(text, symbology)) {
        const std::string message = in.Name() + (" in " + in.Tag()) + " can not be gained, content = " + text;
        in.SetErrorText(message);
        in.Log(ELogLevel::Warning, message);
    }
    barcode.Symbology(symbology);
    return true;
}

bool ReadDefinition(CVQObjectBarcode& barcode, const char* text, Reading&) {
    if (text)
        TakeMarkedDefinition(barcode, text);
    return true;
}

void WriteDefinition(const CVQObjectBarcode& barcode, Writing& out) {
    if (barcode.Definition())
        out.Put(DefinitionWithMarkers(barcode));
}

} // namespace

VQ_FORM(CBarcode_STD) {
    return {
        Attribute("Symbology").ReadOnly().ReadWith(ReadSymbology).ErrorTextComposed(),
        Attribute("Symbology").WriteOnly().WrittenAs(WireSymbology).InvalidWrittenEmpty(),
        Attribute("Style", &Self::m_Style).ReadOnly(),
        Element("ID", &Self::m_BarcodeID),
        Element("Description", &Self::m_Description),
        Element("Definition").ReadWith(ReadDefinition).WriteWith(WriteDefinition),
    };
}

} // namespace VQOltrin
