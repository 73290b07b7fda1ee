#pragma once

#include <vqrecords/core/record.h>

/// The kind of bars or matrix that a barcode is printed in.
enum class EBarcodeSymbologyType : int {
    EAN8 = 0,
    EAN13 = 1,
    Code25N = 2,
    Code25W = 3,
    EAN128 = 4,
    EAN13Plus5 = 5,
    UPCA = 6,
    EAN14 = 7,
    Code14 = 8,
    Code20 = 9,
    Code128 = 10,
    UPCE = 11,
    ITF14 = 12,
    Interleaved2Of5 = 13,
    Code39 = 14,
    Code93 = 15,
    PDF417 = 16,
    MicroPDF417 = 17,
    MaxiCode = 18,
    QRCode = 19,
    GM = 20,
    GS1DataBarOmnidirectional = 21,
    GS1DataBarStackedOmnidirectional = 22,
    GS1DataBarExpanded = 23,
    GS1DataBarExpandedStacked = 24,
};
vq::EnumTexts TextsOf(EBarcodeSymbologyType);
VQ_API bool BarcodeSymbologyTypeToString(EBarcodeSymbologyType value, char*& text);
VQ_API bool StringToBarcodeSymbologyType(const char* text, EBarcodeSymbologyType& value);
VQ_API bool ParseBarcodeSymbologyType(const char* text, CNullable<EBarcodeSymbologyType>& value);

/// The parity of a barcode.
enum class EBarcodeParity : int { Normal = 0, Reverse = 1, None = 2 };
vq::EnumTexts TextsOf(EBarcodeParity);
VQ_API bool ParseBarcodeParity(const char* text, CNullable<EBarcodeParity>& value);

/// The piece of data that a checksum belongs to.
enum class EDataElement : int {
    LOT = 0,
    WTG = 1,
    PKD = 2,
    PR1 = 3,
    PR2 = 4,
    PLU = 5,
    UAN = 6,
    OPR = 7,
    CNT = 8,
};
vq::EnumTexts TextsOf(EDataElement);
VQ_API bool DataElementToString(EDataElement value, char*& text);
VQ_API bool StringToDataElement(const char* text, EDataElement& value);
VQ_API bool ParseDataElement(const char* text, CNullable<EDataElement>& value);

/// One piece of data in a barcode, with its place and padding.
class VQ_API CVQObjectBarcodeDataElement : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectBarcodeDataElement, "DataElement");

    VQ_VALUE(int, Shift);
    VQ_VALUE(int, Sequence);
    VQ_TEXT(Prefix);
    VQ_TEXT(Suffix);
    VQ_TEXT(FillChar);
    VQ_TEXT(Justification);
    VQ_VALUE(int, StartPosition);
    VQ_VALUE(int, Length);
    /// Read, copied and written, but out of a host's reach.
    vq::OwnedText m_DataSource;
};

/// Where a check digit stands in a barcode, and what it covers.
class VQ_API CVQObjectBarcodeChecksumElement : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectBarcodeChecksumElement, "ChecksumElement");

    VQ_VALUE(EDataElement, DataElement);
    VQ_VALUE(int, Position);
    VQ_VALUE(int, StartPosition);
    VQ_VALUE(int, Length);
};

/// The section of a barcode under one application identifier.
class VQ_API CVQObjectBarcodeElement : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectBarcodeElement, "BarcodeElement");

    VQ_TEXT(ApplicationID);
    VQ_VALUE(int, Sequence);
    VQ_LIST(CVQObjectBarcodeDataElement, DataElement);
    VQ_CHILD(CVQObjectBarcodeChecksumElement, ChecksumElement);
};

/// The layout of a barcode that a scale prints or scans. Items and match rules refer to it by number.
class VQ_API CVQObjectBarcode : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectBarcode, "Barcode", EDataType::Barcode);

    VQ_VALUE(EBarcodeSymbologyType, Symbology);
    VQ_TEXT(Style);
    VQ_VALUE(int, BarcodeID);
    VQ_TEXT(Description);
    VQ_TEXT(Definition);
    VQ_VALUE(EBarcodeParity, Parity);
    VQ_VALUE(int, ItemNoShift);
    VQ_VALUE(int, TotalShift);
    VQ_VALUE(int, WeightShift);
    VQ_VALUE(int, CountShift);
    VQ_VALUE(int, PriceShift);
    VQ_LIST(CVQObjectBarcodeElement, BarcodeElements);
};
