#pragma once

#include <vqrecords/platform/export.h>
#include <vqrecords/platform/nullable.h>
#include <vqrecords/platform/system_time.h>
#include <vqrecords/platform/xml/sax.h>

#include <memory>
#include <string>
#include <string_view>

class CXMLSAXObject;

namespace vq::xml {

/// What an object keeps only while it reads, or while a host has set part of it: most objects are read once
/// and then only held. It is kept in a namespace of its own so that it hides no name of a derived class.
struct ReaderState {
    CXMLSAXObject* child = nullptr;
    CXMLSAXObject* parent = nullptr;
    int depth = 0;
    bool skip = false;
    /// The state of a child whose element has ended, for the next child to take, so that the children of
    /// one element share one block.
    std::unique_ptr<ReaderState> spare;

    bool AtRest() const { return !child && !parent && depth == 0 && !skip; }
};

} // namespace vq::xml

/// An object that reads itself from XML events and writes itself as one element.
///
/// An element gives these events: its start, its attributes in order, the events of its children, its whole
/// text (null for an empty element), its end. Indentation between child elements is not text, and an element
/// with children and no other text gives no text event.
class VQ_API CXMLSAXObject {
public:
    virtual ~CXMLSAXObject();

    /// Read a document into this object. False for a file that cannot be read, broken XML, an unknown
    /// encoding, a DOCTYPE, nesting deeper than 256, or a value that a handler refuses; the parser's
    /// `ErrorMsg()` then says where. What was read until then stays, and the object can read again.
    bool DeSerializeFromFile(const char* path);
    bool DeSerializeFromString(std::string_view text);

    /// Writes this object as a document. The file is replaced in one step, and only on success.
    bool SerializeToFile(const char* path);
    /// On false `text` is empty, unless the XML is sound and only lacks what a record refused to write.
    bool SerializeToString(std::string& text);

    /// The handlers. These count the depth and pass each event on to the current child reader.
    virtual void OnStartElement(const char* name);
    virtual void OnEndElement(const char* name);
    virtual bool OnReadNode(const char* name, const char* text);
    virtual bool OnReadAttribute(const char* name, const char* value);
    /// The document could not be read. The message becomes the error text.
    virtual void OnError(const char* message);
    /// Writes the element into the document that the writer has open; with none open it only checks that
    /// it could. False for an object that is bound to no writer.
    virtual bool OnSerialize();

    /// A tag and an object name that outlast every object that holds them, such as string literals.
    struct Names {
        const char* tag;
        const char* name;
    };

    /// The element tag of this instance, which log lines show.
    const char* Tag() const { return m_names->tag; }
    /// The object name: the source of its log lines.
    const char* Name() const { return m_names->name; }
    void Name(const char* name);
    /// The text of the last failure that this object reported, or "".
    const char* ErrorMsg() const;
    void ErrorMsg(const char* text);

    /// The parser and writer this object is bound to, or null. Not owned.
    CVQXMLSAX* Sax() const { return m_sax; }
    /// The child reader takes all events until its element ends. Neither it nor the parent is owned.
    CXMLSAXObject* Child() const { return m_reading ? m_reading->child : nullptr; }
    void Child(CXMLSAXObject* reader);
    CXMLSAXObject* Parent() const { return m_reading ? m_reading->parent : nullptr; }
    void Parent(CXMLSAXObject* reader);

    /// Value parsers. An empty text gives a null string or value, and fails for a plain one. A parser that
    /// fails leaves its target unchanged. The string is released with `delete[]`.
    static bool GetStrValue(const char* text, char** value);
    static bool GetInt32Value(const char* text, int& value);
    static bool GetInt32Value(const char* text, CNullable<int>& value);
    static bool GetDoubleValue(const char* text, double& value);
    static bool GetDoubleValue(const char* text, CNullable<double>& value);
    static bool GetBoolValue(const char* text, bool& value);
    static bool GetBoolValue(const char* text, CNullable<bool>& value);
    static bool GetDateTimeValue(const char* text, CNullable<_STSystemTime>& value);
    static bool GetDateValue(const char* text, CNullable<_STSystemTime>& value);
    static bool GetTimeValue(const char* text, CNullable<_STSystemTime>& value);

