/*
 * Turns calls that open, fill and close elements into XML text, collected in a buffer and handed
 * to a sink that writes a file or grows a string. The write methods set up the sink and run the
 * body, whose calls come back to the same writer and share its stack of open names, its start tag
 * state and its failure flag. A failure sticks: later calls still keep the stack in step, but
 * their output is dropped. Attributes have to come first, because a child or text ends the start
 * tag.
 */
#include <vqrecords/platform/xml/internal/writer.h>

#include <vqrecords/platform/os/internal/system.h>
#include <vqrecords/platform/os/internal/utf8.h>
#include <vqrecords/platform/xml/internal/limits.h>
#include <vqrecords/platform/xml/internal/parser.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vq::xml {
namespace {

/// The reference that stands for a character, or nothing where it can stand for itself.
/// Parsers turn a bare carriage return, and any white space in an attribute, into something else.
std::string_view ReferenceFor(char32_t character, Place place) {
    const bool inAttribute = place == Place::Attribute;
    switch (character) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '\r':
        return "&#13;";
    case '"':
        return inAttribute ? "&quot;" : "";
    case '\t':
        return inAttribute ? "&#9;" : "";
    case '\n':
        return inAttribute ? "&#10;" : "";
    default:
        return "";
    }
}

// The quick test for bytes that need neither decoding nor a reference. Control characters and
// bytes of longer UTF-8 sequences take the slow path.
bool IsOrdinary(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= ' ' && byte < 0x80 && c != '&' && c != '<' && c != '>' && c != '"';
}

// XML 1.0 has no form for the other control characters, not even a reference, so escaping cannot
// save them.
bool XmlCarries(char32_t character) {
    if (character < ' ')
        return character == '\t' || character == '\n' || character == '\r';
    return character != 0xFFFE && character != 0xFFFF;
}

} // namespace

bool Writer::WriteFile(const char* path, const Body& body) {
    // A write started from inside a body is refused before the reset, which would wipe the state
    // of the running document.
    if (m_sink)
        return false;
    Reset(OrEmpty(path));
    os::ReplacingFile file;
    std::error_code error = file.Open(OrEmpty(path));
    if (!error) {
        if (!WriteDocument([&](std::string_view bytes) { return file.Write(bytes); }, body))
            return false;
        // Reached after a sound and complete document; a body that returns false leaves the file
        // uncommitted.
        error = file.Commit();
    }
    if (error)
        Fail("cannot write the file: " + error.message());
    return !error;
}

bool Writer::WriteText(std::string& text, const Body& body) {
    if (m_sink)
        return false;
    Reset("(text)");
    std::string document;
    const auto sink = [&](std::string_view bytes) {
        document += bytes;
        return std::error_code();
    };
    const bool complete = WriteDocument(sink, body);
    // An incomplete but sound document is still handed over, although the result is false. A
    // failed one gives an empty string.
    text = m_failed ? std::string() : std::move(document);
    return complete;
}

