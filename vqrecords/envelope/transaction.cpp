#include <vqrecords/envelope/transaction.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/envelope/internal/action_code.h>
#include <vqrecords/platform/os/internal/ascii.h>
#include <vqrecords/records/devices/access_rights.h>
#include <vqrecords/standard/barcode_match_std.h>
#include <vqrecords/standard/barcode_std.h>
#include <vqrecords/standard/classification_std.h>
#include <vqrecords/standard/config_value_std.h>
#include <vqrecords/standard/device_status_std.h>
#include <vqrecords/standard/device_time_std.h>
#include <vqrecords/standard/discount_std.h>
#include <vqrecords/standard/file_std.h>
#include <vqrecords/standard/ingredients_std.h>
#include <vqrecords/standard/item_std.h>
#include <vqrecords/standard/label_format_std.h>
#include <vqrecords/standard/nutrition_std.h>
#include <vqrecords/standard/payment_method_std.h>
#include <vqrecords/standard/promotion_rule_std.h>
#include <vqrecords/standard/tare_std.h>
#include <vqrecords/standard/tax_rule_std.h>
#include <vqrecords/standard/tender_std.h>
#include <vqrecords/standard/ticket_std.h>
#include <vqrecords/standard/trace_info_std.h>
#include <vqrecords/standard/user_std.h>

#include <climits>
#include <iterator>
#include <string>
#include <type_traits>

using namespace vq;

namespace VQOltrin {
namespace {

using Records = std::vector<CVQObjectData*>;

/// On the wire a promotion rule's ID is raised by this, so that it cannot be taken for a special price.
constexpr int kPromotionRaise = kMaxSpecialPriceID;

const char* ElementName(ETransactionType kind) {
    switch (kind) {
    case ETransactionType::System:
        return "SystemTransaction";
    case ETransactionType::Config:
        return "ConfigTransaction";
    case ETransactionType::TransactionLog:
        return "TransactionLog";
    case ETransactionType::LabelFormat:
        return "LabelFormatTransaction";
    default:
        return "ItemTransaction";
    }
}

/// How a record is of the classes of its kind.
enum class Fit { None, Native, Held };

struct NewRecord {
    Owned<CVQObjectData> record;
    CVQXmlObject* reader;
};

/// A copy under the class's own tag, whatever the tag of the record.
template <class Native>
Owned<CVQObjectData> CopyUnderClassTag(const CVQObjectData& record) {
    const auto& native = static_cast<const Native&>(record);
    // A tag that is given is copied, so it is given only where it differs.
    const bool sameTag = std::string_view(native.Tag()) == Native::s_NodeTag;
    return Make<Native>(native, sameTag ? nullptr : Native::s_NodeTag, nullptr);
}

/// What a transaction does with the records of one kind.
struct RecordKind {
    EDataType type;
    /// The element on the wire; read with case.
    const char* tag;
    /// The record kind, as messages name it.
    const char* name;
    Fit (*fit)(const CVQObjectData&);
    /// A copy in the class that the kind is held as. Needs a fit.
    Owned<CVQObjectData> (*copy)(const CVQObjectData&);
    /// Writes the record in its wire form, and leaves it as it is. Needs a fit. Null for a kind that is held
    /// but never travels.
    void (*write)(Writing&, const CVQObjectData&, const CVQOltrinTransaction&);
    /// A new record for an element of the tag. Null for a kind that is only made from another.
    NewRecord (*create)(CVQXMLSAX*);
    /// The ID that must not be 0 once the record's element has ended.
    int (*id)(const CVQObjectData&) = nullptr;
    const char* idName = nullptr;
    /// What becomes of a record that has passed the ID test; null when it stays as it is.
    Owned<CVQObjectData> (*settle)(Owned<CVQObjectData>) = nullptr;
    /// For the kinds that a received description turns into: one bit for each of its types.
    unsigned fromTypes = 0;
    Owned<CVQObjectData> (*fromDescription)(const CDescription_STD&) = nullptr;

