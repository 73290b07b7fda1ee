#pragma once

#include <vqrecords/core/data_type.h>
#include <vqrecords/core/nullable.h>
#include <vqrecords/core/owned.h>
#include <vqrecords/core/record_macros.h>
#include <vqrecords/platform/export.h>
#include <vqrecords/platform/xml/sax_object.h>

#include <cstdint>

class CVQObject;

namespace vq {

class EnumTexts;
class Form;
class Table;
struct DataFields;

/// What a failure that is logged leaves in the object's error text.
enum class ErrorText {
    Composed,   ///< A text of its own that names the field.
    FromParser, ///< Where the parser or writer stands.
    None,
};

/// How a class shows itself in XML and in log lines.
struct Identity : CXMLSAXObject::Names {
    ErrorText errorText;
};

/// An object's form, and the side of the object that holds the fields.
struct Binding {
    const Form* form;
    CVQObject* record;
};

/// In place of an `EDataType`, for the classes that have none.
struct NoKind {};

/// Takes the object out of the caller's pointer.
template <class T>
T* Take(T** pointer) {
    return pointer ? std::exchange(*pointer, nullptr) : nullptr;
}

inline char* StoreIDOrZero(const OwnedText& id) {
    return id.Get() && *id.Get() ? id.Get() : const_cast<char*>("0");
}

} // namespace vq

/// The root of every record. An object and all it owns are used by one thread at a time.
class VQ_API CVQObject {
protected:
    CVQObject() = default;
    CVQObject(const CVQObject&) = default;
    CVQObject& operator=(const CVQObject&) = default;
    virtual ~CVQObject();

    /// Run by the constructors: sets the object name and the kind. Fields carry their own defaults.
    virtual void Init() {}

    // The constructors call these by name, so a class changes one by declaring its own.
    void InitKind(vq::NoKind) {}
    void CopyKind(const CVQObject&) {}
    /// The defaults of a wire form that is made empty rather than from a record.
    void InitWireDefaults() {}
};

/// The base of the records that stand on their own in data files and transactions.
class VQ_API CVQObjectData : public CVQObject {
public:
    static CVQObjectData* CreateInstance() { return new CVQObjectData(); }
    static CVQObjectData* CreateInstance(const CVQObjectData& source) { return new CVQObjectData(source); }
    static CVQObjectData* CreateInstance(const CVQObjectData* source) {
        return source ? CreateInstance(*source) : nullptr;
    }
    static void FreeInstance(CVQObjectData** instance) { delete vq::Take(instance); }

    /// Tells which class a record of a mixed list is.
    VQ_VALUE(EDataType, DataType);
    VQ_TEXT(DataFile);
    VQ_TEXT(CWANID);
    VQ_LOCAL_STORE_ID();
    VQ_VALUE_BY_COPY(bool, DeleteFlag);
    VQ_VALUE_BY_COPY(bool, ReadOnlyFlag);

protected:
    friend struct vq::DataFields;

    CVQObjectData() = default;
    CVQObjectData(const CVQObjectData&) = default;
    /// A record's `CopyObject` takes over only the record's own fields.
    CVQObjectData& operator=(const CVQObjectData&) { return *this; }
    ~CVQObjectData() override;

    void Init() override;
    void CopyObject(const CVQObjectData& source);

    void InitKind(EDataType kind) { m_DataType = kind; }
    /// A kind that a host has changed travels with the copies.
    void CopyKind(const CVQObjectData& source) { m_DataType = source.m_DataType; }
};

/// The XML side of every record. Its handlers read and write by the table of the record's class.
class VQ_API CVQXmlObject : public CXMLSAXObject {
public:
    void OnStartElement(const char* name) override;
    void OnEndElement(const char* name) override;
    bool OnReadNode(const char* name, const char* text) override;
    bool OnReadAttribute(const char* name, const char* value) override;
    bool OnSerialize() override;

protected:
    CVQXmlObject(const char* tag, CVQXMLSAX* sax);
    CVQXmlObject(const CVQXmlObject& source, CVQXMLSAX* sax = nullptr) : CXMLSAXObject(source, sax) {}
    CVQXmlObject(const CVQXmlObject& source, const char* tag, CVQXMLSAX* sax)
        : CXMLSAXObject(source, tag, sax) {}
    CVQXmlObject(const vq::Identity& identity, CVQXMLSAX* sax) : CXMLSAXObject(nullptr, sax) {
        Identify(identity);
    }
    CVQXmlObject& operator=(const CVQXmlObject&) { return *this; }
    ~CVQXmlObject() override;

    /// The identity must outlast the object, as a class's own does.
    void Identify(const vq::Identity& identity) { LiteralNames(identity); }

    /// A class without a table leaves every event to the base.
    virtual vq::Binding Bind() { return {}; }

private:
    friend class vq::Form;

    /// The row, counted from 1, of the wrapper or group that reading is inside; otherwise 0.
    std::uint16_t m_openGroup = 0;
};