bool Writer::WriteDocument(const Sink& sink, const Body& body) {
    // Runs on an exception from the body as well. Otherwise `m_sink` would point to a dead sink
    // and each later write would be refused.
    struct Session {
        Writer& writer;
        ~Session() {
            writer.m_sink = nullptr;
            writer.m_open.clear();
        }
    } session{*this};
    m_sink = &sink;

    Append(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    const bool complete = body();
    if (!m_open.empty())
        Fail("the element is not closed");
    else if (!m_hasRoot)
        Fail("no element was written");
    else if (!complete)
        Remark("the object could not write all of itself");
    // Comes after the checks, so a document found faulty there does not send its last buffer. The
    // flush can itself fail, hence the second look at `m_failed`.
    Flush();

    // A part may have left a remark although the whole was written.
    if (complete && !m_failed)
        m_message.clear();
    return complete && !m_failed;
}

void Writer::Reset(const char* destination) {
    m_destination = destination;
    m_message.clear();
    m_open.clear();
    m_names.clear();
    m_failed = m_inStartTag = m_hasRoot = false;
    m_used = 0;
}

bool Writer::Open(std::string_view name) {
    // Without a sink, the first element starts afresh, so that an earlier failure does not stick
    // to it.
    if (!IsWriting())
        Reset("(no document)");
    const bool secondRoot = m_open.empty() && m_hasRoot;
    EndStartTag();
    // Names lie end to end: with "a" and "bc" open, `m_names` is "abc" and `m_open` is {0, 1}. The
    // element is pushed even if it fails below, so that its `Close` has something to pop.
    m_open.push_back(m_names.size());
    m_names += name;
    m_hostAttributes.clear();
    m_hasRoot = m_inStartTag = true;
    if (secondRoot)
        Fail("a document has only one root");
    else if (m_open.size() > kMaxDepth)
        Fail(kTooDeep);
    Append("<");
    Append(name);
    return !m_failed;
}

// Needs an open element. If the start tag is still unfinished, nothing was put inside, and the
// short form will do.
void Writer::Close() {
    if (m_inStartTag) {
        Append("/>");
    } else {
        Append("</");
        Append(OpenName());
        Append(">");
    }
    m_inStartTag = false;
    m_names.erase(m_open.back());
    m_open.pop_back();
}

bool Writer::OpenChecked(const char* name) {
    Open(OrEmpty(name));
    // Checked after opening, so that the message names this element and the matching close stays
    // paired.
    if (!Parser::IsName(OrEmpty(name)))
        Fail("that is not an XML name");
    return !m_failed;
}

bool Writer::CloseChecked(const char* name) {
    if (m_open.empty() || OpenName() != OrEmpty(name))
        Fail("it is not the open element", Place::Child, OrEmpty(name));
    // Closes the innermost element even on a wrong name, so that a host's calls still unwind the
    // stack.
    if (!m_open.empty())
        Close();
    return !m_failed;
}

bool Writer::CheckName(Place place, const char* name) {
    const std::string_view view = OrEmpty(name);
    // Content is addressed by the name of the open element itself, while a child or an attribute
    // brings a new name.
    if (m_open.empty())
        Fail("a value stands outside the root element", place, view);
    else if (place == Place::Content ? view != OpenName() : !Parser::IsName(view))
        Fail(place == Place::Content ? "the text is for another element" : "that is not an XML name", place,
             view);
    else if (place == Place::Attribute &&
             std::count(m_hostAttributes.begin(), m_hostAttributes.end(), view) > 0)
        Fail("the attribute is given twice", place, view);
    return !m_failed;
}

void Writer::Put(Place place, std::string_view name, const char* text) {
    // An empty string counts as null except in an attribute, which is written as name="".
    if (!text || (*text == '\0' && place != Place::Attribute))
        return PutNull(place, name);
    if (BeginValue(place, name)) {
        AppendEscaped(place, name, text);
        EndValue(place, name);
    }
}

void Writer::Put(Place place, std::string_view name, const CNullable<int>& value) {
    if (value.HasValue())
        PutPlain(place, name, NumberText(value.GetValueOrDefault()).View());
    else
        PutNull(place, name);
}

void Writer::Put(Place place, std::string_view name, const CNullable<double>& value) {
    if (!value.HasValue())
        PutNull(place, name);
    else if (std::isfinite(value.GetValueOrDefault()))
        PutPlain(place, name, NumberText(value.GetValueOrDefault()).View());
    else
        Fail("the number is not finite", place, name);
}

void Writer::Put(Place place, std::string_view name, const CNullable<bool>& value) {
    if (value.HasValue())
        PutPlain(place, name, value.GetValueOrDefault() ? "true" : "false");
    else
        PutNull(place, name);
}

void Writer::Put(Place place, std::string_view name, const CNullable<_STSystemTime>& value, TimeForm form) {
    if (!value.HasValue())
        PutNull(place, name);
    else if (IsPossible(value, form))
        PutPlain(place, name, TimeText(value, form).View());
    else
        Fail("there is no such date or time", place, name);
}

void Writer::PutNull(Place place, std::string_view name) {
    // A null attribute or content is left out; a null child becomes an empty element.
    if (place != Place::Child)
        return;
    // The value's own element is one level deeper but is not on the stack, hence `>=` here and `>`
    // in `Open`, which has already pushed.
    if (m_open.size() >= kMaxDepth)
        return Fail(kTooDeep, place, name);
    EndStartTag();
    Append("<");
    Append(name);
    Append("/>");
}

void Writer::PutPlain(Place place, std::string_view name, std::string_view text) {
    if (BeginValue(place, name)) {
        Append(text);
        EndValue(place, name);
    }
}

bool Writer::BeginValue(Place place, std::string_view name) {
    if (place == Place::Attribute) {
        if (!m_inStartTag)
            Fail("the attribute comes after the element's content", place, name);
        Append(" ");
        Append(name);
        Append("=\"");
        return !m_failed;
    }
    EndStartTag();
    if (place == Place::Child) {
        if (m_open.size() >= kMaxDepth)
            Fail(kTooDeep, place, name);
        Append("<");
        Append(name);
        Append(">");
    }
    // On false the caller skips the text and the end tag. The unbalanced output does no harm,
    // since a failed document is no longer flushed.
    return !m_failed;
}

void Writer::EndValue(Place place, std::string_view name) {
    if (place == Place::Attribute) {
        Append("\"");
    } else if (place == Place::Child) {
        Append("</");
        Append(name);
        Append(">");
    }
}

// The ">" is held back until something follows, which lets attributes be added and lets `Close`
// write "/>".
void Writer::EndStartTag() {
    if (m_inStartTag)
        Append(">");
    m_inStartTag = false;
}

void Writer::AppendEscaped(Place place, std::string_view name, std::string_view text) {
    // `text` is what has not been appended yet, `rest` what has not been looked at.
    for (std::string_view rest = text; !rest.empty();) {
        if (IsOrdinary(rest.front())) {
            rest.remove_prefix(1);
            continue;
        }
        // Taken before decoding shortens `rest`. For "a<b" the offset at "<" is 1: "a" and "&lt;"
        // are appended, and "b" is left for the end.
        const std::size_t offset = text.size() - rest.size();
        const char32_t character = TakeCharacter(rest);
        if (character == kNotUtf8)
            return Fail("the text is not UTF-8", place, name);
        if (!XmlCarries(character))
            return Fail("the text holds a character that XML cannot carry", place, name);
        if (const std::string_view reference = ReferenceFor(character, place); !reference.empty()) {
            Append(text.substr(0, offset));
            Append(reference);
            text = rest;
        }
    }
    Append(text);
}

// Sends what is waiting, then refills the buffer piece by piece; the last piece stays in it.
// 150000 bytes go as 65536, 65536 and 18928.
void Writer::AppendLarge(std::string_view bytes) {
    while (!bytes.empty()) {
        Flush();
        m_used = bytes.copy(m_buffer, sizeof m_buffer);
        bytes.remove_prefix(m_used);
    }
}

void Writer::Flush() {
    if (m_sink && !m_failed) {
        if (const std::error_code error = (*m_sink)({m_buffer, m_used}))
            Fail("cannot write the file: " + error.message());
    }
    // Counted even when the bytes are dropped, because `PutChecked` compares the totals to see
    // whether an attribute was written.
    m_written += m_used;
    m_used = 0;
}

std::string_view Writer::OpenName() const {
    return std::string_view(m_names).substr(m_open.back());
}

std::string Writer::Position(Place place, std::string_view name) const {
    std::string text = m_destination;
    if (place == Place::Child || !m_open.empty())
        text.append(": element \"").append(place == Place::Child ? name : OpenName()).append("\"");
    if (place == Place::Attribute)
        text.append(", attribute \"").append(name).append("\"");
    return text;
}

// The first remark stays, so the reason nearest the cause survives while outer objects return
// false in turn.
void Writer::Remark(std::string_view reason) {
    if (m_message.empty())
        m_message = Position(Place::Content, {}).append(": ").append(reason);
}

// Replaces a remark, but not an earlier failure.
void Writer::Fail(std::string_view reason, Place place, std::string_view name) {
    if (!std::exchange(m_failed, true))
        m_message = Position(place, name).append(": ").append(reason);
}

std::string Writer::Message() const {
    return m_message.empty() && IsWriting() ? Position(Place::Content, {}) : m_message;
}

} // namespace vq::xml
