#include <vqrecords/records/sales/registration_parts.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/records/sales/internal/price_flag.h>

using namespace vq;

EnumTexts TextsOf(ETicketTareType) {
    using E = ETicketTareType;
    static constexpr EnumText texts[] = {
        {E::NoTare, "NoTare"},
        {E::PlatterTare, "PlatterTare"},
        {E::ManualTare, "ManualTare"},
        {E::PresetTare, "PresetTare"},
    };
    return texts;
}

bool ParseTicketTareType(const char* text, CNullable<ETicketTareType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectRegistrationPLU) {
    return {
        Attribute("UnitOfMeasureCode", &Self::m_UnitOfMeasureCode),
        Attribute("UnitDes", &Self::m_UnitDes),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectRegistrationWeight) {
    return {
        Attribute("UnitOfMeasureCode", &Self::m_UnitOfMeasureCode).UnknownStops(),
        Attribute("UnitDes", &Self::m_UnitDes),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectRegistrationOriginalWeight) {
    return {
        Attribute("UnitOfMeasureCode", &Self::m_UnitOfMeasureCode),
        Attribute("UnitDes", &Self::m_UnitDes),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectRegistrationPrice) {
    return {
        Attribute("UnitPrice", &Self::m_UnitPrice),
        Attribute("BasePrice", &Self::m_BasePrice),
        Attribute("ValueTypeName", &Self::m_ValueTypeName),
        PriceFlag("PriceOverWriteFlag", &Self::m_PriceOverWriteFlag),
        PriceFlag("DiscountFlag", &Self::m_DiscountFlag),
        PriceFlag("MarkUpFlag", &Self::m_MarkUpFlag),
        Attribute("UnitOfMeasureCode", &Self::m_UnitOfMeasureCode),
        Attribute("UnitDes", &Self::m_UnitDes),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectRegistrationTare) {
    return {
        Attribute("Type", &Self::m_Type),
        Attribute("UnitOfMeasureCode", &Self::m_UnitOfMeasureCode),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectRegistrationVAT) {
    return {
        Attribute("VATID", &Self::m_VATID),
        Attribute("Percent", &Self::m_Percent),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectRegistrationLabelFormatID) {
    return {
        Attribute("Index", &Self::m_Index),
        OwnText(&Self::m_LabelFormatID),
    };
}

VQ_FORM(CVQObjectRegistrationDateOffset) {
    return {
        Attribute("Type", &Self::m_Type),
        Attribute("UnitOfOffset", &Self::m_UnitOfOffset),
        Attribute("IsPrintEnabled", &Self::m_PrintEnabled),
        OwnText(&Self::m_Value),
    };
}