    constexpr RecordKind Tested(int (*getter)(const CVQObjectData&), const char* logged) const {
        RecordKind kind = *this;
        kind.id = getter;
        kind.idName = logged;
        return kind;
    }
    constexpr RecordKind Settled(Owned<CVQObjectData> (*function)(Owned<CVQObjectData>)) const {
        RecordKind kind = *this;
        kind.settle = function;
        return kind;
    }
    constexpr RecordKind WrittenBy(void (*function)(Writing&, const CVQObjectData&,
                                                    const CVQOltrinTransaction&)) const {
        RecordKind kind = *this;
        kind.write = function;
        return kind;
    }
    constexpr RecordKind NeverWritten() const { return WrittenBy(nullptr); }
    template <class Native>
    constexpr RecordKind CopiedUnderClassTag() const {
        RecordKind kind = *this;
        kind.copy = &CopyUnderClassTag<Native>;
        return kind;
    }
    constexpr RecordKind NeverRead() const {
        RecordKind kind = *this;
        kind.create = nullptr;
        return kind;
    }
    /// Not read under its tag: made from a received description of one of these types.
    template <class Held, class... Types>
    constexpr RecordKind MadeFromDescription(Types... types) const {
        RecordKind kind = NeverRead();
        kind.fromTypes = ((1u << static_cast<unsigned>(types)) | ...);
        kind.fromDescription = [](const CDescription_STD& description) -> Owned<CVQObjectData> {
            return Make<Held>(description, static_cast<CVQXMLSAX*>(nullptr));
        };
        return kind;
    }
};

template <class Record, class = void>
struct HasFormat : std::false_type {};
template <class Record>
struct HasFormat<Record, std::void_t<decltype(std::declval<const Record&>().Format())>> : std::true_type {};

/// The data action of a record, which a native one does not have.
template <class Held>
EDataAction FormatOf(const CVQObjectData& record) {
    const auto* held = dynamic_cast<const Held*>(&record);
    return held ? held->Format() : EDataAction::Write;
}

template <class Held>
const Form& FormOf([[maybe_unused]] const CVQObjectData& record) {
    if constexpr (HasFormat<Held>::value)
        return Held::XmlForm(FormatOf<Held>(record));
    else
        return Held::XmlForm();
}

template <class Held, class Native>
Fit FitOf(const CVQObjectData& record) {
    return dynamic_cast<const Held*>(&record)     ? Fit::Held
           : dynamic_cast<const Native*>(&record) ? Fit::Native
                                                  : Fit::None;
}

template <class Held, class Native>
Owned<CVQObjectData> CopyOf(const CVQObjectData& record) {
    if (const auto* held = dynamic_cast<const Held*>(&record))
        return Make<Held>(*held, static_cast<CVQXMLSAX*>(nullptr));
    // A native record becomes its wire form, which travels whole.
    const auto& native = static_cast<const Native&>(record);
    if constexpr (HasFormat<Held>::value)
        return Make<Held>(native, EDataAction::Write, nullptr);
    else
        return Make<Held>(native, static_cast<CVQXMLSAX*>(nullptr));
}

template <class Held>
void WriteAs(Writing& out, const CVQObjectData& record, const CVQOltrinTransaction&) {
    out.Write(FormOf<Held>(record), record, Held::s_NodeTag);
}

template <class Held>
NewRecord Create(CVQXMLSAX* sax) {
    // Whatever the transaction's data action, what comes in is read whole.
    Owned<Held> record;
    if constexpr (HasFormat<Held>::value)
        record = Make<Held>(EDataAction::Write, sax);
    else
        record = Make<Held>(sax);
    CVQXmlObject* reader = record.get();
    return {std::move(record), reader};
}

/// A kind that travels as the wire form `Held` of the native class `Native`.
template <class Held, class Native>
constexpr RecordKind Travels(EDataType type) {
    return {type,           Held::s_NodeTag, Native::s_NodeTag, &FitOf<Held, Native>, &CopyOf<Held, Native>,
            &WriteAs<Held>, &Create<Held>};
}

/// A kind that travels in its native form.
template <class Native>
constexpr RecordKind TravelsNative(EDataType type) {
    return Travels<Native, Native>(type);
}

template <class Record, CNullable<int> (Record::*getter)() const>
int IdOf(const CVQObjectData& record) {
    return (static_cast<const Record&>(record).*getter)().GetValueOrDefault();
}

// ---- The kinds with quirks ----

/// Items go in the reduced form that the transaction's data action chooses.
void WriteItem(Writing& out, const CVQObjectData& record, const CVQOltrinTransaction& transaction) {
    out.Write(CItem_STD::XmlForm(transaction.DataAction()), record, CItem_STD::s_NodeTag);
}

void WriteRaisedPromotion(Writing& out, const CVQObjectData& record, const CVQOltrinTransaction&) {
    const auto& rule = static_cast<const CVQObjectPromotionRule&>(record);
    const int id = rule.PromotionID().GetValueOrDefault();
    if (id > INT_MAX - kPromotionRaise) {
        out.Log(ELogLevel::Error,
                "PromotionID in " + out.Tag() + " can not be raised by 10000: " + std::to_string(id) + "!\n");
        out.Fail("A promotion rule whose ID can not be raised by 10000 is left out");
        return;
    }
    const auto raised = Make<CPromotionRule_STD>(rule, static_cast<CVQXMLSAX*>(nullptr));
    raised->PromotionID(id + kPromotionRaise);
    out.Write(CPromotionRule_STD::XmlForm(), *raised, CPromotionRule_STD::s_NodeTag);
}

/// A special price is told from a promotion rule by its ID alone, so a larger one would arrive as a rule.
void WriteSpecialPrice(Writing& out, const CVQObjectData& record, const CVQOltrinTransaction& transaction) {
    const int id = static_cast<const CVQObjectSpecialPrice&>(record).SpecialPriceID().GetValueOrDefault();
    if (id > kPromotionRaise) {
        out.Log(ELogLevel::Error,
                "SpecialPriceID in " + out.Tag() + " is above 10000: " + std::to_string(id) + "!\n");
        out.Fail("A special price whose ID is above 10000 is left out");
        return;
    }
    WriteAs<CSpecialPrice_STD>(out, record, transaction);
}

/// A raised ID gives the promotion rule back; any other is a special price's own.
Owned<CVQObjectData> SettlePromotion(Owned<CVQObjectData> record) {
    auto& rule = static_cast<CPromotionRule_STD&>(*record);
    const int id = rule.PromotionID().GetValueOrDefault();
    if (id > kPromotionRaise) {
        rule.PromotionID(id - kPromotionRaise);
        return record;
    }
    return Make<CSpecialPrice_STD>(rule, static_cast<CVQXMLSAX*>(nullptr));
}

bool Means(const char* text, const char* word) {
    return text && EqualIgnoringCase(text, word);
}

/// Every batch comes as a private one. Its ID or its type may say that it is public.
Owned<CVQObjectData> SettleBatch(Owned<CVQObjectData> record) {
    const auto& batch = static_cast<const CPrivateTraceInfo_STD&>(*record);
    if (!Means(batch.TraceID(), CPublicTraceInfo_STD::kWireID) &&
        !Means(batch.TraceType(), CPublicTraceInfo_STD::kWireType))
        return record;
    return Make<CPublicTraceInfo_STD>(batch, static_cast<CVQXMLSAX*>(nullptr));
}

// clang-format off
/// The kinds that a transaction holds, in the order of `EDataType`. Every other kind is neither read,
/// copied nor written.
constexpr RecordKind kKinds[] = {
    Travels<CItem_STD, CVQObjectItem>(EDataType::Item)
        .Tested(IdOf<CVQObjectItem, &CVQObjectItem::PluNo>, "Item").WrittenBy(WriteItem),
    Travels<CExtraText_STD, CVQObjectExtraText>(EDataType::ExtraText)
        .MadeFromDescription<CExtraText_STD>(EDescriptionType::ExtraText),
    Travels<CBarcode_STD, CVQObjectBarcode>(EDataType::Barcode)
        .Tested(IdOf<CVQObjectBarcode, &CVQObjectBarcode::BarcodeID>, "Barcode"),
    Travels<CConfigValue_STD, CVQObjectConfigValue>(EDataType::ConfigValue),
    Travels<CDiscount_STD, CVQObjectDiscount>(EDataType::Discount)
        .Tested(IdOf<CVQObjectDiscount, &CVQObjectDiscount::DiscountID>, "Discount"),
    Travels<CDeviceTime_STD, CVQObjectDeviceTime>(EDataType::DeviceTime),
    Travels<CHeadingFoot_STD, CVQObjectHeadingFoot>(EDataType::HeadingFoot)
        .MadeFromDescription<CHeadingFoot_STD>(EDescriptionType::HeadingText, EDescriptionType::FootText),
    Travels<CIngredients_STD, CVQObjectIngredients>(EDataType::Ingredients)
        .Tested(IdOf<CVQObjectIngredients, &CVQObjectIngredients::IngID>, "Ingredients"),
    Travels<CItemGroup_STD, CVQObjectItemGroup>(EDataType::ItemGroup)
        .Tested(IdOf<CVQObjectItemGroup, &CVQObjectItemGroup::ItemGroupID>, "ItemGroup"),
    Travels<CNutrition_STD, CVQObjectNutrition>(EDataType::Nutrition)
        .Tested(IdOf<CVQObjectNutrition, &CVQObjectNutrition::NutritionID>, "Nutrition"),
    Travels<CTare_STD, CVQObjectTare>(EDataType::Tare)
        .Tested(IdOf<CVQObjectTare, &CVQObjectTare::TareID>, "Tare"),
    Travels<CTender_STD, CVQObjectTender>(EDataType::Tender)
        .Tested(IdOf<CVQObjectTender, &CVQObjectTender::TenderID>, "Tender"),
    Travels<CUser_STD, CVQObjectUser>(EDataType::User)
        .Tested(IdOf<CVQObjectUser, &CVQObjectUser::UserID>, "User"),
    Travels<CTaxRule_STD, CVQObjectTaxRule>(EDataType::TaxRule)
        .Tested(IdOf<CVQObjectTaxRule, &CVQObjectTaxRule::TaxRuleID>, "TaxRule"),
    Travels<CPrivateTraceInfo_STD, CVQObjectPrivateTraceInfo>(EDataType::PrivateTraceInfo)
        .Settled(SettleBatch),
    Travels<CPublicTraceInfo_STD, CVQObjectPublicTraceInfo>(EDataType::PublicTraceInfo).NeverRead(),
    Travels<CCategory_STD, CVQObjectCategory>(EDataType::Category)
        .Tested(IdOf<CVQObjectCategory, &CVQObjectCategory::CategoryID>, "Category"),
    Travels<CDepartment_STD, CVQObjectDepartment>(EDataType::Department)
        .Tested(IdOf<CVQObjectDepartment, &CVQObjectDepartment::DeptID>, "Department"),
    Travels<CTicket_STD, CVQObjectTicket>(EDataType::Ticket),
    TravelsNative<CVQObjectPassword>(EDataType::Password)
        .CopiedUnderClassTag<CVQObjectPassword>().NeverRead().NeverWritten(),
    Travels<CPromotionRule_STD, CVQObjectPromotionRule>(EDataType::PromotionRule)
        .Tested(IdOf<CVQObjectPromotionRule, &CVQObjectPromotionRule::PromotionID>, "Promotion")
        .Settled(SettlePromotion).WrittenBy(WriteRaisedPromotion),
    Travels<CLabelFormat_STD, CVQObjectLabelFormat>(EDataType::LabelFormat),
    Travels<CFile_STD, CVQObjectFile>(EDataType::File),
    Travels<CFirmware_STD, CVQObjectFirmware>(EDataType::Firmware),
    Travels<CFastTender_STD, CVQObjectFastTender>(EDataType::FastTender)
        .Tested(IdOf<CVQObjectFastTender, &CVQObjectFastTender::FasTenderID>, "FastTender"),
    Travels<CSpecialPrice_STD, CVQObjectSpecialPrice>(EDataType::SpecialPrice)
        .NeverRead().WrittenBy(WriteSpecialPrice),
    Travels<CPaymentMethod_STD, CVQObjectPaymentMethod>(EDataType::PaymentMethod)
        .Tested(IdOf<CVQObjectPaymentMethod, &CVQObjectPaymentMethod::PaymentID>, "PaymentMethod"),
    Travels<CDeviceStatus_STD, CVQObjectDeviceStatus>(EDataType::DeviceStatus),
    Travels<CBranchText_STD, CVQObjectBranchText>(EDataType::BranchText)
        .MadeFromDescription<CBranchText_STD>(EDescriptionType::BranchText),
    Travels<CDirectoryInfo_STD, CVQObjectDirectoryInfo>(EDataType::DirectoryInfo),
    Travels<CBarcodeMatch_STD, CVQObjectBarcodeMatch>(EDataType::BarcodeMatch)
        .Tested(IdOf<CVQObjectBarcodeMatch, &CVQObjectBarcodeMatch::BarcodeMatchID>, "BarcodeMatch"),
    TravelsNative<CVQObjectAccessRights>(EDataType::AccessRights),
    Travels<CMarkUp_STD, CVQObjectMarkUp>(EDataType::MarkUp)
        .Tested(IdOf<CVQObjectMarkUp, &CVQObjectMarkUp::MarkUpID>, "MarkUp"),
};
// clang-format on

/// The kind that a record says it is; null for a kind that no transaction holds.
const RecordKind* ClaimedKind(const CVQObjectData& record) {
    const EDataType type = record.DataType().GetValueOrDefault();
    const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&](const RecordKind& candidate) { return candidate.type == type; });
    return kind == std::end(kKinds) ? nullptr : kind;
}

