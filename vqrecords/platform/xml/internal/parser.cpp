#include <vqrecords/platform/xml/internal/parser.h>

#include <vqrecords/platform/os/internal/ascii.h>
#include <vqrecords/platform/os/internal/system.h>
#include <vqrecords/platform/xml/internal/limits.h>
#include <vqrecords/platform/xml/sax_object.h>

#include <expat.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <vector>

namespace vq::xml {
namespace {

constexpr std::size_t kChunk = std::size_t{64} << 10;
constexpr std::size_t kLargestChunk = std::size_t{256} << 20;

using Expat = std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)>;

Expat MakeExpat() {
    Expat expat(XML_ParserCreate(nullptr), &XML_ParserFree);
    if (!expat)
        throw std::bad_alloc();
    return expat;
}

} // namespace

/// One parse of one document.
class Parser::Run {
public:
    Run(Parser& parser, const char* origin, CXMLSAXObject& root)
        : m_parser(parser), m_origin(origin), m_root(root), m_expat(MakeExpat()) {
        XML_SetUserData(m_expat.get(), this);
        XML_SetElementHandler(m_expat.get(), Callback<&Run::Start>, Callback<&Run::End>);
        XML_SetCharacterDataHandler(m_expat.get(), Callback<&Run::Characters>);
        XML_SetStartDoctypeDeclHandler(m_expat.get(), Callback<&Run::Doctype>);
        m_parser.m_run = this;
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        m_parser.m_run = nullptr;
        m_root.LeaveDocument();
    }

    bool Read(const Source& source) {
        for (std::size_t chunk = kChunk; m_state == State::Running;) {
            const XML_Index before = XML_GetCurrentByteIndex(m_expat.get());
            Feed(source, chunk);
            // Expat scans an unfinished tag anew with every chunk, so a huge one must come in few.
            const bool stuck = XML_GetCurrentByteIndex(m_expat.get()) == before;
            chunk = stuck ? std::min(chunk * 2, kLargestChunk) : kChunk;
        }
        if (m_exception)
            std::rethrow_exception(m_exception);
        if (m_state == State::Broken)
            m_root.OnError(m_parser.m_failure.c_str());
        return m_state == State::Done;
    }

    void Stop() {
        if (m_state == State::Running)
            Halt(State::Done);
    }

    std::string Position() const {
        std::string text = std::string(m_origin) + ":" +
                           std::to_string(XML_GetCurrentLineNumber(m_expat.get())) + ":" +
                           std::to_string(XML_GetCurrentColumnNumber(m_expat.get()) + 1);
        if (!m_open.empty())
            text += ": element \"" + m_names.substr(m_open.back().name) + "\"";
        if (m_attribute)
            text += std::string(", attribute \"") + m_attribute + "\"";
        return text;
    }

private:
    enum class State {
        Running,
        Done,
        Refused, ///< By a handler, which sets its own error text if it has one.
        Broken,
    };

    /// An element that has started and not yet ended.
    struct Element {
        std::size_t name; ///< Where its name begins in `m_names`.
        std::size_t text; ///< Where its text begins in `m_text`.
    };

    /// Keeps exceptions out of expat's C frames, and events from the handlers once the parse is over.
    template <auto Handler, class... Arguments>
    static void XMLCALL Callback(void* self, Arguments... arguments) noexcept {
        Run& run = *static_cast<Run*>(self);
        if (run.m_state != State::Running)
            return;
        try {
            (run.*Handler)(arguments...);
        } catch (...) {
            run.m_exception = std::current_exception();
            run.Halt(State::Refused);
        }
    }

    void Feed(const Source& source, std::size_t size) {
        void* buffer = XML_GetBuffer(m_expat.get(), static_cast<int>(size));
        if (!buffer)
            return Fail(State::Broken, XML_ErrorString(XML_ERROR_NO_MEMORY));
        if (const std::error_code error = source(static_cast<char*>(buffer), size))
            return Fail(State::Broken, "cannot read the file: " + error.message());

        const XML_Status status = XML_ParseBuffer(m_expat.get(), static_cast<int>(size), size == 0);
        if (m_state != State::Running)
            return;
        if (status != XML_STATUS_OK)
            Fail(State::Broken, XML_ErrorString(XML_GetErrorCode(m_expat.get())));
        else if (size == 0)
            m_state = State::Done;
    }

