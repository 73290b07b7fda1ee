/*
 * Reads, copies and writes mixed lists of records by looking each one up in a table of kinds.
 * Reading finds the kind by element name, whereas copying and writing find it by the record's
 * DataType and then check its class. Partial reads and counting share one window, which ReadWindow
 * sets before parsing and resets afterwards. During the parse, OnStartElement creates each record
 * and gives it to the list or, before the window, to a temporary holder. OnEndElement then
 * releases skipped records and stops the parse once the list is long enough.
 */
#include <vqrecords/envelope/data_file.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/records/devices/access_rights.h>
#include <vqrecords/records/devices/check_online.h>
#include <vqrecords/records/devices/config_value.h>
#include <vqrecords/records/devices/device_status.h>
#include <vqrecords/records/devices/device_time.h>
#include <vqrecords/records/devices/directory.h>
#include <vqrecords/records/devices/execute.h>
#include <vqrecords/records/devices/file.h>
#include <vqrecords/records/devices/firmware.h>
#include <vqrecords/records/devices/partners.h>
#include <vqrecords/records/devices/preset.h>
#include <vqrecords/records/devices/running_message.h>
#include <vqrecords/records/devices/scale.h>
#include <vqrecords/records/devices/store.h>
#include <vqrecords/records/devices/user.h>
#include <vqrecords/records/items/classification.h>
#include <vqrecords/records/items/discount.h>
#include <vqrecords/records/items/extra_text.h>
#include <vqrecords/records/items/heading_foot.h>
#include <vqrecords/records/items/item.h>
#include <vqrecords/records/items/promotion_rule.h>
#include <vqrecords/records/items/special_price.h>
#include <vqrecords/records/items/tare.h>
#include <vqrecords/records/items/tax_rule.h>
#include <vqrecords/records/labels/barcode.h>
#include <vqrecords/records/labels/barcode_match.h>
#include <vqrecords/records/labels/ingredients.h>
#include <vqrecords/records/labels/label_format.h>
#include <vqrecords/records/labels/nutrition.h>
#include <vqrecords/records/labels/trace_info.h>
#include <vqrecords/records/sales/payment_method.h>
#include <vqrecords/records/sales/pos_tlog.h>
#include <vqrecords/records/sales/tender.h>
#include <vqrecords/records/sales/ticket.h>
#include <vqrecords/records/sales/ticket_no.h>

#include <iterator>

using namespace vq;