std::string Misfit(const RecordKind& kind) {
    return std::string("A record whose DataType is ") + kind.name + " is of another class and is left out";
}

void LogDropped(const CVQOltrinTransaction& transaction, const char* name) {
    const std::string line = std::string("Received ") + name + " ID = 0";
    CVQLogger::WriteLog(transaction.Name(), ELogLevel::Warning, ELogCatalogs::Records, 0, "%s", line.c_str());
}

/// The last record of the list has been read: it is tested, and may be dropped or replaced.
void Settle(CVQOltrinTransaction& transaction, const RecordKind& kind) {
    Records& list = *transaction.Data();
    if ((!kind.id && !kind.settle) || list.empty() || kind.fit(*list.back()) != Fit::Held)
        return;
    Owned<CVQObjectData> record(list.back());
    list.pop_back();
    if (kind.id && kind.id(*record) == 0)
        return LogDropped(transaction, kind.idName);
    Append(list, kind.settle ? kind.settle(std::move(record)) : std::move(record));
}

Row ReaderOf(const RecordKind& kind) {
    Row row = Row(Row::Kind::Record, kind.tag).MatchCase();
    row.create = [&kind](CVQObject& transaction, CVQXMLSAX* sax) -> CXMLSAXObject& {
        NewRecord created = kind.create(sax);
        Append(*static_cast<CVQOltrinTransaction&>(transaction).Data(), std::move(created.record));
        return *created.reader;
    };
    row.onEnd = [&kind](CVQObject& transaction) {
        Settle(static_cast<CVQOltrinTransaction&>(transaction), kind);
    };
    return row;
}

