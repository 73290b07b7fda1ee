#pragma once

#include <vqrecords/core/internal/enum_texts.h>
#include <vqrecords/core/record.h>
#include <vqrecords/platform/log/logger.h>
#include <vqrecords/platform/xml/internal/writer.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One row of a table, and what its functions are given while a record is read or written.
namespace vq {

class Reading;
class Row;
class Writing;

/// The data of a row. The functions of table.h fill in what it is; the options of `Row` add its quirks.
struct RowData {
    enum class Kind {
        Value,    ///< An attribute, a child element with a text, or the element's own text.
        Record,   ///< The element of a child record.
        Group,    ///< An element without a class of its own, whose rows are fields of the same record.
        Sequence, ///< Rows that several tables share; they take its place.
    };
    enum class OnUnknown { BecomesNull, Keeps, Becomes, Stops };
    enum class OnInvalid { LeftOut, WrittenEmpty, Stops };

    Kind kind = Kind::Value;
    xml::Place place = xml::Place::Child;
    std::string_view name; ///< A literal. Empty for an element's own text, which goes by the element's name.
    std::vector<Row> rows;

    std::function<bool(Reading&, const char* text)> read;
    std::function<CXMLSAXObject&(CVQObject&, CVQXMLSAX*)> create;
    std::function<void(Writing&)> write;
    std::function<bool(const CVQObject&)> when;
    std::function<void(CVQObject&)> onStart;
    std::function<void(CVQObject&)> onEnd;
    std::function<void(CVQObject&)> clear;            ///< Lists only.
    std::function<bool(const CVQObject&)> hasEntries; ///< Lists only.

    bool isRead = true;
    bool isWritten = true;
    bool matchCase = false;
    bool atAnyDepth = false;
    bool evenWhenNull = false;
    bool onlyWithEntries = false;
    bool unknownIsLogged = true;
    xml::TimeForm timeForm = xml::TimeForm::DateTime;
    std::size_t maxLength = std::string::npos;
    EnumTexts texts;
    OnUnknown onUnknown = OnUnknown::BecomesNull;
    int unknownValue = 0;
    OnInvalid onInvalid = OnInvalid::LeftOut;
    std::string_view label;
    std::optional<ErrorText> errorText;
};

/// Logs a row's failures in the name of its record.
class Reporting {
public:
    /// The instance's element tag, and the field's name, as messages show them.
    std::string Tag() const { return m_tag; }
    std::string Label() const { return std::string(m_row->label.empty() ? m_row->name : m_row->label); }

    /// Writes one line with the object name as its source.
    void Log(ELogLevel level, const std::string& line) const;
    /// Sets the error text as the class or the row has it: to `composed`, to the parser's, or not at all.
    void SetErrorText(const std::string& composed) const;

protected:
    Reporting(const char* source, const char* tag, ErrorText errorText, CVQXmlObject* object,
              const RowData* row)
        : m_source(source), m_tag(tag), m_errorText(errorText), m_object(object), m_row(row) {}

    template <class Enum>
    EnumTexts Texts() const {
        return m_row->texts.IsEmpty() ? TextsOf(Enum()) : m_row->texts;
    }

    const char* m_source;
    const char* m_tag;
    ErrorText m_errorText;
    CVQXmlObject* m_object; ///< Null while a parent writes the record, which must then stay as it is.
    const RowData* m_row;
};

/// A row is taking one text, which is null when it is empty.
class Reading : public Reporting {
public:
    Reading(CVQXmlObject& object, CVQObject& record, ErrorText errorText, const RowData& row,
            const char* name)
        : Reporting(object.Name(), object.Tag(), errorText, &object, &row), m_record(record), m_name(name) {}

    CVQObject& Record() const { return m_record; }
    /// The name of the element or attribute, as the document spells it.
    const char* Name() const { return m_name; }

    /// Reads the text into a field the usual way, under the row's options. False stops the read.
    bool Read(const char* text, OwnedText& field) const;
    bool Read(const char* text, int& field) const { return xml::ParseValue(OrEmpty(text), field); }
    bool Read(const char* text, CNullable<_STSystemTime>& field) const {
        return xml::ParseNullable(text, field, m_row->timeForm);
    }
    template <class T>
    bool Read(const char* text, CNullable<T>& field) const {
        if constexpr (std::is_enum_v<T>) {
            CNullable<int> number = Converted<int>(field);
            const bool goesOn = ReadEnum(text, Texts<T>(), number);
            field = Converted<T>(number);
            return goesOn;
        } else {
            return xml::ParseNullable(text, field);
        }
    }
    template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
    bool Read(const char* text, Enum& field) const {
        CNullable<Enum> value = field;
        const bool goesOn = Read(text, value);
        field = value;
        return goesOn;
    }

