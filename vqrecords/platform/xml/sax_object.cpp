/*
 * The base of objects that read and write themselves as XML elements. When reading, events enter
 * at the root object and are passed from reader to child reader; the links and the depth live in a
 * state that is created on demand and dropped at rest. When writing, the shared writer calls back
 * into `OnSerialize`, and the methods that add children, attributes and content feed that same
 * writer. Tag and name are pointers to shared literals until an object needs texts of its own.
 */
#include <vqrecords/platform/xml/sax_object.h>

#include <vqrecords/platform/os/text.h>
#include <vqrecords/platform/xml/internal/parser.h>
#include <vqrecords/platform/xml/internal/values.h>
#include <vqrecords/platform/xml/internal/writer.h>

#include <cstring>
#include <utility>

using vq::OrEmpty;
using vq::xml::ParseNullable;
using vq::xml::ParseValue;
using vq::xml::Place;
using vq::xml::TimeForm;

/// An object's own copies of its tag and name, where it has any, and its error text. Its `Names` point to
/// them, or to literals.
struct CXMLSAXObject::Texts : Names {
    // These strings hide the pointers of the same names in the base, which are therefore reached
    // as `Names::tag` and `Names::name`.
    std::string tag;
    std::string name;
    std::string error;
};

namespace {
constexpr CXMLSAXObject::Names kNoNames{"", ""};

using vq::xml::ReaderState;

// Out of line, so that the handlers, which pass every event on, stay small.
[[gnu::noinline]] ReaderState& Make(std::unique_ptr<ReaderState>& reading) {
    reading = std::make_unique<ReaderState>();
    return *reading;
}

[[gnu::noinline]] void LetGo(std::unique_ptr<ReaderState>& reading) {
    reading.reset();
}

ReaderState& Made(std::unique_ptr<ReaderState>& reading) {
    return reading ? *reading : Make(reading);
}

void LetGoAtRest(std::unique_ptr<ReaderState>& reading) {
    if (reading->AtRest())
        LetGo(reading);
}
} // namespace

// The other constructors start from this one, so that texts they make are let go should a later one fail.
CXMLSAXObject::CXMLSAXObject(CVQXMLSAX* sax, const Names& names) : m_sax(sax), m_names(&names) {}

CXMLSAXObject::CXMLSAXObject(const char* tag, CVQXMLSAX* sax) : CXMLSAXObject(sax, kNoNames) {
    Tag(tag);
}

// A copy shares the source's literals and copies its own texts, but not its error text.
CXMLSAXObject::CXMLSAXObject(const CXMLSAXObject& source, CVQXMLSAX* sax)
    : CXMLSAXObject(sax, *source.m_names) {
    // Otherwise `m_names` points into the source's own texts for the moment, and would dangle once
    // the source is gone; `OwnTexts` below ends that.
    if (!source.m_ownsTexts)
        return;
    const Texts& theirs = source.OwnTexts();
    OwnTexts(); // Its names are the source's until the copies below replace them.
    // Equal pointers mean that the source's tag is its own string and must be copied. Otherwise it
    // is a literal, which both may share.
    if (theirs.Names::tag == theirs.tag.c_str())
        Tag(theirs.tag.c_str());
    if (theirs.Names::name == theirs.name.c_str())
        Name(theirs.name.c_str());
}

CXMLSAXObject::CXMLSAXObject(const CXMLSAXObject& source, const char* tag, CVQXMLSAX* sax)
    : CXMLSAXObject(source, sax) {
    Tag(tag);
}

CXMLSAXObject::~CXMLSAXObject() {
    // Deleted as `Texts`, not through the `Names` pointer, so that the strings are destroyed too.
    if (m_ownsTexts)
        delete &OwnTexts();
}

CXMLSAXObject::Texts& CXMLSAXObject::OwnTexts() {
    if (!m_ownsTexts) {
        // The new texts start with the current pointers, so taking ownership changes neither tag
        // nor name.
        m_names = new Texts{*m_names, {}, {}, {}};
        m_ownsTexts = true;
    }
    // Only the object's own texts are ever written through its names.
    return const_cast<Texts&>(static_cast<const Texts&>(*m_names));
}

