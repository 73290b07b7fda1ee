// Does one thing once, for callgrind to count: the work it measures is inside the functions named `Measured`.
//
//     vqrecords_once write <folder> <items> <tickets>   writes items.xml and tickets.xml there
//     vqrecords_once expat <file>                       a bare expat pass, with empty handlers
//     vqrecords_once items|tickets <file>               reads the data file or the message, then lets it go
//     vqrecords_once count <file>                       counts the records of a data file
//     vqrecords_once nothing <file>                     reads into an object that takes nothing
//     vqrecords_once held items|tickets <file>          what the records read hold of the heap

#include "workloads.h"

#include <vqrecords/vqrecords.h>

#include <expat.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <malloc.h>

namespace {

// Not the benchmark's heap.cpp, which counts every block with atomics: here only `held` counts, so that the
// counting is not in the instructions of the others.
bool counting = false;
std::size_t blocks = 0;
std::size_t bytes = 0;

void* Take(std::size_t size) {
    void* memory = std::malloc(size ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    if (counting) {
        ++blocks;
        bytes += malloc_usable_size(memory);
    }
    return memory;
}

void Give(void* memory) noexcept {
    if (memory && counting) {
        --blocks;
        bytes -= malloc_usable_size(memory);
    }
    std::free(memory);
}

class Silence : public CVQLogSink {
    void Write(const char*, ELogLevel, ELogCatalogs, const char*) override {}
};

/// Takes every event and keeps nothing: what is left of a read is the XML layer and expat.
class Nothing : public CXMLSAXObject {
public:
    explicit Nothing(CVQXMLSAX* sax) : CXMLSAXObject("Nothing", sax) {}
    void OnStartElement(const char*) override {}
    void OnEndElement(const char*) override {}
    bool OnReadNode(const char*, const char*) override { return true; }
    bool OnReadAttribute(const char*, const char*) override { return true; }
};

/// The same pass as the benchmark's.
[[gnu::noinline]] bool MeasuredExpat(const char* path) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetElementHandler(
        parser, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
    XML_SetCharacterDataHandler(parser, [](void*, const XML_Char*, int) {});
    std::FILE* file = std::fopen(path, "rb");
    bool done = !file;
    bool ok = file != nullptr;
    while (!done) {
        void* buffer = XML_GetBuffer(parser, 64 * 1024);
        const std::size_t got = std::fread(buffer, 1, 64 * 1024, file);
        done = got == 0;
        ok = XML_ParseBuffer(parser, static_cast<int>(got), done) == XML_STATUS_OK;
        done = done || !ok;
    }
    if (file)
        std::fclose(file);
    XML_ParserFree(parser);
    return ok;
}

template <class Document>
[[gnu::noinline]] vq::Owned<Document> MeasuredRead(CVQXMLSAX& sax, const char* path) {
    auto document = vq::Make<Document>(&sax);
    if (!document->DeSerializeFromFile(path))
        return nullptr;
    return document;
}

template <class Document>
[[gnu::noinline]] void MeasuredRelease(vq::Owned<Document> document) {
    document.reset();
}

[[gnu::noinline]] int MeasuredCount(CVQXMLSAX& sax, const char* path) {
    return vq::Make<CVQObjectDatas>(&sax)->ReadDataCount(path);
}

[[gnu::noinline]] bool MeasuredNothing(CVQXMLSAX& sax, const char* path) {
    Nothing nothing(&sax);
    return nothing.DeSerializeFromFile(path);
}

template <class Document>
int ReadAndRelease(CVQXMLSAX& sax, const char* path) {
    const std::size_t blocksBefore = blocks;
    const std::size_t bytesBefore = bytes;
    auto document = MeasuredRead<Document>(sax, path);
    if (!document) {
        std::fprintf(stderr, "%s\n", sax.ErrorMsg());
        return 1;
    }
    if (counting)
        std::printf("held: %zu blocks, %zu bytes\n", blocks - blocksBefore, bytes - bytesBefore);
    MeasuredRelease(std::move(document));
    return 0;
}

} // namespace

void* operator new(std::size_t size) {
    return Take(size);
}
void* operator new[](std::size_t size) {
    return Take(size);
}
void operator delete(void* memory) noexcept {
    Give(memory);
}
void operator delete[](void* memory) noexcept {
    Give(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    Give(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    Give(memory);
}

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 4 && arguments[0] == "write") {
        workload::WriteItemFile(arguments[1] + "/items.xml", std::atoi(arguments[2].c_str()));
        workload::WriteTicketMessage(arguments[1] + "/tickets.xml", std::atoi(arguments[3].c_str()));
        return 0;
    }
    if (arguments.size() == 3 && arguments[0] == "held") {
        counting = true;
        arguments.erase(arguments.begin());
    }
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: vqrecords_once write|expat|items|tickets|count|nothing|held ...\n");
        return 2;
    }
    const std::string& what = arguments[0];
    const char* path = arguments[1].c_str();
    Silence silence;
    CVQLogger::SetSink(&silence);
    CVQXMLSAX sax;
    if (what == "expat")
        return MeasuredExpat(path) ? 0 : 1;
    if (what == "items")
        return ReadAndRelease<CVQObjectDatas>(sax, path);
    if (what == "tickets")
        return ReadAndRelease<VQOltrin::CVQOltrinMessage>(sax, path);
    if (what == "count") {
        std::printf("records: %d\n", MeasuredCount(sax, path));
        return 0;
    }
    if (what == "nothing")
        return MeasuredNothing(sax, path) ? 0 : 1;
    std::fprintf(stderr, "unknown: %s\n", what.c_str());
    return 2;
}
