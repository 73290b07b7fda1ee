#pragma once

#include <vqrecords/platform/export.h>

#include <memory>

class CXMLSAXObject;

namespace vq::xml {
class Parser;
class Writer;
} // namespace vq::xml

/// The XML parser and writer that a tree of objects shares.
///
/// A host makes one, binds the objects it reads or writes to it, and keeps it alive while they do so. It
/// serves any number of documents, one after the other, and one thread at a time.
class VQ_API CVQXMLSAX {
public:
    CVQXMLSAX();
    CVQXMLSAX(const CVQXMLSAX&) = delete;
    CVQXMLSAX& operator=(const CVQXMLSAX&) = delete;
    ~CVQXMLSAX();

    /// Open and close an element of the document being written. False once that document has failed.
    bool StartWriteElement(const char* name);
    bool EndWriteElement(const char* name);

    /// From inside a handler: ends the running parse, which then counts as a success.
    void StopParse();

    /// Why the last read or write failed, or "" when it did not; while one runs, where it stands.
    /// Names the file, line, column and element, and never a value. Valid until the next call.
    const char* ErrorMsg() const;

private:
    friend class CXMLSAXObject;
    vq::xml::Parser& Parser();
    vq::xml::Writer& Writer();

    struct State;
    std::unique_ptr<State> m_state;
};
