#include <vqrecords/platform/xml/internal/parser.h>

#include <vqrecords/platform/os/internal/ascii.h>
#include <vqrecords/platform/os/internal/system.h>
#include <vqrecords/platform/xml/internal/events.h>
#include <vqrecords/platform/xml/internal/limits.h>
#include <vqrecords/platform/xml/sax_object.h>

#include <expat.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace vq::xml {
namespace {

constexpr std::size_t kChunk = std::size_t{64} << 10;
constexpr std::size_t kLargestChunk = std::size_t{256} << 20;
/// A document that is still going after this many chunks is parsed ahead on a thread of its own.
constexpr int kChunksOnOneThread = 16;
/// The events that the parsing thread hands over at a time, and how many such blocks it may be ahead.
constexpr std::size_t kBlock = std::size_t{128} << 10;
constexpr std::size_t kBlocksAhead = 4;

using Expat = std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)>;

Expat MakeExpat() {
    Expat expat(XML_ParserCreate(nullptr), &XML_ParserFree);
    if (!expat)
        throw std::bad_alloc();
    return expat;
}

/// Expat and the document's source: turns the document, a chunk at a time, into events.
class Scanner {
public:
    using Source = std::function<std::error_code(char* buffer, std::size_t& size)>;

    explicit Scanner(const Source& source) : m_source(source), m_expat(MakeExpat()) {
        XML_SetUserData(m_expat.get(), this);
        XML_SetElementHandler(m_expat.get(), Callback<&Scanner::Start>, Callback<&Scanner::End>);
        XML_SetCharacterDataHandler(m_expat.get(), Callback<&Scanner::Characters>);
        XML_SetStartDoctypeDeclHandler(m_expat.get(), Callback<&Scanner::Doctype>);
    }

    bool Finished() const { return m_finished; }

    /// Parses the next chunk, adding its events, and the end of the document if it comes.
    void Scan(Events& events) {
        m_events = &events;
        const XML_Index before = XML_GetCurrentByteIndex(m_expat.get());
        Feed(m_chunk);
        // Expat scans an unfinished tag anew with every chunk, so a huge one must come in few.
        const bool stuck = XML_GetCurrentByteIndex(m_expat.get()) == before;
        m_chunk = stuck ? std::min(m_chunk * 2, kLargestChunk) : kChunk;
        events.last = m_finished;
        m_events = nullptr;
    }

private:
    /// Keeps exceptions out of expat's C frames: the events carry them over to the side that reads them.
    template <auto Handler, class... Arguments>
    static void XMLCALL Callback(void* self, Arguments... arguments) noexcept {
        Scanner& scanner = *static_cast<Scanner*>(self);
        if (scanner.m_finished)
            return;
        try {
            (scanner.*Handler)(arguments...);
        } catch (...) {
            scanner.m_events->exception = std::current_exception();
            scanner.Finish();
        }
    }

    void Feed(std::size_t size) {
        void* buffer = XML_GetBuffer(m_expat.get(), static_cast<int>(size));
        if (!buffer)
            return Fail(XML_ErrorString(XML_ERROR_NO_MEMORY));
        if (const std::error_code error = m_source(static_cast<char*>(buffer), size))
            return Fail("cannot read the file: " + error.message());

        const XML_Status status = XML_ParseBuffer(m_expat.get(), static_cast<int>(size), size == 0);
        if (m_finished)
            return;
        if (status != XML_STATUS_OK)
            Fail(XML_ErrorString(XML_GetErrorCode(m_expat.get())));
        else if (size == 0)
            m_finished = true;
    }

    Spot Here() const {
        return {XML_GetCurrentLineNumber(m_expat.get()), XML_GetCurrentColumnNumber(m_expat.get())};
    }

    void Start(const char* name, const char** attributes) { m_events->Start(Here(), name, attributes); }
    void Characters(const char* text, int length) { m_events->Text(text, static_cast<std::size_t>(length)); }
    void End(const char*) { m_events->End(Here()); }

    /// Entities can explode in memory or reach for other files, and no document of ours declares any.
    void Doctype(const char*, const char*, const char*, int) { Fail("a DOCTYPE is not allowed"); }

    void Fail(const std::string& reason) {
        m_events->Failure(Here(), reason);
        Finish();
    }

    void Finish() {
        m_finished = true;
        XML_StopParser(m_expat.get(), XML_FALSE);
    }

    const Source& m_source;
    Expat m_expat;
    Events* m_events = nullptr;
    std::size_t m_chunk = kChunk;
    bool m_finished = false;
};

/// Blocks of events on their way from the thread that parses to the one that reads them. Each block is
/// filled and read in place, so handing one over allocates nothing.
class Pipe {
public:
    /// The next block to fill, once there is room; null when the reading side has closed the pipe.
    Events* Free() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_closed || m_filled < m_blocks.size(); });
        return m_closed ? nullptr : &m_blocks[(m_first + m_filled) % m_blocks.size()];
    }
    void Filled() {
        const std::lock_guard lock(m_mutex);
        ++m_filled;
        m_changed.notify_all();
    }

    /// The next block to read, once there is one.
    Events& Next() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_filled > 0; });
        return m_blocks[m_first];
    }
    void Read() {
        const std::lock_guard lock(m_mutex);
        m_blocks[m_first].Clear();
        m_first = (m_first + 1) % m_blocks.size();
        --m_filled;
        m_changed.notify_all();
    }

    /// The reading side wants no more.
    void Close() {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::array<Events, kBlocksAhead> m_blocks;
    std::size_t m_first = 0;
    std::size_t m_filled = 0;
    bool m_closed = false;
};

} // namespace