namespace {

/// No more room than this is made ahead of a window, however many records it asks for.
constexpr std::uint32_t kLargestReservation = 4096;

// One new object seen through two of its bases: record owns it, and reader only points to it.
// Moving record elsewhere leaves reader valid, as long as the new owner keeps the object.
struct NewRecord {
    Owned<CVQObjectData> record;
    CVQXmlObject* reader;
};

/// What the collection does with the records of one kind. `copy` and `form` need `fits`.
struct Kind {
    const char* tag;
    NewRecord (*create)(CVQXMLSAX*);
    bool (*fits)(const CVQObjectData&);
    Owned<CVQObjectData> (*copy)(const CVQObjectData&);
    const Form& (*form)();
};

template <class Record>
constexpr Kind KindOf() {
    return {
        Record::s_NodeTag,
        [](CVQXMLSAX* sax) {
            // Both base pointers are taken here, while the concrete class is still known;
            // afterwards no cast between the two bases is needed.
            Record* record = Record::CreateInstance(sax);
            return NewRecord{Owned<CVQObjectData>(record), record};
        },
        [](const CVQObjectData& record) { return dynamic_cast<const Record*>(&record) != nullptr; },
        [](const CVQObjectData& source) -> Owned<CVQObjectData> {
            // A tag that is given is copied, so it is given only where it differs.
            const auto& record = static_cast<const Record&>(source);
            const bool sameTag = std::string_view(record.Tag()) == Record::s_NodeTag;
            // The result is always a plain Record, even when the source is of a class derived from
            // it. This is how a wire form becomes a native copy.
            return Make<Record>(record, sameTag ? nullptr : Record::s_NodeTag, nullptr);
        },
        &Record::XmlForm,
    };
}

/// In the order of `EDataType`.
constexpr Kind kKinds[] = {
    KindOf<CVQObjectScale>(),              // 0
    KindOf<CVQObjectItem>(),               // 1
    KindOf<CVQObjectExtraText>(),          // 2
    KindOf<CVQObjectBarcode>(),            // 3
    KindOf<CVQObjectAdvertisement>(),      // 4
    KindOf<CVQObjectConfigValue>(),        // 5
    KindOf<CVQObjectDiscount>(),           // 6
    KindOf<CVQObjectDeviceTime>(),         // 7
    KindOf<CVQObjectHeadingFoot>(),        // 8
    KindOf<CVQObjectIngredients>(),        // 9
    KindOf<CVQObjectItemGroup>(),          // 10
    KindOf<CVQObjectNutrition>(),          // 11
    KindOf<CVQObjectPresetDefinition>(),   // 12
    KindOf<CVQObjectTare>(),               // 13
    KindOf<CVQObjectTender>(),             // 14
    KindOf<CVQObjectUser>(),               // 15
    KindOf<CVQObjectTaxRule>(),            // 16
    KindOf<CVQObjectPrivateTraceInfo>(),   // 17
    KindOf<CVQObjectPublicTraceInfo>(),    // 18
    KindOf<CVQObjectCategory>(),           // 19
    KindOf<CVQObjectDepartment>(),         // 20
    KindOf<CVQObjectTicket>(),             // 21
    KindOf<CVQObjectRunningMessage>(),     // 22
    KindOf<CVQObjectCheckOnline>(),        // 23
    KindOf<CVQObjectGeneralLabelFormat>(), // 24
    KindOf<CVQObjectPassword>(),           // 25
    KindOf<CVQObjectPromotionRule>(),      // 26
    KindOf<CVQObjectLabelFormat>(),        // 27
    KindOf<CVQObjectFile>(),               // 28
    KindOf<CVQObjectFirmware>(),           // 29
    KindOf<CVQObjectFastTender>(),         // 30
    KindOf<CVQObjectSpecialPrice>(),       // 31
    KindOf<CVQObjectPaymentMethod>(),      // 32
    KindOf<CVQObjectDeviceStatus>(),       // 33
    KindOf<CVQObjectStoreInfo>(),          // 34
    KindOf<CVQObjectBranchText>(),         // 35
    KindOf<CVQObjectExecute>(),            // 36
    KindOf<CVQObjectDirectoryInfo>(),      // 37
    KindOf<CVQObjectMemberPrice>(),        // 38
    KindOf<CVQObjectBooth>(),              // 39
    KindOf<CVQObjectAllergy>(),            // 40
    KindOf<CVQObjectQuib>(),               // 41
    KindOf<CVQObjectBarcodeMatch>(),       // 42
    KindOf<CVQObjectItemNationalCode>(),   // 43
    KindOf<CVQObjectTraceDescription>(),   // 44
    KindOf<CVQObjectAccessRights>(),       // 45
    KindOf<CVQObjectMarkUp>(),             // 46
    KindOf<CVQObjectTicketNo>(),           // 47
    KindOf<CVQObjectMarket>(),             // 48
    KindOf<CVQObjectDelivery>(),           // 49
    KindOf<CVQObjectSupplier>(),           // 50
    KindOf<CVQObjectKACustomer>(),         // 51
    KindOf<CVQObjectPosTLog>(),            // 52
    KindOf<CVQObjectMarkDown>(),           // 53
};

// Compares the tags in table order, ignoring case, and gives null for an element that names no
// kind.
const Kind* KindNamed(const char* name) {
    const Kind* kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind& candidate) {
        return EqualIgnoringCase(name, candidate.tag);
    });
    return kind == std::end(kKinds) ? nullptr : kind;
}

/// The kind that a record says it is; null for a null entry and for a number that is no kind.
const Kind* ClaimedKind(const CVQObjectData* record) {
    if (!record)
        return nullptr;
    // A null DataType gives 0, the scale. A negative number turns into a huge index, so the one
    // comparison below rejects both ends: 53 is the last kind, while 54 and -1 give null.
    const auto index = static_cast<std::size_t>(record->DataType().GetValueOrDefault());
    return index < std::size(kKinds) ? &kKinds[index] : nullptr;
}

// Shared by copying, which logs the text as a warning, and writing, which reports it as a failure.
std::string Misfit(const Kind& kind) {
    return std::string("A record whose DataType is ") + kind.tag + " is of another class and is left out";
}

void WriteRecords(const CVQObjectDatas& file, Writing& out) {
    for (const CVQObjectData* record : *file.Data()) {
        const Kind* kind = ClaimedKind(record);
        // The class is checked before the form is used, because DataType is only the record's own
        // claim. A misfit does not end the loop, so the records after it are still written.
        if (kind && kind->fits(*record))
            out.Write(kind->form(), *record, kind->tag);
        else if (kind)
            out.Fail(Misfit(*kind));
    }
}

} // namespace

