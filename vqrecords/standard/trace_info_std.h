#pragma once

#include <vqrecords/records/labels/trace_info.h>

namespace VQOltrin {

/// One line about a batch on the wire. A line without a header comes back with the header "Remark".
class VQ_API CTraceInfo_Field_STD : public CVQObjectTraceInfoDescription {
    VQ_STANDARD_FORM(CTraceInfo_Field_STD, CVQObjectTraceInfoDescription, "Field");
};

/// A store's own batch on the wire. It loses its item, departments, item groups, expiry date and common tail.
/// Public batches bear the same tag, so a transaction reads every batch as this class first.
class VQ_API CPrivateTraceInfo_STD : public CVQObjectPrivateTraceInfo {
    VQ_STANDARD_FORM(CPrivateTraceInfo_STD, CVQObjectPrivateTraceInfo, "TraceInfo");

    vq::NotCopied<vq::OwnedText> m_TraceType;

public:
    /// The "Type" that was read, or null. It is neither copied nor written.
    char* TraceType() const { return m_TraceType.Get(); }
};

/// A batch for any item on the wire. It loses its expiry date and common tail.
class VQ_API CPublicTraceInfo_STD : public CVQObjectPublicTraceInfo {
    VQ_STANDARD_FORM(CPublicTraceInfo_STD, CVQObjectPublicTraceInfo, "TraceInfo");

public:
    /// The "ID" and the "Type" that every public batch is written with. Either marks a batch as public.
    static constexpr const char* kWireID = "PublicTraceInfoID1";
    static constexpr const char* kWireType = "Public";

    /// Takes over only what the wire carries of both kinds of batch.
    static CPublicTraceInfo_STD* CreateInstance(const CPrivateTraceInfo_STD& source,
                                                CVQXMLSAX* sax = nullptr) {
        return new (std::nothrow) CPublicTraceInfo_STD(source, sax);
    }
    static CPublicTraceInfo_STD* CreateInstance(const CPrivateTraceInfo_STD* source, CVQXMLSAX* sax) {
        return source ? CreateInstance(*source, sax) : nullptr;
    }

protected:
    CPublicTraceInfo_STD(const CPrivateTraceInfo_STD& source, CVQXMLSAX* sax);
};

} // namespace VQOltrin
