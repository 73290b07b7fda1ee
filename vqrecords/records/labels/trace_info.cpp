#include <vqrecords/records/labels/trace_info.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

EnumTexts TextsOf(ETraceInfoControlData) {
    using E = ETraceInfoControlData;
    static constexpr EnumText texts[] = {
        {E::Disabled, "Disabled"},
        {E::Log, "Log"},
        {E::Warn, "Warn"},
        {E::Deny, "Deny"},
    };
    return texts;
}

bool ParseTraceInfoControlData(const char* text, CNullable<ETraceInfoControlData>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectTraceInfoControlData) {
    return {
        Element("ControlType", &Self::m_ControlType), Element("TotalAmount", &Self::m_TotalAmount),
        Element("UsedAmount", &Self::m_UsedAmount),   Element("Limit", &Self::m_Limit),
        Element("FirstDate", &Self::m_FirstDate),     Element("LastDate", &Self::m_LastDate),
    };
}

VQ_FORM(CVQObjectTraceInfoDescription) {
    return {
        Attribute("Index", &Self::m_Index),
        Attribute("Header", &Self::m_Header).EvenWhenNull(),
        // A language without a text is still handed over, empty.
        Attribute("Language", &Self::m_Language).InvalidWrittenEmpty(),
        OwnText(&Self::m_Text),
    };
}

VQ_FORM(CVQObjectPublicTraceInfo) {
    return {
        Element("TraceNo", &Self::m_TraceNo),
        Element("CreationDate", &Self::m_CreationDate),
        Element("TraceText", &Self::m_TraceText),
        Element("ExpiredDate", &Self::m_ExpiredDate),
        Repeated(&Self::m_Descriptions),
        Nested(&Self::m_ControlData),
        Tail(),
    };
}

VQ_FORM(CVQObjectPrivateTraceInfo) {
    return {
        Element("ID", &Self::m_TraceID),
        Element("PLU", &Self::m_PluNo),
        Element("DepartmentID", &Self::m_DepartmentID),
        Element("ItemGroupID", &Self::m_ItemGroupID),
        Element("TraceNo", &Self::m_TraceNo),
        Element("CreationDate", &Self::m_CreationDate),
        Element("TraceText", &Self::m_TraceText),
        Element("ExpiredDate", &Self::m_ExpiredDate),
        Repeated(&Self::m_Descriptions),
        Nested(&Self::m_ControlData),
        StoreTail(),
        // Stored files have these two in the middle of the tail.
        Element("DepartmentIDs", &Self::m_DepartmentIDs),
        Element("ItemGroupIDs", &Self::m_ItemGroupIDs),
        FlagTail(),
    };
}

VQ_FORM(CVQObjectTraceDescription) {
    return {
        Element("TraceInfoTraceText", &Self::m_TraceInfoTraceText),
        Element("TraceInfoDescription", &Self::m_TraceInfoDescription),
        Tail(),
    };
}