// Valid only while `m_ownsTexts` is set: the cast is wrong for a plain table of names.
const CXMLSAXObject::Texts& CXMLSAXObject::OwnTexts() const {
    return static_cast<const Texts&>(*m_names);
}

// Keeps the address when the object has no texts, so `names` must outlive it. With own texts just
// the two pointers change, and the error text stays.
void CXMLSAXObject::LiteralNames(const Names& names) {
    if (m_ownsTexts)
        static_cast<Names&>(OwnTexts()) = names;
    else
        m_names = &names;
}

namespace {
// One literal can have several copies in a program, so they are told apart by what they say.
bool SameText(const char* a, const char* b) {
    return a == b || (a && b && std::strcmp(a, b) == 0);
}
} // namespace

// Stores the pointer without a copy, so the text must outlive the object. Nothing is allocated if
// the tag already reads the same.
void CXMLSAXObject::LiteralTag(const char* tag) {
    if (!SameText(m_names->tag, tag))
        OwnTexts().Names::tag = tag;
}

void CXMLSAXObject::LiteralName(const char* name) {
    if (!SameText(m_names->name, name))
        OwnTexts().Names::name = name;
}

// A null tag keeps the present one, whereas a null name below becomes empty.
void CXMLSAXObject::Tag(const char* tag) {
    if (tag) {
        Texts& texts = OwnTexts();
        // The pointer is taken after the assignment, which may move the string's buffer.
        texts.Names::tag = texts.tag.assign(tag).c_str();
    }
}

void CXMLSAXObject::Name(const char* name) {
    Texts& texts = OwnTexts();
    texts.Names::name = texts.name.assign(OrEmpty(name)).c_str();
}

const char* CXMLSAXObject::ErrorMsg() const {
    return m_ownsTexts ? OwnTexts().error.c_str() : "";
}

void CXMLSAXObject::ErrorMsg(const char* text) {
    OwnTexts().error = OrEmpty(text);
}

bool CXMLSAXObject::IsBound() {
    // The reason goes into the object itself, as there is no shared parser or writer to hold it.
    if (!m_sax)
        ErrorMsg("the object is bound to no parser or writer");
    return m_sax != nullptr;
}

bool CXMLSAXObject::DeSerializeFromFile(const char* path) {
    return IsBound() && m_sax->Parser().ParseFile(path, *this);
}

bool CXMLSAXObject::DeSerializeFromString(std::string_view text) {
    return IsBound() && m_sax->Parser().ParseText(text, *this);
}

bool CXMLSAXObject::SerializeToFile(const char* path) {
    // The writer calls the lambda while its document is open, so whatever `OnSerialize` adds lands
    // there, and its result decides whether the file is committed.
    return IsBound() && m_sax->Writer().WriteFile(path, [this] { return OnSerialize(); });
}

bool CXMLSAXObject::SerializeToString(std::string& text) {
    text.clear();
    return IsBound() && m_sax->Writer().WriteText(text, [this] { return OnSerialize(); });
}

// Clearing a link that was never set allocates nothing, and clearing the last one may let the
// state go. `Parent` and `Skip` work the same way.
void CXMLSAXObject::Child(CXMLSAXObject* reader) {
    if (reader || m_reading) {
        Made(m_reading).child = reader;
        LetGoAtRest(m_reading);
    }
}

void CXMLSAXObject::Parent(CXMLSAXObject* reader) {
    if (reader || m_reading) {
        Made(m_reading).parent = reader;
        LetGoAtRest(m_reading);
    }
}

void CXMLSAXObject::Skip(bool skip) {
    if (skip || m_reading) {
        Made(m_reading).skip = skip;
        LetGoAtRest(m_reading);
    }
}

void CXMLSAXObject::OnStartElement(const char* name) {
    ReaderState& reading = Made(m_reading);
    // Counts nested elements too, even those a child reads. For <a><b/></a> the reader of a goes
    // 1, 2, 1, 0, and a child started at b goes 1, 0.
    ++reading.depth;
    if (reading.child)
        reading.child->OnStartElement(name);
}

