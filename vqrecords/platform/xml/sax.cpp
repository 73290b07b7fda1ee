/*
 * Joins one parser and one writer behind the public class. The private accessors hand them out and
 * note which was used last, and the error text is taken from that one.
 */
#include <vqrecords/platform/xml/sax.h>

#include <vqrecords/platform/xml/internal/parser.h>
#include <vqrecords/platform/xml/internal/writer.h>

struct CVQXMLSAX::State {
    vq::xml::Parser parser;
    vq::xml::Writer writer;
    bool wroteLast = false;
    std::string message;
};

CVQXMLSAX::CVQXMLSAX() : m_state(std::make_unique<State>()) {}

CVQXMLSAX::~CVQXMLSAX() = default;

bool CVQXMLSAX::StartWriteElement(const char* name) {
    return Writer().OpenChecked(name);
}

bool CVQXMLSAX::EndWriteElement(const char* name) {
    return Writer().CloseChecked(name);
}

void CVQXMLSAX::StopParse() {
    m_state->parser.Stop();
}

const char* CVQXMLSAX::ErrorMsg() const {
    // A handler may write in the middle of a parse, and has the word only while it does.
    const bool writerSpeaks = m_state->parser.IsRunning() ? m_state->writer.IsWriting() : m_state->wroteLast;
    // Kept in the state, since the returned pointer needs an owner.
    m_state->message = writerSpeaks ? m_state->writer.Message() : m_state->parser.Message();
    return m_state->message.c_str();
}

vq::xml::Parser& CVQXMLSAX::Parser() {
    m_state->wroteLast = false;
    return m_state->parser;
}

vq::xml::Writer& CVQXMLSAX::Writer() {
    // A write from inside a handler does not count as the last: once the parse ends, its own
    // message matters.
    m_state->wroteLast = !m_state->parser.IsRunning();
    return m_state->writer;
}