Row Readers() {
    Row readers = Rows({});
    for (const RecordKind& kind : kKinds) {
        if (kind.create)
            readers.rows.push_back(ReaderOf(kind));
    }
    return readers;
}

void WriteRecords(const CVQOltrinTransaction& transaction, Writing& out) {
    for (const CVQObjectData* record : *transaction.Data()) {
        if (!record)
            continue;
        const RecordKind* kind = ClaimedKind(*record);
        if (!kind || !kind->write) {
            // A password never travels; neither does what comes after it.
            const std::string what =
                kind ? std::string("a ") + kind->name + " record"
                     : "a record of DataType " +
                           std::to_string(static_cast<int>(record->DataType().GetValueOrDefault()));
            return out.Fail("The transaction stops at " + what + ", which does not travel");
        }
        if (kind->fit(*record) == Fit::None)
            out.Fail(Misfit(*kind));
        else
            kind->write(out, *record, transaction);
    }
}

} // namespace

CVQOltrinTransaction::CVQOltrinTransaction(ETransactionType kind, CVQXMLSAX* sax)
    : CVQXmlObject(kIdentity, sax), m_kind(kind) {
    CVQOltrinTransaction::Init();
}

CVQOltrinTransaction::CVQOltrinTransaction(const CVQOltrinTransaction& source, CVQXMLSAX* sax)
    : CVQOltrinTransaction(source) {
    Sax(sax);
    CVQOltrinTransaction::Init();
}