// The single row serves writing only; elements are read by OnStartElement and OnEndElement.
VQ_FORM(CVQObjectDatas) {
    return {
        Element("any record").WriteOnly().WriteWith(WriteRecords),
    };
}

void CVQObjectDatas::CopyList(const std::vector<CVQObjectData*>& source,
                              std::vector<CVQObjectData*>* target) {
    ReplaceRecords(target, [&](std::vector<CVQObjectData*>& copies) {
        copies.reserve(source.size());
        for (const CVQObjectData* record : source) {
            const Kind* kind = ClaimedKind(record);
            // The check must come before the copy, which casts without testing. It also accepts
            // classes derived from the native one.
            if (kind && kind->fits(*record))
                Append(copies, kind->copy(*record));
            else if (kind)
                CVQLogger::WriteLog(kIdentity.name, ELogLevel::Warning, ELogCatalogs::Records, "%s\n",
                                    Misfit(*kind).c_str());
        }
    });
}

bool CVQObjectDatas::DeSerializeFromFilePiece(const char* path, std::uint32_t start, std::uint32_t count) {
    // The limit affects only the room made in advance: a count of 1000000 reserves 4096 places,
    // and the list grows from there if the file really holds more.
    Data()->reserve(std::min(count, kLargestReservation));
    std::uint64_t skipped = 0;
    return ReadWindow(path, start, count, skipped);
}

// Counting is skipping to a window that never comes.
int CVQObjectDatas::ReadDataCount(const char* path) {
    std::uint64_t skipped = 0;
    // No list reaches the size UINT64_MAX, so the parse is not stopped early. With three elements
    // under the root, toSkip ends at UINT64_MAX - 3 and skipped becomes 3.
    return ReadWindow(path, UINT64_MAX, UINT64_MAX, skipped) ? static_cast<int>(skipped) : kUnreadable;
}

bool CVQObjectDatas::ReadWindow(const char* path, std::uint64_t start, std::uint64_t size,
                                std::uint64_t& skipped) {
    // Restores the default window on every way out, exceptions included. Otherwise a later
    // DeSerializeFromFile on the same object would still skip or stop by the old limits.
    struct Closer {
        Window& window;
        ~Closer() { window = Window(); }
    } closer{m_window};
    m_window.toSkip = start;
    m_window.size = size;
    const bool read = DeSerializeFromFile(path);
    // Has to be worked out before closer resets the window on return. If the file ends early, this
    // is less than start: with start 10 and four elements, toSkip is left at 6 and skipped is 4.
    skipped = start - m_window.toSkip;
    return read;
}

// The collection reads by its table of kinds, not by a record's table, so it skips that reader.
void CVQObjectDatas::OnStartElement(const char* name) {
    CXMLSAXObject::OnStartElement(name); // NOLINT(bugprone-parent-virtual-call)
    if (Skip())
        return;
    // Only a root of the collection's own name empties the list; under another root the new
    // records are added to those held.
    if (Depth() == 1 && EqualIgnoringCase(name, s_NodeTag))
        m_Data.Clear();
    // Only direct children of the root can be records. A child of unknown name gets no reader
    // here, but its end still counts as a position while skipping.
    if (const Kind* kind = Depth() == 2 ? KindNamed(name) : nullptr) {
        auto [record, reader] = kind->create(Sax());
        // The record needs an owner until its element ends, even if it is to be dropped, because
        // its reader is about to receive the content.
        if (m_window.toSkip > 0)
            m_window.passing = std::move(record);
        else
            Append(*Data(), std::move(record));
        StartChild(*reader, name);
    }
}

void CVQObjectDatas::OnEndElement(const char* name) {
    // Taken before the base handler runs, since that call may change the depth.
    const bool underRoot = Depth() == 2;
    CXMLSAXObject::OnEndElement(name); // NOLINT(bugprone-parent-virtual-call)
    if (!underRoot)
        return;
    // Counts down at the end of an element, so with start 2 the elements 0 and 1 pass and the
    // third is the first to go into the list.
    if (m_window.toSkip > 0) {
        ReleaseData();
        --m_window.toSkip;
    }
    // Tested at the end of an element, so the last record wanted is complete. With start 2 and
    // count 3 the parse stops after the fifth element.
    if (Data()->size() >= m_window.size)
        Sax()->StopParse();
}

void CVQObjectDatas::ReleaseData() {
    // The child link is cleared before the record is destroyed, so that it does not point to a
    // released object.
    Child(nullptr);
    m_window.passing.reset();
}
