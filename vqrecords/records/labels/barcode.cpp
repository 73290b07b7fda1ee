#include <vqrecords/records/labels/barcode.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

EnumTexts TextsOf(EBarcodeSymbologyType) {
    using E = EBarcodeSymbologyType;
    static constexpr EnumText texts[] = {
        {E::EAN8, "EAN8", TextRule::ParseOnly},
        {E::EAN13, "EAN13"},
        {E::Code25N, "Code25N"},
        {E::Code25W, "Code25W"},
        {E::EAN128, "EAN-128"},
        {E::EAN13Plus5, "EAN13+5"},
        {E::UPCA, "UPC-A"},
        {E::EAN14, "EAN14"},
        {E::Code14, "Code14"},
        {E::Code20, "Code20"},
        {E::Code128, "Code128"},
        {E::UPCE, "UPC-E"},
        {E::ITF14, "ITF14"},
        {E::Interleaved2Of5, "Interleaved2Of5"},
        {E::Code39, "Code39"},
        {E::Code93, "Code93"},
        {E::PDF417, "PDF417"},
        {E::MicroPDF417, "MicroPDF417"},
        {E::MaxiCode, "MaxiCode"},
        {E::QRCode, "QRCode"},
        {E::GM, "GM"},
        {E::GS1DataBarOmnidirectional, "GS1DataBarOmnidirectional"},
        {E::GS1DataBarStackedOmnidirectional, "GS1DataBarStackedOmnidirectional"},
        {E::GS1DataBarExpanded, "GS1DataBarExpanded"},
        {E::GS1DataBarExpandedStacked, "GS1DataBarExpandedStacked"},
    };
    return texts;
}

bool BarcodeSymbologyTypeToString(EBarcodeSymbologyType value, char*& text) {
    return EnumToString(value, text);
}

bool StringToBarcodeSymbologyType(const char* text, EBarcodeSymbologyType& value) {
    return StringToEnum(text, value);
}

bool ParseBarcodeSymbologyType(const char* text, CNullable<EBarcodeSymbologyType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EBarcodeParity) {
    using E = EBarcodeParity;
    static constexpr EnumText texts[] = {
        {E::Normal, "Normal"},
        {E::Reverse, "Reverse"},
        {E::None, "None"},
    };
    return texts;
}

bool ParseBarcodeParity(const char* text, CNullable<EBarcodeParity>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EDataElement) {
    using E = EDataElement;
    static constexpr EnumText texts[] = {
        {E::LOT, "LOT", TextRule::ParseOnly},
        {E::WTG, "WTG"},
        {E::PKD, "PKD"},
        {E::PR1, "PR1"},
        {E::PR2, "PR2"},
        {E::PLU, "PLU"},
        {E::UAN, "UAN"},
        {E::OPR, "OPR"},
        {E::CNT, "CNT"},
    };
    return texts;
}

bool DataElementToString(EDataElement value, char*& text) {
    return EnumToString(value, text);
}

bool StringToDataElement(const char* text, EDataElement& value) {
    return StringToEnum(text, value);
}

bool ParseDataElement(const char* text, CNullable<EDataElement>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectBarcodeDataElement) {
    return {
        Attribute("Shift", &Self::m_Shift),
        Attribute("Sequence", &Self::m_Sequence),
        Attribute("Prefix", &Self::m_Prefix),
        Attribute("Suffix", &Self::m_Suffix),
        Attribute("FillChar", &Self::m_FillChar),
        Attribute("Justification", &Self::m_Justification),
        Attribute("StartPosition", &Self::m_StartPosition),
        Attribute("Length", &Self::m_Length),
        Element("DataSource", &Self::m_DataSource),
    };
}

VQ_FORM(CVQObjectBarcodeChecksumElement) {
    return {
        Attribute("DataElement", &Self::m_DataElement).InvalidWrittenEmpty(),
        Attribute("Position", &Self::m_Position),
        Attribute("StartPosition", &Self::m_StartPosition),
        Attribute("Length", &Self::m_Length),
    };
}

VQ_FORM(CVQObjectBarcodeElement) {
    return {
        Attribute("ApplicationID", &Self::m_ApplicationID),
        Attribute("Sequence", &Self::m_Sequence),
        // Not emptied when the element starts: a barcode reads only new barcode elements.
        Repeated(&Self::m_DataElement).Accumulates(),
        Nested(&Self::m_ChecksumElement),
    };
}

namespace {

// An unknown symbology is not logged, and the error text spells the attribute as the document does.
bool ReadSymbology(CVQObjectBarcode& barcode, const char* text, Reading& in) {
    if (!text)
        return true;
    CNullable<EBarcodeSymbologyType> symbology;
    if (!ParseBarcodeSymbologyType(text, symbology))
        in.SetErrorText(in.Name() + (" in " + in.Tag()) + " can not be gained, content = " + text);
    barcode.Symbology(symbology);
    return true;
}

} // namespace

VQ_FORM(CVQObjectBarcode) {
    return {
        Attribute("Symbology", &Self::m_Symbology).ReadWith(ReadSymbology),
        Attribute("Style", &Self::m_Style),
        Element("ID", &Self::m_BarcodeID),
        Element("Description", &Self::m_Description),
        Element("Definition", &Self::m_Definition),
        // Unlike the symbology, a parity without a text is still written, empty.
        Element("Parity", &Self::m_Parity).InvalidWrittenEmpty(),
        Element("ItemNoShift", &Self::m_ItemNoShift),
        Element("TotalShift", &Self::m_TotalShift),
        Element("WeightShift", &Self::m_WeightShift),
        Element("CountShift", &Self::m_CountShift),
        Element("PriceShift", &Self::m_PriceShift),
        // The wrapper in any case, its elements only as spelled.
        Wrapper("BarcodeElements", Repeated(&Self::m_BarcodeElements).MatchCase()),
        Tail(),
    };
}