    /// Sets the error text and logs "<label> in <tag> can not be realized: <text>".
    void ReportUnrealized(ELogLevel level, const std::string& text) const;

private:
    template <class To, class From>
    static CNullable<To> Converted(const CNullable<From>& value) {
        return value.HasValue() ? CNullable(static_cast<To>(value.GetValueOrDefault())) : CNullable<To>();
    }
    bool ReadEnum(const char* text, EnumTexts texts, CNullable<int>& field) const;

    CVQObject& m_record;
    const char* m_name;
};

/// A record is being written, row by row.
class Writing : public Reporting {
public:
    Writing(xml::Writer& writer, const CVQObject& record, const Identity& identity, const char* tag,
            CVQXmlObject* object)
        : Reporting(object ? object->Name() : identity.name, tag, identity.errorText, object, nullptr),
          m_writer(writer), m_record(record) {}

    const CVQObject& Record() const { return m_record; }
    /// Whether the host asked this very object to write itself. Only then may writing change it.
    bool IsOwnWrite() const { return m_object != nullptr; }

    /// Writes a value the usual way, under the row's name, place and options.
    void Put(const char* text);
    void Put(const std::string& text) { Put(text.c_str()); }
    void Put(const OwnedText& text) { Put(text.Get()); }
    void Put(int value) { Put(CNullable(value)); }
    void Put(const CNullable<_STSystemTime>& value) {
        m_writer.Put(m_row->place, m_row->name, value, m_row->timeForm);
    }
    template <class T>
    void Put(const CNullable<T>& value) {
        if constexpr (!std::is_enum_v<T>)
            m_writer.Put(m_row->place, m_row->name, value);
        else if (value.HasValue())
            Put(T(value));
        else
            PutEmpty();
    }
    template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
    void Put(Enum value) {
        PutEnum(static_cast<int>(value), Texts<Enum>());
    }
    /// Hands the row over without a text.
    void PutEmpty() { m_writer.Put(m_row->place, m_row->name, nullptr); }

    /// Writes a child record, uncopied and unchanged, as a copy of it of the class `As` would write itself.
    template <class As = void, class Record>
    void Write(const Record& child) {
        if constexpr (std::is_void_v<As> || std::is_same_v<As, Record>)
            Write(Record::XmlForm(), child, child.Tag());
        else
            Write(As::XmlForm(), child, As::s_NodeTag);
    }
    /// The rows of `form` must touch only fields that `child` has. `tag` is the one its log lines show.
    void Write(const Form& form, const CVQObject& child, const char* tag);

    /// Sets the error text and logs "<label> in <tag> is not valid: <value>!".
    void ReportInvalid(ELogLevel level, int value) const;
    /// Something is left out: the rest is written, and the record and all its parents return false.
    /// The reason becomes the writer's message, so it must not quote a value.
    void Fail(const std::string& reason);
    /// The same, but the record's further rows are not written.
    void Stop(const std::string& reason);

private:
    friend class Form;

    void PutEnum(int value, EnumTexts texts);

    xml::Writer& m_writer;
    const CVQObject& m_record;
    bool m_complete = true;
    bool m_stopped = false;
};

template <class Result, class Record, class... More>
Record& FirstParameter(const std::function<Result(Record&, More...)>&);

/// The record as the class that a function takes for its first parameter.
template <class Function, class Object>
auto& RecordFor(Object& record) {
    return static_cast<decltype(FirstParameter(std::function(std::declval<Function>())))>(record);
}

/// A row with its options. A row is read ignoring case, and written even when null unless it is a text.
///
/// The functions that options take are given the record first, as `Self&` or any base of it. Those that
/// write take it as constant; in a wire form they take the `Native` class, which is all a parent holds.
class Row : public RowData {
public:
    explicit Row(Kind rowKind, std::string_view rowName = {}, xml::Place rowPlace = xml::Place::Child);
    Row(const Row&);
    Row(Row&&) noexcept;
    ~Row();

