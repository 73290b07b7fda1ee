#include <vqrecords/records/items/tare.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

EnumTexts TextsOf(EUnitOfMeasureTare) {
    using E = EUnitOfMeasureTare;
    static constexpr EnumText texts[] = {
        {E::KGM, "KGM"},
        {E::GRM, "GRM"},
        {E::LBR, "LBR"},
        {E::PCT, "PCT"},
    };
    return texts;
}

bool ParseUnitOfMeasureTare(const char* text, CNullable<EUnitOfMeasureTare>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectTareWeight) {
    return {
        Attribute("Index", &Self::m_Index).AtAnyDepth(),
        Attribute("Name", &Self::m_TareName).AtAnyDepth(),
        Attribute("UnitOfMeasureCode", &Self::m_UnitOfMeasureCode).AtAnyDepth(),
        OwnText(&Self::m_Weight),
    };
}

VQ_FORM(CVQObjectTare) {
    return {
        Element("ID", &Self::m_TareID).MatchCase(),
        Nested(&Self::m_TareWeight),
        Tail(),
    };
}

VQ_FORM(CVQObjectPluTareID) {
    return {
        OwnText(&Self::m_TareID),
    };
}

VQ_FORM(CVQObjectPluTares) {
    return {
        Repeated(&Self::m_TareWeights),
        Repeated(&Self::m_TareIDs),
    };
}

CNullable<bool> CVQObjectPluTares::IsEmpty() const {
    return TareIDs()->empty() && TareWeights()->empty();
}
