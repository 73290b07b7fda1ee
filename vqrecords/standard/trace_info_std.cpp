#include <vqrecords/standard/trace_info_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace VQOltrin {
namespace {

const char* HeaderOrRemark(const CVQObjectTraceInfoDescription& line) {
    return line.Header() ? line.Header() : "Remark";
}

template <class Batch>
Row Fields(OwnedList<CVQObjectTraceInfoDescription> Batch::*lines) {
    return Wrapper("Fields", {Attribute("Action").Always("Create"), Repeated<CTraceInfo_Field_STD>(lines)});
}

} // namespace

VQ_FORM(CTraceInfo_Field_STD) {
    return {
        Attribute("Index", &Self::m_Index),
        Attribute("Header", &Self::m_Header).WrittenAs(HeaderOrRemark),
        Attribute("Language", &Self::m_Language).InvalidWrittenEmpty().ErrorTextFromParser(),
        OwnText(&Self::m_Text),
    };
}

VQ_FORM(CPrivateTraceInfo_STD) {
    return {
        Element("ID", &Self::m_TraceID),
        Element("Type", &Self::m_TraceType).Always("Private"),
        Element("ShortCode", &Self::m_TraceNo),
        Element("LotNumber", &Self::m_TraceText),
        Element("CreationDate", &Self::m_CreationDate),
        Fields(&Self::m_Descriptions),
        Nested(&Self::m_ControlData),
    };
}

VQ_FORM(CPublicTraceInfo_STD) {
    return {
        Element("ID").Always(kWireID),
        Element("Type").Always(kWireType),
        Element("ShortCode", &Self::m_TraceNo).MatchCase().EvenWhenNull(),
        Element("LotNumber", &Self::m_TraceText).MatchCase(),
        Element("CreationDate", &Self::m_CreationDate).MatchCase(),
        Fields(&Self::m_Descriptions),
        Nested(&Self::m_ControlData),
    };
}

CPublicTraceInfo_STD::CPublicTraceInfo_STD(const CPrivateTraceInfo_STD& source, CVQXMLSAX* sax)
    : CPublicTraceInfo_STD(sax) {
    TraceNo(source.TraceNo());
    CreationDate(source.CreationDate());
    TraceText(source.TraceText());
    ControlData(source.ControlData());
    Descriptions(source.Descriptions());
}

} // namespace VQOltrin