CVQOltrinTransaction::CVQOltrinTransaction(const char*, ETransactionType kind, CVQXMLSAX* sax)
    : CVQOltrinTransaction(kind, sax) {}

CVQOltrinTransaction::CVQOltrinTransaction(const CVQOltrinTransaction& source, const char*, CVQXMLSAX* sax)
    : CVQOltrinTransaction(source, sax) {}

void CVQOltrinTransaction::Init() {
    LiteralName(kIdentity.name);
    LiteralTag(ElementName(m_kind));
}

void CVQOltrinTransaction::CopyObject(const CVQOltrinTransaction& source) {
    *this = source;
    Init();
}

void CVQOltrinTransaction::CopyList(const Records& source, Records* target) {
    ReplaceRecords(target, [&](Records& copies) {
        copies.reserve(source.size());
        for (const CVQObjectData* record : source) {
            const RecordKind* kind = record ? ClaimedKind(*record) : nullptr;
            if (kind && kind->fit(*record) != Fit::None)
                Append(copies, kind->copy(*record));
            else if (kind)
                CVQLogger::WriteLog(kIdentity.name, ELogLevel::Warning, ELogCatalogs::Records, "%s\n",
                                    Misfit(*kind).c_str());
        }
    });
}

void CVQOltrinTransaction::OnStartElement(const char* name) {
    CVQXmlObject::OnStartElement(name);
    if (Depth() == 1 && !Child() && !Skip() && EqualIgnoringCase(OrEmpty(name), Tag())) {
        m_Data.Clear();
        m_description.Assign(nullptr);
    }
}