/// One parse of one document: hands the events to the root object, in order, on the caller's thread.
class Parser::Run {
public:
    Run(Parser& parser, const char* origin, CXMLSAXObject& root)
        : m_parser(parser), m_origin(origin), m_root(root) {
        m_parser.m_run = this;
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        m_parser.m_run = nullptr;
        m_root.LeaveDocument();
    }

    /// A short document is parsed and read by turns, a chunk at a time, on this thread.
    bool Read(const Source& source) {
        Scanner scanner(source);
        Events events;
        for (int chunk = 0; m_state == State::Running && !scanner.Finished(); ++chunk) {
            if (chunk == kChunksOnOneThread && ReadAhead(scanner))
                break;
            scanner.Scan(events);
            Take(events);
            events.Clear();
        }
        if (m_exception)
            std::rethrow_exception(m_exception);
        if (m_state == State::Broken)
            m_root.OnError(m_parser.m_failure.c_str());
        return m_state == State::Done;
    }

    void Stop() {
        if (m_state == State::Running)
            m_state = State::Done;
    }

    std::string Position() const {
        std::string text = std::string(m_origin) + ":" + std::to_string(m_spot.line) + ":" +
                           std::to_string(m_spot.column + 1);
        if (!m_open.empty())
            text += ": element \"" + std::string(Name(m_open.back())) + "\"";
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

    /// Parses the rest of the document on a thread of its own, while this one reads the events. False when
    /// no thread can be had, and the document goes on here.
    bool ReadAhead(Scanner& scanner) {
        Pipe pipe;
        std::optional<std::thread> parsing;
        try {
            parsing.emplace([&] {
                for (Events* events = pipe.Free(); events; events = pipe.Free()) {
                    try {
                        while (!scanner.Finished() && events->Size() < kBlock)
                            scanner.Scan(*events);
                    } catch (...) {
                        events->exception = std::current_exception();
                        events->last = true;
                    }
                    // Once handed over, the block is the reading side's.
                    const bool last = events->last;
                    pipe.Filled();
                    if (last)
                        return;
                }
            });
        } catch (const std::system_error&) {
            return false;
        }

        while (m_state == State::Running) {
            Events& events = pipe.Next();
            const bool last = events.last;
            Take(events);
            pipe.Read();
            if (last)
                break;
        }
        pipe.Close();
        parsing->join();
        return true;
    }

    /// Hands the events to the handlers until one of them ends the parse.
    void Take(const Events& events) {
        try {
            Events::Reader reader(events);
            for (Events::Event event; m_state == State::Running && reader.Next(event);)
                Take(event);
        } catch (...) {
            m_exception = std::current_exception();
            m_state = State::Refused;
        }
        if (m_state != State::Running)
            return;
        if (events.exception) {
            m_exception = events.exception;
            m_state = State::Refused;
        } else if (events.last) {
            m_state = State::Done;
        }
    }

    void Take(const Events::Event& event) {
        switch (event.kind) {
        case Events::Kind::Start:
            m_spot = event.spot;
            return Start(event.text, event.attributes);
        case Events::Kind::Text:
            m_text.append(event.text, event.length);
            return;
        case Events::Kind::End:
            m_spot = event.spot;
            return End();
        case Events::Kind::Failure:
            m_spot = event.spot;
            return Fail(State::Broken, event.text);
        }
    }

    void Start(const char* name, const char* attributes) {
        EndStretch();
        m_open.push_back({m_names.size(), m_text.size()});
        m_names.append(name, std::char_traits<char>::length(name) + 1);
        m_hasChildren = false;
        if (m_open.size() > kMaxDepth)
            return Fail(State::Broken, kTooDeep);

        m_root.OnStartElement(name);
        while (*attributes != '\0' && m_state == State::Running) {
            m_attribute = attributes;
            const char* value = attributes + std::char_traits<char>::length(attributes) + 1;
            if (!m_root.OnReadAttribute(m_attribute, value))
                Fail(State::Refused, "the value is not accepted");
            attributes = value + std::char_traits<char>::length(value) + 1;
        }
        m_attribute = nullptr;
    }

    void End() {
        if (m_hasChildren)
            EndStretch();
        const Element element = m_open.back();
        const char* name = Name(element);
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

    const char* Name(const Element& element) const { return m_names.c_str() + element.name; }

    /// Drops the text since the last tag if it is only the indentation between child elements.
    void EndStretch() {
        if (m_text.size() > m_stretch && Trimmed(std::string_view(m_text).substr(m_stretch)).empty())
            m_text.erase(m_stretch);
        m_stretch = m_text.size();
    }

    void Fail(State state, const std::string& reason) {
        m_parser.m_failure = Position() + ": " + reason;
        m_state = state;
    }

    Parser& m_parser;
    const char* m_origin;
    CXMLSAXObject& m_root;
    State m_state = State::Running;
    std::exception_ptr m_exception;

    Spot m_spot; ///< Of the event in hand.
    std::vector<Element> m_open;
    std::string m_names;        ///< The names of the open elements, each ended by a null character.
    std::string m_text;         ///< Their texts so far, one after the other.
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
