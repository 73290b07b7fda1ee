#include <vqrecords/platform/xml/internal/events.h>

#include <algorithm>
#include <cstring>

namespace vq::xml {
namespace {

// Every number is copied as its bytes, which the buffer holds unaligned.
template <class T>
void Read(const char*& at, T& value) {
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
}

const char* After(const char* text) {
    return text + std::strlen(text) + 1;
}

} // namespace

void Events::Reserve(std::size_t size) {
    if (size <= m_room)
        return;
    const std::size_t room = std::max(size, 2 * m_room);
    auto bytes = std::make_unique<char[]>(room);
    std::copy_n(m_bytes.get(), m_size, bytes.get());
    m_bytes = std::move(bytes);
    m_room = room;
}

void Events::Put(const void* bytes, std::size_t size) {
    Reserve(m_size + size);
    std::memcpy(m_bytes.get() + m_size, bytes, size);
    m_size += size;
}

void Events::Put(Kind kind, Spot spot) {
    m_lastText = kNoText;
    Reserve(m_size + 1 + sizeof spot);
    m_bytes[m_size++] = static_cast<char>(kind);
    Put(&spot, sizeof spot);
}

void Events::Start(Spot spot, const char* name, const char** attributes) {
    const std::size_t start = m_size;
    try {
        Put(Kind::Start, spot);
        Put(name);
        for (; *attributes; ++attributes)
            Put(*attributes);
        Put("");
    } catch (...) {
        m_size = start;
        throw;
    }
}

// Expat gives a text in pieces, such as one for each line. They are joined here, so the reading side takes
// each stretch of text in one.
void Events::Text(const char* text, std::size_t length) {
    if (m_lastText == kNoText) {
        Reserve(m_size + 1 + sizeof length + length);
        m_bytes[m_size++] = static_cast<char>(Kind::Text);
        m_lastText = m_size;
        Put(&length, sizeof length);
        Put(text, length);
        return;
    }
    Put(text, length);
    std::size_t joined = 0;
    std::memcpy(&joined, m_bytes.get() + m_lastText, sizeof joined);
    joined += length;
    std::memcpy(m_bytes.get() + m_lastText, &joined, sizeof joined);
}

void Events::End(Spot spot) {
    Put(Kind::End, spot);
}

void Events::Failure(Spot spot, const std::string& reason) {
    const std::size_t start = m_size;
    try {
        Put(Kind::Failure, spot);
        Put(reason.c_str());
    } catch (...) {
        m_size = start;
        throw;
    }
}

bool Events::Reader::Next(Event& event) {
    if (m_at == m_end)
        return false;
    event.kind = static_cast<Kind>(*m_at++);
    if (event.kind == Kind::Text) {
        Read(m_at, event.length);
        event.text = m_at;
        m_at += event.length;
        return true;
    }
    Read(m_at, event.spot);
    if (event.kind == Kind::Start) {
        event.text = m_at;
        event.attributes = After(m_at);
        for (m_at = event.attributes; *m_at != '\0';)
            m_at = After(After(m_at));
        ++m_at;
    } else if (event.kind == Kind::Failure) {
        event.text = m_at;
        m_at = After(m_at);
    }
    return true;
}

} // namespace vq::xml
