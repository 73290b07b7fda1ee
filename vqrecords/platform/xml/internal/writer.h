#pragma once

#include <vqrecords/platform/nullable.h>
#include <vqrecords/platform/xml/internal/values.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vq::xml {

/// Where a value goes, seen from the element being written.
enum class Place { Attribute, Child, Content };

/// Streams well-formed UTF-8. The first thing that could not be read back fails the document for good.
///
/// Outside `WriteFile` and `WriteText` it makes the same checks and keeps nothing.
class Writer {
public:
    /// Writes the root element, and says whether all of it was written.
    using Body = std::function<bool()>;

    bool WriteFile(const char* path, const Body& body);
    bool WriteText(std::string& text, const Body& body);

    // These trust their names, which come from the library's own tables. Every `Open` needs its `Close`.
    bool Open(std::string_view name);
    void Close();
    void Put(Place place, std::string_view name, const char* text);
    void Put(Place place, std::string_view name, const CNullable<int>& value);
    void Put(Place place, std::string_view name, const CNullable<double>& value);
    void Put(Place place, std::string_view name, const CNullable<bool>& value);
    void Put(Place place, std::string_view name, const CNullable<_STSystemTime>& value, TimeForm form);

    // These take names from a host.
    bool OpenChecked(const char* name);
    bool CloseChecked(const char* name);
    template <class... Value>
    bool PutChecked(Place place, const char* name, const Value&... value) {
        if (!CheckName(place, name))
            return false;
        const std::size_t before = m_written + m_used;
        Put(place, name, value...);
        if (place == Place::Attribute && m_written + m_used != before)
            m_hostAttributes.emplace_back(name);
        return !m_failed;
    }

    /// Says why an object is about to return false. The document itself stays sound and goes on.
    void Remark(std::string_view reason);

    bool Failed() const { return m_failed; }
    bool IsWriting() const { return m_sink != nullptr || !m_open.empty(); }
    /// Why the last write failed; or, while one runs and is sound, where it stands.
    std::string Message() const;

private:
    using Sink = std::function<std::error_code(std::string_view)>;

    bool WriteDocument(const Sink& sink, const Body& body);
    void Reset(const char* destination);
    bool CheckName(Place place, const char* name);
    void PutNull(Place place, std::string_view name);
    void PutPlain(Place place, std::string_view name, std::string_view text);
    bool BeginValue(Place place, std::string_view name);
    void EndValue(Place place, std::string_view name);
    void EndStartTag();
    void AppendEscaped(Place place, std::string_view name, std::string_view text);
    void Flush();

    void Append(std::string_view bytes) {
        if (bytes.size() > sizeof m_buffer - m_used)
            return AppendLarge(bytes);
        std::memcpy(m_buffer + m_used, bytes.data(), bytes.size());
        m_used += bytes.size();
    }
    void AppendLarge(std::string_view bytes);

    std::string_view OpenName() const;
    std::string Position(Place place, std::string_view name) const;
    void Fail(std::string_view reason, Place place = Place::Content, std::string_view name = {});

    const Sink* m_sink = nullptr;
    std::string m_destination;
    std::string m_message;
    bool m_failed = false;

    std::vector<std::size_t> m_open; ///< Where the name of each open element begins in `m_names`.
    std::string m_names;
    std::vector<std::string> m_hostAttributes; ///< Of the start tag being written.
    bool m_inStartTag = false;
    bool m_hasRoot = false;

    std::size_t m_written = 0;
    std::size_t m_used = 0;
    char m_buffer[64 * 1024];
};

} // namespace vq::xml