    /// Writers into the open element. Null gives an empty child element, no attribute, or no content.
    /// A false result has failed the whole document, so callers need not look at it.
    bool AddStrChildNode(const char* name, const char* value);
    bool AddInt32ChildNode(const char* name, const CNullable<int>& value);
    bool AddInt32ChildNode(const char* name, int value) { return AddInt32ChildNode(name, CNullable(value)); }
    bool AddDoubleChildNode(const char* name, const CNullable<double>& value);
    bool AddBoolChildNode(const char* name, const CNullable<bool>& value);
    bool AddDateTimeChildNode(const char* name, const CNullable<_STSystemTime>& value);
    bool AddDateChildNode(const char* name, const CNullable<_STSystemTime>& value);
    bool AddTimeChildNode(const char* name, const CNullable<_STSystemTime>& value);
    bool AddStrNodeAttr(const char* name, const char* value);
    bool AddInt32NodeAttr(const char* name, const CNullable<int>& value);
    bool AddDoubleNodeAttr(const char* name, const CNullable<double>& value);
    bool AddBoolNodeAttr(const char* name, const CNullable<bool>& value);
    bool AddDateNodeAttr(const char* name, const CNullable<_STSystemTime>& value);
    bool AddTimeNodeAttr(const char* name, const CNullable<_STSystemTime>& value);
    bool SetStrNodeContent(const char* name, const char* value);
    bool SetInt32NodeContent(const char* name, const CNullable<int>& value);
    bool SetDoubleNodeContent(const char* name, const CNullable<double>& value);
    bool SetDateTimeNodeContent(const char* name, const CNullable<_STSystemTime>& value);

protected:
    /// The tag is copied. A copy takes the source's tag unless it is given one, and is not reading.
    CXMLSAXObject(const char* tag, CVQXMLSAX* sax);
    CXMLSAXObject(const CXMLSAXObject& source, CVQXMLSAX* sax = nullptr);
    CXMLSAXObject(const CXMLSAXObject& source, const char* tag, CVQXMLSAX* sax);
    /// Assigning a derived object leaves its XML side as it is.
    CXMLSAXObject& operator=(const CXMLSAXObject&) { return *this; }

    /// 0 outside the object's element, 1 inside it, 2 inside a child element, and so on.
    int Depth() const { return m_reading ? m_reading->depth : 0; }
    /// While the skip flag is set, a record takes nothing. The end of a document clears it.
    bool Skip() const { return m_reading && m_reading->skip; }
    void Skip(bool skip);
    /// Makes `child` the current child reader and hands it the start of its element.
    void StartChild(CXMLSAXObject& child, const char* name);

    void Sax(CVQXMLSAX* sax) { m_sax = sax; }
    /// Copies the tag; null keeps the present one.
    void Tag(const char* tag);
    /// For string literals, which need no copy. Most objects never hold any other tag or name, and share
    /// one pair of their class's.
    void LiteralNames(const Names& names);
    void LiteralTag(const char* tag);
    void LiteralName(const char* name);

    /// The library's own way into the writer, or null when the object is bound to none.
    vq::xml::Writer* BoundWriter() const { return m_sax ? &m_sax->Writer() : nullptr; }

private:
    friend class vq::xml::Parser;
    struct Texts;

    CXMLSAXObject(CVQXMLSAX* sax, const Names& names);
    Texts& OwnTexts();
    const Texts& OwnTexts() const;
    bool IsBound();
    void LeaveDocument();

    CVQXMLSAX* m_sax;
    /// Literals, or those of the object's own texts, which are made when first needed.
    const Names* m_names;
    /// Made when the object starts to read or a host sets part of it, and let go when all of it is at rest.
    std::unique_ptr<vq::xml::ReaderState> m_reading;
    bool m_ownsTexts = false;
};