void CXMLSAXObject::OnEndElement(const char* name) {
    if (!m_reading)
        return;
    if (CXMLSAXObject* child = m_reading->child) {
        // The child goes first, so that its depth is up to date when it is tested below.
        child->OnEndElement(name);
        // The child's handler may have changed which reader is ours.
        if (!m_reading)
            return;
        // Depth 0 means that the child's element has just ended, and later events belong to this
        // object again.
        if (m_reading->child && m_reading->child->Depth() == 0) {
            // The child's state, at rest now, is kept for the next child.
            std::unique_ptr<ReaderState>& theirs = std::exchange(m_reading->child, nullptr)->m_reading;
            // Empty if the child has already let its state go.
            if (theirs) {
                theirs->parent = nullptr;
                if (theirs->AtRest())
                    m_reading->spare = std::move(theirs);
            }
        }
    }
    // An end without a matching start must not take the depth below 0.
    if (m_reading->depth > 0)
        --m_reading->depth;
    // Only an object outside its element can be at rest.
    if (m_reading->depth == 0)
        LetGoAtRest(m_reading);
}

// With no child to ask, the node is accepted, so an element that nobody handles does not count as
// an error.
bool CXMLSAXObject::OnReadNode(const char* name, const char* text) {
    CXMLSAXObject* child = Child();
    return !child || child->OnReadNode(name, text);
}

bool CXMLSAXObject::OnReadAttribute(const char* name, const char* value) {
    CXMLSAXObject* child = Child();
    return !child || child->OnReadAttribute(name, value);
}

void CXMLSAXObject::OnError(const char* message) {
    ErrorMsg(message);
}

bool CXMLSAXObject::OnSerialize() {
    if (!m_sax)
        return false;
    // The result can be ignored: a failure sticks to the document and shows in the next one. The
    // end call is needed in any case to keep the elements paired.
    m_sax->StartWriteElement(Tag());
    return m_sax->EndWriteElement(Tag());
}

void CXMLSAXObject::StartChild(CXMLSAXObject& child, const char* name) {
    ReaderState& reading = Made(m_reading);
    // Reuses the state of the previous child where there is one, which saves an allocation for
    // each element of a list.
    if (!child.m_reading)
        child.m_reading = reading.spare ? std::move(reading.spare) : std::make_unique<ReaderState>();
    reading.child = &child;
    child.m_reading->parent = this;
    // Comes last, when both links are in place. The handler may change this object's state, so
    // `reading` is not used after it.
    child.OnStartElement(name);
}

// A parse that ends early leaves a chain of readers in the middle of their elements.
void CXMLSAXObject::LeaveDocument() {
    // Takes each state out of its object before moving on to the child, whose pointer is saved
    // because the assignment destroys the state that held it. A loop needs no stack for a deep
    // chain, and it ends even if a link leads back, as that object's state is already gone.
    for (std::unique_ptr<ReaderState> reading = std::move(m_reading); reading;) {
        CXMLSAXObject* const child = reading->child;
        reading = child ? std::move(child->m_reading) : nullptr;
    }
}

bool CXMLSAXObject::GetStrValue(const char* text, char** value) {
    // Every text is a string, and an empty one is the absent string; only a missing target fails.
    if (!value)
        return false;
    COsString::Copy(text && *text ? text : nullptr, value);
    return true;
}

bool CXMLSAXObject::GetInt32Value(const char* text, int& value) {
    return ParseValue(OrEmpty(text), value);
}

bool CXMLSAXObject::GetInt32Value(const char* text, CNullable<int>& value) {
    return ParseNullable(text, value);
}

bool CXMLSAXObject::GetDoubleValue(const char* text, double& value) {
    return ParseValue(OrEmpty(text), value);
}

bool CXMLSAXObject::GetDoubleValue(const char* text, CNullable<double>& value) {
    return ParseNullable(text, value);
}

