#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

class CXMLSAXObject;

namespace vq::xml {

/// Streams a document into the handlers of an object. The only code that knows expat.
class Parser {
public:
    /// An exception from a handler is thrown on from here.
    bool ParseFile(const char* path, CXMLSAXObject& root);
    bool ParseText(std::string_view text, CXMLSAXObject& root);

    bool IsRunning() const { return m_run != nullptr; }
    void Stop();

    /// Where a running parse stands; otherwise why the last one failed, or nothing.
    std::string Message() const;

    /// Whether an element or attribute of this name would be read.
    static bool IsName(std::string_view name);

private:
    class Run;
    /// Fills the buffer with up to `size` bytes and sets `size` to their number, 0 at the end.
    using Source = std::function<std::error_code(char* buffer, std::size_t& size)>;

    bool Parse(const char* origin, const Source& source, CXMLSAXObject& root);

    Run* m_run = nullptr;
    std::string m_failure;
};

} // namespace vq::xml