    // Names and directions.
    Row& Named(std::string_view other) { return Set(name, other); }
    Row& MatchCase() { return Set(matchCase, true); }
    Row& ReadOnly() { return Set(isWritten, false); }
    Row& WriteOnly() { return Set(isRead, false); }
    /// An attribute that is also taken from any element inside the record's.
    Row& AtAnyDepth() { return Set(atAnyDepth, true); }

    // Texts, dates and lists.
    /// A null text gives an empty element rather than none.
    Row& EvenWhenNull() { return Set(evenWhenNull, true); }
    /// A text of more bytes is stored, logged as "<label> over length!", and stops the read.
    Row& AtMost(std::size_t bytes) { return Set(maxLength, bytes); }
    Row& DateOnly() { return Set(timeForm, xml::TimeForm::Date); }
    Row& TimeOnly() { return Set(timeForm, xml::TimeForm::Time); }
    /// A list that is not emptied when the element around it starts.
    Row& Accumulates() { return Set(clear, nullptr); }

    // Enumerations. An empty text changes nothing. A text outside the table (unknown) makes the field null,
    // a value outside it (invalid) is left out, and both are logged as warnings.
    Row& Texts(EnumTexts other) { return Set(texts, other); }
    Row& UnknownKeepsValue() { return Set(onUnknown, OnUnknown::Keeps); }
    template <class Enum>
    Row& UnknownBecomes(Enum value) {
        return Set(onUnknown, OnUnknown::Becomes).Set(unknownValue, static_cast<int>(value));
    }
    Row& UnknownStops() { return Set(onUnknown, OnUnknown::Stops); }
    /// Neither a log line nor an error text.
    Row& UnknownIsSilent() { return Set(unknownIsLogged, false); }
    Row& InvalidWrittenEmpty() { return Set(onInvalid, OnInvalid::WrittenEmpty); }
    Row& InvalidStops() { return Set(onInvalid, OnInvalid::Stops); }

    // Messages.
    Row& LoggedAs(std::string_view other) { return Set(label, other); }
    Row& ErrorTextFromParser() { return Set(errorText, ErrorText::FromParser); }
    Row& ErrorTextComposed() { return Set(errorText, ErrorText::Composed); }

    /// `bool(Record&, const char* text, Reading&)` reads in place of the usual way.
    template <class Function>
    Row& ReadWith(Function function) {
        return Set(read, [=](Reading& in, const char* text) {
            return function(RecordFor<Function>(in.Record()), text, in);
        });
    }
    /// `void(Record&)` runs after the row has been read with success.
    template <class Function>
    Row& Then(Function function) {
        return Set(read, [=, first = read](Reading& in, const char* text) {
            const bool taken = first(in, text);
            if (taken)
                function(RecordFor<Function>(in.Record()));
            return taken;
        });
    }
    /// `void(Record&)` runs at the start, or after the end, of a group's or a child record's element.
    template <class Function>
    Row& OnStart(Function function) {
        return Set(onStart, [=](CVQObject& record) { function(RecordFor<Function>(record)); });
    }
    template <class Function>
    Row& OnEnd(Function function) {
        return Set(onEnd, [=](CVQObject& record) { function(RecordFor<Function>(record)); });
    }

    /// `void(const Record&, Writing&)` writes in place of the usual way.
    template <class Function>
    Row& WriteWith(Function function) {
        return Set(write, [=](Writing& out) { function(RecordFor<Function>(out.Record()), out); });
    }
    /// `Value(const Record&)` gives what is written in place of the field.
    template <class Function>
    Row& WrittenAs(Function function) {
        return Set(write, [=](Writing& out) { out.Put(function(RecordFor<Function>(out.Record()))); });
    }
    /// The same value is written every time.
    template <class Value>
    Row& Always(Value value) {
        return Set(write, [=](Writing& out) { out.Put(value); });
    }
    /// `bool(const Record&)` says whether the row is written at all.
    template <class Function>
    Row& When(Function function) {
        return Set(when, [=](const CVQObject& record) { return function(RecordFor<Function>(record)); });
    }

private:
    template <class Option, class Value>
    Row& Set(Option& option, Value value) {
        option = std::move(value);
        return *this;
    }
};

} // namespace vq
