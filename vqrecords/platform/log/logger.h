#pragma once

#include <vqrecords/platform/export.h>

enum class ELogLevel : int {
    Warning = 4, ///< The record goes on.
    Error = 5,   ///< Reading or writing of the record stops.
};

enum class ELogCatalogs : int {
    Records = 2,
};

/// Takes the library's log lines in place of standard error.
class VQ_API CVQLogSink {
public:
    virtual ~CVQLogSink();

    /// Called on the thread that logs. The texts last for the call; most messages end in a line feed.
    virtual void Write(const char* source, ELogLevel level, ELogCatalogs catalog, const char* message) = 0;
};

/// The library's log: one line for each call, formatted as by `printf`.
class VQ_API CVQLogger {
public:
    static void WriteLog(const char* source, ELogLevel level, ELogCatalogs catalog, const char* format, ...);

    /// For callers that pass an event number, or that and a buffer length. Neither changes the line.
    static void WriteLog(const char* source, ELogLevel level, ELogCatalogs catalog, int event,
                         const char* format, ...);
    static void WriteLog(const char* source, ELogLevel level, ELogCatalogs catalog, int event,
                         unsigned int length, const char* format, ...);

    /// Sends all further lines to `sink`, or to standard error for null, and returns the sink before it.
    /// The host keeps a sink alive for as long as any thread may still be logging to it.
    static CVQLogSink* SetSink(CVQLogSink* sink);
};
