#include <vqrecords/platform/log/logger.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

std::atomic<CVQLogSink*> installedSink{nullptr};

std::string Format(const char* format, va_list arguments) {
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);

    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

void WriteToStandardError(const char* source, ELogLevel level, const std::string& message) {
    std::string line = "[" + std::to_string(static_cast<int>(level)) + "] " + source + ": " + message;
    if (line.back() == '\n')
        line.pop_back();
    // Messages quote documents, which must not be able to forge further lines.
    std::replace_if(
        line.begin(), line.end(), [](unsigned char c) { return c < ' '; }, ' ');
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Write(const char* source, ELogLevel level, ELogCatalogs catalog, const char* format, va_list arguments) {
    const std::string message = Format(format ? format : "", arguments);
    if (!source)
        source = "";
    if (CVQLogSink* sink = installedSink.load())
        sink->Write(source, level, catalog, message.c_str());
    else
        WriteToStandardError(source, level, message);
}

} // namespace

CVQLogSink::~CVQLogSink() = default;

void CVQLogger::WriteLog(const char* source, ELogLevel level, ELogCatalogs catalog, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Write(source, level, catalog, format, arguments);
    va_end(arguments);
}

void CVQLogger::WriteLog(const char* source, ELogLevel level, ELogCatalogs catalog, int /*event*/,
                         const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Write(source, level, catalog, format, arguments);
    va_end(arguments);
}

void CVQLogger::WriteLog(const char* source, ELogLevel level, ELogCatalogs catalog, int /*event*/,
                         unsigned int /*length*/, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Write(source, level, catalog, format, arguments);
    va_end(arguments);
}

CVQLogSink* CVQLogger::SetSink(CVQLogSink* sink) {
    return installedSink.exchange(sink);
}