// Null text counts as empty and fails here, while the nullable form below reads it as the null
// value and succeeds.
bool CXMLSAXObject::GetBoolValue(const char* text, bool& value) {
    return ParseValue(OrEmpty(text), value);
}

bool CXMLSAXObject::GetBoolValue(const char* text, CNullable<bool>& value) {
    return ParseNullable(text, value);
}

// Needs both parts: "2024-03-05" alone fails.
bool CXMLSAXObject::GetDateTimeValue(const char* text, CNullable<_STSystemTime>& value) {
    return ParseNullable(text, value, TimeForm::DateTime);
}

// A time after the date fails, because what follows a date can only be a zone.
bool CXMLSAXObject::GetDateValue(const char* text, CNullable<_STSystemTime>& value) {
    return ParseNullable(text, value, TimeForm::Date);
}

bool CXMLSAXObject::GetTimeValue(const char* text, CNullable<_STSystemTime>& value) {
    return ParseNullable(text, value, TimeForm::Time);
}

// False without a parser or writer, and no error text is set then. Otherwise the result speaks for
// the whole document: once something has failed, each later call is false too. A null or empty
// value gives an empty element.
bool CXMLSAXObject::AddStrChildNode(const char* name, const char* value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Child, name, value);
}

bool CXMLSAXObject::AddInt32ChildNode(const char* name, const CNullable<int>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Child, name, value);
}

bool CXMLSAXObject::AddDoubleChildNode(const char* name, const CNullable<double>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Child, name, value);
}

bool CXMLSAXObject::AddBoolChildNode(const char* name, const CNullable<bool>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Child, name, value);
}

bool CXMLSAXObject::AddDateTimeChildNode(const char* name, const CNullable<_STSystemTime>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Child, name, value, TimeForm::DateTime);
}

// The time of day in the value is neither checked nor written.
bool CXMLSAXObject::AddDateChildNode(const char* name, const CNullable<_STSystemTime>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Child, name, value, TimeForm::Date);
}

// Milliseconds are dropped here; the date-time form keeps them.
bool CXMLSAXObject::AddTimeChildNode(const char* name, const CNullable<_STSystemTime>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Child, name, value, TimeForm::Time);
}

// Has to come before the element's children and content. A null pointer leaves the attribute out,
// and an empty string writes it empty.
bool CXMLSAXObject::AddStrNodeAttr(const char* name, const char* value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Attribute, name, value);
}

// A null value writes nothing and still succeeds. Its name is not recorded, so a later call may
// still give that attribute.
bool CXMLSAXObject::AddInt32NodeAttr(const char* name, const CNullable<int>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Attribute, name, value);
}

// An infinite number or a NaN fails the document, as does one in a child or in content.
bool CXMLSAXObject::AddDoubleNodeAttr(const char* name, const CNullable<double>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Attribute, name, value);
}

bool CXMLSAXObject::AddBoolNodeAttr(const char* name, const CNullable<bool>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Attribute, name, value);
}

bool CXMLSAXObject::AddDateNodeAttr(const char* name, const CNullable<_STSystemTime>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Attribute, name, value, TimeForm::Date);
}

bool CXMLSAXObject::AddTimeNodeAttr(const char* name, const CNullable<_STSystemTime>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Attribute, name, value, TimeForm::Time);
}

// `name` must be that of the open element; it is a check and is not written. A null or empty value
// adds nothing, so an element without children still closes as "/>".
bool CXMLSAXObject::SetStrNodeContent(const char* name, const char* value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Content, name, value);
}

bool CXMLSAXObject::SetInt32NodeContent(const char* name, const CNullable<int>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Content, name, value);
}

bool CXMLSAXObject::SetDoubleNodeContent(const char* name, const CNullable<double>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Content, name, value);
}

// Milliseconds appear when they are not 0, in three digits: 5 is written as ".005".
bool CXMLSAXObject::SetDateTimeNodeContent(const char* name, const CNullable<_STSystemTime>& value) {
    return m_sax && m_sax->Writer().PutChecked(Place::Content, name, value, TimeForm::DateTime);
}
