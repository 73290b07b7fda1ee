#include <vqrecords/records/labels/barcode_match.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

EnumTexts TextsOf(EBarcodeMatchContextType) {
    using E = EBarcodeMatchContextType;
    static constexpr EnumText texts[] = {
        {E::Booking, "Booking"},
        {E::MemberShip, "MemberShip"},
        {E::Reopen, "Reopen"},
    };
    return texts;
}

bool ParseBarcodeMatchContextType(const char* text, CNullable<EBarcodeMatchContextType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EBarcodeMatchBookMode) {
    using E = EBarcodeMatchBookMode;
    static constexpr EnumText texts[] = {
        {E::Auto, "Auto"},
        {E::Manual, "Manual"},
    };
    return texts;
}

bool ParseBarcodeMatchBookMode(const char* text, CNullable<EBarcodeMatchBookMode>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EBarcodeMatchVKey) {
    using E = EBarcodeMatchVKey;
    static constexpr EnumText texts[] = {
        {E::CurrentVendor, "Current Vendor", TextRule::ParseOnly},
        {E::V1, "V1"},
        {E::V2, "V2"},
        {E::V3, "V3"},
        {E::V4, "V4"},
    };
    return texts;
}

bool StringToBarcodeMatchVKey(const char* text, EBarcodeMatchVKey& value) {
    return StringToEnum(text, value);
}

bool ParseBarcodeMatchVKey(const char* text, CNullable<EBarcodeMatchVKey>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectBarcodeMatch) {
    return {
        Element("BarcodeMatchID", &Self::m_BarcodeMatchID),
        Element("BarcodeID", &Self::m_BarcodeID),
        // Unlike other records, a match rule refuses a text it does not know.
        Element("Context", &Self::m_Context).UnknownStops(),
        Element("BookMode", &Self::m_BookMode).UnknownStops(),
        Element("VendorKey", &Self::m_Vendorkey).UnknownStops(),
        Tail(),
    };
}