    void Start(const char* name, const char** attributes) {
        EndStretch();
        m_open.push_back({m_names.size(), m_text.size()});
        m_names += name;
        m_hasChildren = false;
        if (m_open.size() > kMaxDepth)
            return Fail(State::Broken, kTooDeep);

        m_root.OnStartElement(name);
        for (; *attributes && m_state == State::Running; attributes += 2) {
            m_attribute = attributes[0];
            if (!m_root.OnReadAttribute(attributes[0], attributes[1]))
                Fail(State::Refused, "the value is not accepted");
        }
        m_attribute = nullptr;
    }

    void Characters(const char* text, int length) { m_text.append(text, static_cast<std::size_t>(length)); }

    void End(const char* name) {
        if (m_hasChildren)
            EndStretch();
        const Element element = m_open.back();
        const char* text = m_text.size() > element.text ? m_text.c_str() + element.text : nullptr;
        if ((text || !m_hasChildren) && !m_root.OnReadNode(name, text))
            Fail(State::Refused, "the value is not accepted");
        if (m_state == State::Running)
            m_root.OnEndElement(name);

        m_open.pop_back();
        m_names.erase(element.name);
        m_text.erase(element.text);
        m_stretch = element.text;
        m_hasChildren = true;
    }

    /// Entities can explode in memory or reach for other files, and no document of ours declares any.
    void Doctype(const char*, const char*, const char*, int) {
        Fail(State::Broken, "a DOCTYPE is not allowed");
    }

    /// Drops the text since the last tag if it is only the indentation between child elements.
    void EndStretch() {
        if (m_text.size() > m_stretch && Trimmed(std::string_view(m_text).substr(m_stretch)).empty())
            m_text.erase(m_stretch);
        m_stretch = m_text.size();
    }

    void Fail(State state, const std::string& reason) {
        m_parser.m_failure = Position() + ": " + reason;
        Halt(state);
    }

    void Halt(State state) {
        m_state = state;
        XML_StopParser(m_expat.get(), XML_FALSE);
    }

    Parser& m_parser;
    const char* m_origin;
    CXMLSAXObject& m_root;
    Expat m_expat;
    State m_state = State::Running;
    std::exception_ptr m_exception;

    std::vector<Element> m_open;
    std::string m_names;        ///< The names of the open elements, one after the other.
    std::string m_text;         ///< Their texts so far, likewise.
    std::size_t m_stretch = 0;  ///< Where the text since the last tag begins in `m_text`.
    bool m_hasChildren = false; ///< Of the innermost open element.
    const char* m_attribute = nullptr;
};

bool Parser::ParseFile(const char* path, CXMLSAXObject& root) {
    if (IsRunning())
        return false;
    os::InputFile file;
    if (const std::error_code error = file.Open(OrEmpty(path))) {
        m_failure = std::string(OrEmpty(path)) + ": cannot open the file: " + error.message();
        root.OnError(m_failure.c_str());
        return false;
    }
    return Parse(
        path, [&](char* buffer, std::size_t& size) { return file.Read(buffer, size); }, root);
}

bool Parser::ParseText(std::string_view text, CXMLSAXObject& root) {
    const auto source = [&](char* buffer, std::size_t& size) {
        size = text.copy(buffer, size);
        text.remove_prefix(size);
        return std::error_code();
    };
    return !IsRunning() && Parse("(text)", source, root);
}

bool Parser::Parse(const char* origin, const Source& source, CXMLSAXObject& root) {
    m_failure.clear();
    return Run(*this, origin, root).Read(source);
}

void Parser::Stop() {
    if (m_run)
        m_run->Stop();
}

std::string Parser::Message() const {
    return m_run && m_failure.empty() ? m_run->Position() : m_failure;
}

bool Parser::IsName(std::string_view name) {
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    const auto canStart = [&](char c) { return IsLetter(c) || c == '_' || c == ':' || !isAscii(c); };
    const auto canFollow = [&](char c) { return canStart(c) || IsDigit(c) || c == '-' || c == '.'; };
    if (name.empty() || !canStart(name.front()) || !std::all_of(name.begin(), name.end(), canFollow))
        return false;
    if (std::all_of(name.begin(), name.end(), isAscii))
        return true;

    // Which other letters a name may hold is a long table, and expat has it.
    const std::string probe = "<" + std::string(name) + "/>";
    return XML_Parse(MakeExpat().get(), probe.data(), static_cast<int>(probe.size()), XML_TRUE) ==
           XML_STATUS_OK;
}

} // namespace vq::xml
