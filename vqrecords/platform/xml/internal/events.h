#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

// What expat reports of a stretch of a document, packed into one buffer, so that expat can run ahead of the
// handlers on a thread of its own.
namespace vq::xml {

/// Where expat stood at an event: the line counted from 1, the column from 0.
struct Spot {
    std::uint64_t line = 1;
    std::uint64_t column = 0;
};

class Events {
public:
    enum class Kind : char {
        Start,   ///< An element's start, with its attributes.
        Text,    ///< Text in the content of the innermost element.
        End,     ///< The end of the innermost element.
        Failure, ///< The document cannot be read on. Nothing follows.
    };

    /// One event, pointing into the buffer.
    struct Event {
        Kind kind;
        Spot spot;
        /// The element's name for a start, the reason for a failure, the text for a text.
        const char* text;
        std::size_t length; ///< Of a text.
        /// Of a start: name and value after name and value, each ended by a null character, then an empty
        /// name.
        const char* attributes;
    };

    /// Keeps the room that the buffer has.
    void Clear() {
        m_size = 0;
        m_lastText = kNoText;
        last = false;
        exception = nullptr;
    }
    std::size_t Size() const { return m_size; }

    // An event that cannot be added for want of memory leaves the buffer as it was.
    void Start(Spot spot, const char* name, const char** attributes);
    void Text(const char* text, std::size_t length);
    void End(Spot spot);
    void Failure(Spot spot, const std::string& reason);

    /// Walks the events in order.
    class Reader {
    public:
        explicit Reader(const Events& events) : m_at(events.m_bytes.get()), m_end(m_at + events.m_size) {}
        bool Next(Event& event);

    private:
        const char* m_at;
        const char* m_end;
    };

    /// Nothing of the document follows these events.
    bool last = false;
    /// What the parsing side threw, which ends the events.
    std::exception_ptr exception;

private:
    static constexpr std::size_t kNoText = ~std::size_t{0};

    void Reserve(std::size_t size);
    void Put(const void* bytes, std::size_t size);
    void Put(Kind kind, Spot spot);
    void Put(const char* text) { Put(text, std::char_traits<char>::length(text) + 1); }

    std::unique_ptr<char[]> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_room = 0;
    /// Where the length of a text that ends the buffer is, so that the next text can join it.
    std::size_t m_lastText = kNoText;
};

} // namespace vq::xml
