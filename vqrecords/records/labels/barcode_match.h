#pragma once

#include <vqrecords/core/record.h>

/// What the scale is doing when a barcode is scanned.
enum class EBarcodeMatchContextType : int { Booking = 0, MemberShip = 1, Reopen = 2 };
vq::EnumTexts TextsOf(EBarcodeMatchContextType);
VQ_API bool ParseBarcodeMatchContextType(const char* text, CNullable<EBarcodeMatchContextType>& value);

/// Whether a scanned barcode is booked at once or by hand.
enum class EBarcodeMatchBookMode : int { Auto = 0, Manual = 1 };
vq::EnumTexts TextsOf(EBarcodeMatchBookMode);
VQ_API bool ParseBarcodeMatchBookMode(const char* text, CNullable<EBarcodeMatchBookMode>& value);

/// The vendor that a scanned barcode is booked to.
enum class EBarcodeMatchVKey : int { CurrentVendor = 0, V1 = 1, V2 = 2, V3 = 3, V4 = 4 };
vq::EnumTexts TextsOf(EBarcodeMatchVKey);
VQ_API bool StringToBarcodeMatchVKey(const char* text, EBarcodeMatchVKey& value);
VQ_API bool ParseBarcodeMatchVKey(const char* text, CNullable<EBarcodeMatchVKey>& value);

/// Ties a barcode definition to the situation in which a scale uses it.
class VQ_API CVQObjectBarcodeMatch : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectBarcodeMatch, "BarcodeMatch", EDataType::BarcodeMatch);

    VQ_VALUE_BY_COPY(int, BarcodeMatchID);
    VQ_VALUE_BY_COPY(EBarcodeMatchContextType, Context);
    VQ_VALUE_BY_COPY(int, BarcodeID);
    VQ_VALUE_BY_COPY(EBarcodeMatchBookMode, BookMode);
    VQ_VALUE_BY_COPY(EBarcodeMatchVKey, Vendorkey);
};