VQ_FORM(CVQOltrinTransaction) {
    // A received description is held aside until its type says what it becomes.
    Row description = Row(Row::Kind::Record, CDescription_STD::s_NodeTag).MatchCase();
    description.create = [](CVQObject& transaction, CVQXMLSAX* sax) -> CXMLSAXObject& {
        return static_cast<Self&>(transaction).m_description.Adopt(Make<CDescription_STD>(sax));
    };
    description.OnEnd([](Self& transaction) {
        const CDescription_STD* received = transaction.m_description.Get();
        if (!received)
            return;
        const auto type = static_cast<unsigned>(received->Type().GetValueOrDefault());
        const auto* kind =
            std::find_if(std::begin(kKinds), std::end(kKinds), [&](const RecordKind& candidate) {
                return type < 32 && (candidate.fromTypes & (1u << type)) != 0;
            });
        if (received->DesID().GetValueOrDefault() == 0)
            LogDropped(transaction, "Description");
        else if (kind != std::end(kKinds))
            Append(*transaction.Data(), kind->fromDescription(*received));
        transaction.m_description.Assign(nullptr);
    });

    return Table{
        ActionCodeAttribute(&Self::m_ActionCode),
        Attribute("Signature", &Self::m_Signature).WriteOnly(),
        description,
        Readers(),
        Element("records").WriteWith(WriteRecords),
    }
        .WrittenUnder([](const Self& transaction) { return ElementName(transaction.m_kind); });
}

} // namespace VQOltrin
