#pragma once

#include <vqrecords/core/record.h>
#include <vqrecords/envelope/control.h>
#include <vqrecords/standard/data_action.h>
#include <vqrecords/standard/description_std.h>

namespace VQOltrin {

/// The kind of a transaction, which names its element.
enum class ETransactionType : int {
    Item = 0,           ///< "ItemTransaction", also for any number outside this list.
    System = 1,         ///< "SystemTransaction"
    Config = 2,         ///< "ConfigTransaction"
    TransactionLog = 3, ///< "TransactionLog"
    LabelFormat = 4,    ///< "LabelFormatTransaction"
};

/// Records of mixed kinds on the wire, under one element that names the kind of transaction.
///
/// Each record is held in the wire form of its `DataType` (access rights and passwords in their native
/// classes). Reading drops a record whose ID is 0 or absent, turns a received description into the text
/// that its type says, a promotion rule with an ID up to 10000 into a special price, and a batch marked
/// public into a public one. Writing goes by each record's `DataType` and leaves the records as they are.
/// Passwords are kept but never travel: writing stops at the first one and returns false.
class VQ_API CVQOltrinTransaction : public CVQObject, public CVQXmlObject {
    VQ_XML_CLASS(CVQOltrinTransaction, "ItemTransaction", "VQScaleCorvask.", vq::ErrorText::None);
    VQ_ONE_FORM();

public:
    static CVQOltrinTransaction* CreateInstance(ETransactionType kind = ETransactionType::Item,
                                                CVQXMLSAX* sax = nullptr) {
        return new CVQOltrinTransaction(kind, sax);
    }
    static CVQOltrinTransaction* CreateInstance(const CVQOltrinTransaction& source,
                                                CVQXMLSAX* sax = nullptr) {
        return new CVQOltrinTransaction(source, sax);
    }
    /// The element tag always follows the kind; `elementTag` has no lasting effect.
    static CVQOltrinTransaction* CreateInstance(const char* elementTag, ETransactionType kind,
                                                CVQXMLSAX* sax) {
        return new CVQOltrinTransaction(elementTag, kind, sax);
    }
    static CVQOltrinTransaction* CreateInstance(const CVQOltrinTransaction& source, const char* elementTag,
                                                CVQXMLSAX* sax) {
        return new CVQOltrinTransaction(source, elementTag, sax);
    }
    static CVQOltrinTransaction* CreateInstance(const CVQOltrinTransaction* source, const char* elementTag,
                                                CVQXMLSAX* sax) {
        return source ? CreateInstance(*source, elementTag, sax) : nullptr;
    }

    void OnStartElement(const char* name) override;

    VQ_PLAIN(EControl, ActionCode) = EControl::Update;
    /// Written, but never read.
    VQ_TEXT(Signature);

public:
    /// The records. The setter takes native records as well as wire forms, and keeps a copy of each in the
    /// class of its kind: a native record becomes its whole wire form. A record whose class does not fit its
    /// `DataType` is left out with a warning, one of a kind that no transaction holds without one.
    std::vector<CVQObjectData*>* Data() const { return m_Data.Get(); }
    void Data(const std::vector<CVQObjectData*>* list) { m_Data.Assign(list); }

    /// How much of each item is written. Items that are read come whole.
    VQ_PLAIN(EDataAction, DataAction) = EDataAction::Write;

protected:
    CVQOltrinTransaction(ETransactionType kind, CVQXMLSAX* sax);
    CVQOltrinTransaction(const CVQOltrinTransaction& source, CVQXMLSAX* sax);
    CVQOltrinTransaction(const char* elementTag, ETransactionType kind, CVQXMLSAX* sax);
    CVQOltrinTransaction(const CVQOltrinTransaction& source, const char* elementTag, CVQXMLSAX* sax);

    void Init() override;
    void CopyObject(const CVQOltrinTransaction& source);

    /// Replaces the target's records by wire-form copies of the source's records that travel.
    static void CopyList(const std::vector<CVQObjectData*>& source, std::vector<CVQObjectData*>* target);

private:
    vq::OwnedList<CVQObjectData, &CopyList> m_Data;
    ETransactionType m_kind;
    /// A "Description" element, while it is being read.
    vq::NotCopied<vq::OwnedChild<CDescription_STD>> m_description;
};

} // namespace VQOltrin
