/*
 * Does the usual reading and writing of one row and reports what goes wrong. Reading returns false
 * to stop the read, while Writing records failure in m_complete and m_stopped, which the Form
 * checks as it goes through the rows. Both report through their base, which logs each message and
 * sets an error text only if it has an object.
 */
#include <vqrecords/core/internal/row.h>

#include <vqrecords/core/internal/form.h>

#include <cstring>

namespace vq {

Row::Row(Kind rowKind, std::string_view rowName, xml::Place rowPlace) {
    kind = rowKind;
    name = rowName;
    place = rowPlace;
}

Row::Row(const Row&) = default;
// Being noexcept, it lets a growing vector move its rows instead of copying their functions and
// nested rows.
Row::Row(Row&&) noexcept = default;
Row::~Row() = default;

void Reporting::Log(ELogLevel level, const std::string& line) const {
    CVQLogger::WriteLog(m_source, level, ELogCatalogs::Records, "%s", line.c_str());
}

void Reporting::SetErrorText(const std::string& composed) const {
    if (!m_object)
        return;
    // The row's own setting goes before that of the class. FromParser without a parser leaves the
    // old error text in place.
    const ErrorText errorText = m_row->errorText.value_or(m_errorText);
    if (errorText == ErrorText::Composed)
        m_object->ErrorMsg(composed.c_str());
    else if (errorText == ErrorText::FromParser && m_object->Sax())
        m_object->ErrorMsg(m_object->Sax()->ErrorMsg());
}

bool Reading::Read(const char* text, OwnedText& field) const {
    // Stored before the length is checked, so an overlong text stays in the field although the
    // read stops. With AtMost(20), 20 bytes pass and 21 do not.
    field.Assign(text);
    if (!text || m_row->maxLength == std::string::npos || std::strlen(text) <= m_row->maxLength)
        return true;
    SetErrorText(Label() + " over length");
    Log(ELogLevel::Error, Label() + " over length!\n");
    return false;
}

bool Reading::ReadEnum(const char* text, EnumTexts texts, CNullable<int>& field) const {
    if (!text)
        return true;
    if (const EnumText* entry = texts.Find(text)) {
        field = entry->value;
        return true;
    }

    // Keeps matches neither branch and leaves the field alone; Stops makes it null before the read
    // ends.
    if (m_row->onUnknown == RowData::OnUnknown::Becomes)
        field = m_row->unknownValue;
    else if (m_row->onUnknown != RowData::OnUnknown::Keeps)
        field = nullptr;
    const bool stops = m_row->onUnknown == RowData::OnUnknown::Stops;
    if (m_row->unknownIsLogged)
        ReportUnrealized(stops ? ELogLevel::Error : ELogLevel::Warning, text);
    return !stops;
}

void Reading::ReportUnrealized(ELogLevel level, const std::string& text) const {
    SetErrorText(Label() + " in " + Tag() + " can not be gained, content = " + text);
    Log(level, Label() + " in " + Tag() + " can not be realized: " + text + "\n");
}

void Writing::Put(const char* text) {
    if (text || m_row->evenWhenNull)
        m_writer.Put(m_row->place, m_row->name, text);
}

void Writing::PutEnum(int value, EnumTexts texts) {
    if (const char* text = texts.TextOf(value))
        return Put(text);

    const bool stops = m_row->onInvalid == RowData::OnInvalid::Stops;
    ReportInvalid(stops ? ELogLevel::Error : ELogLevel::Warning, value);
    // For LeftOut the report is all that happens, and the record still counts as complete.
    if (stops)
        Stop(Label() + " is not valid");
    else if (m_row->onInvalid == RowData::OnInvalid::WrittenEmpty)
        PutEmpty();
}

void Writing::Write(const Form& form, const CVQObject& child, const char* tag) {
    // A child's failure passes up through all its parents this way, but m_stopped is not set, so
    // the parent's remaining rows are still written.
    if (!form.Write(m_writer, child, tag))
        m_complete = false;
}

void Writing::ReportInvalid(ELogLevel level, int value) const {
    const std::string message = Label() + " in " + Tag() + " is not valid";
    SetErrorText(message);
    Log(level, message + ": " + std::to_string(value) + "!\n");
}

void Writing::Fail(const std::string& reason) {
    m_writer.Remark(reason);
    m_complete = false;
}

void Writing::Stop(const std::string& reason) {
    Fail(reason);
    m_stopped = true;
}

} // namespace vq
