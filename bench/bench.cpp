// Reads and writes data files and messages of the size of a chain of stores, and gives each figure as a ratio
// to a bare expat pass, with empty handlers, over the same input in the same run.
//
//     scripts/bench [--items N] [benchmark options]

#include "heap.h"
#include "workloads.h"

#include <vqrecords/vqrecords.h>

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

struct Input {
    std::string path;
    std::size_t bytes = 0;
};

std::map<std::string, Input> inputs;
std::string scratch;

double MiB(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

/// Parses a file with expat alone, in blocks of the size our own reader uses.
void ExpatPass(const std::string& path) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetElementHandler(
        parser, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
    XML_SetCharacterDataHandler(parser, [](void*, const XML_Char*, int) {});
    std::FILE* file = std::fopen(path.c_str(), "rb");
    bool done = false;
    while (!done) {
        void* buffer = XML_GetBuffer(parser, 64 * 1024);
        const std::size_t got = std::fread(buffer, 1, 64 * 1024, file);
        done = got == 0;
        if (XML_ParseBuffer(parser, static_cast<int>(got), done) != XML_STATUS_OK) {
            std::fprintf(stderr, "expat refuses %s\n", path.c_str());
            std::exit(1);
        }
    }
    std::fclose(file);
    XML_ParserFree(parser);
}

void Ratio(benchmark::State& state, const Input& input) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.bytes));
}

/// Prints the usual table, then each figure as a ratio to the expat pass over the same workload.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && run.iterations > 0)
                m_seconds.emplace_back(run.run_name.function_name,
                                       run.real_accumulated_time / run.iterations);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::map<std::string, double> expat;
        for (const auto& [name, seconds] : m_seconds) {
            if (name.size() > 6 && name.compare(name.size() - 6, 6, "/expat") == 0)
                expat[name.substr(0, name.size() - 6)] = seconds;
        }
        std::printf("\nTime as a ratio to the bare expat pass:\n");
        for (const auto& [name, seconds] : m_seconds) {
            const auto workload = expat.find(name.substr(0, name.find('/')));
            if (workload != expat.end())
                std::printf("  %-24s %5.2f\n", name.c_str(), seconds / workload->second);
        }
    }

private:
    std::vector<std::pair<std::string, double>> m_seconds;
};

void Expat(benchmark::State& state, const std::string& name) {
    const Input& input = inputs.at(name);
    for (auto _ : state)
        ExpatPass(input.path);
    Ratio(state, input);
}

template <class Document>
void ReadFile(benchmark::State& state, const std::string& name) {
    const Input& input = inputs.at(name);
    CVQXMLSAX sax;
    std::size_t held = 0;
    for (auto _ : state) {
        auto file = vq::Make<Document>(&sax);
        const std::size_t before = heap::Live();
        if (!file->DeSerializeFromFile(input.path.c_str()))
            state.SkipWithError(sax.ErrorMsg());
        held = heap::Live() - before;
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
    Ratio(state, input);
    state.counters["held/file"] = static_cast<double>(held) / static_cast<double>(input.bytes);
}

/// Lets go of a document just read, which ReadFile leaves out of its time.
template <class Document>
void ReleaseFile(benchmark::State& state, const std::string& name) {
    const Input& input = inputs.at(name);
    CVQXMLSAX sax;
    for (auto _ : state) {
        state.PauseTiming();
        auto file = vq::Make<Document>(&sax);
        if (!file->DeSerializeFromFile(input.path.c_str()))
            state.SkipWithError(sax.ErrorMsg());
        state.ResumeTiming();
        file.reset();
    }
    Ratio(state, input);
}

template <class Document>
void WriteFile(benchmark::State& state, const std::string& name) {
    const Input& input = inputs.at(name);
    CVQXMLSAX sax;
    auto file = vq::Make<Document>(&sax);
    if (!file->DeSerializeFromFile(input.path.c_str())) {
        state.SkipWithError(sax.ErrorMsg());
        return;
    }
    std::size_t added = 0;
    for (auto _ : state) {
        heap::ResetPeak();
        const std::size_t before = heap::Live();
        if (!file->SerializeToFile(scratch.c_str()))
            state.SkipWithError(sax.ErrorMsg());
        added = heap::Peak() - before;
    }
    Ratio(state, input);
    state.counters["added MiB"] = MiB(added);
}

void CountFile(benchmark::State& state, const std::string& name) {
    const Input& input = inputs.at(name);
    CVQXMLSAX sax;
    auto file = vq::Make<CVQObjectDatas>(&sax);
    std::size_t added = 0;
    for (auto _ : state) {
        heap::ResetPeak();
        const std::size_t before = heap::Live();
        benchmark::DoNotOptimize(file->ReadDataCount(input.path.c_str()));
        added = heap::Peak() - before;
    }
    Ratio(state, input);
    state.counters["added MiB"] = MiB(added);
}

/// A window of 1,000 records at the end of the file.
void WindowAtEnd(benchmark::State& state, const std::string& name, int records) {
    const Input& input = inputs.at(name);
    CVQXMLSAX sax;
    auto file = vq::Make<CVQObjectDatas>(&sax);
    std::size_t added = 0;
    for (auto _ : state) {
        heap::ResetPeak();
        const std::size_t before = heap::Live();
        if (!file->DeSerializeFromFilePiece(input.path.c_str(), static_cast<std::uint32_t>(records - 1000),
                                            1000))
            state.SkipWithError(sax.ErrorMsg());
        added = heap::Peak() - before;
    }
    Ratio(state, input);
    state.counters["added MiB"] = MiB(added);
}

/// Dropped records log a line each, which would measure the terminal.
class Silence : public CVQLogSink {
    void Write(const char*, ELogLevel, ELogCatalogs, const char*) override {}
};

} // namespace

int main(int argc, char** argv) {
    int items = 100000;
    int tickets = 20000;
    std::vector<char*> arguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--items") == 0 && i + 1 < argc)
            items = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--tickets") == 0 && i + 1 < argc)
            tickets = std::atoi(argv[++i]);
        else
            arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    const std::filesystem::path folder =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    scratch = (folder / "vqrecords-bench-out.xml").string();
    Input& itemFile = inputs["items"];
    itemFile.path = (folder / "vqrecords-bench-items.xml").string();
    itemFile.bytes = workload::WriteItemFile(itemFile.path, items);
    std::printf("items: %d records, %.1f MiB, %.0f bytes each\n", items, MiB(itemFile.bytes),
                static_cast<double>(itemFile.bytes) / items);

    Input& ticketMessage = inputs["tickets"];
    ticketMessage.path = (folder / "vqrecords-bench-tickets.xml").string();
    ticketMessage.bytes = workload::WriteTicketMessage(ticketMessage.path, tickets);
    std::printf("tickets: %d records, %.1f MiB, %.0f bytes each\n", tickets, MiB(ticketMessage.bytes),
                static_cast<double>(ticketMessage.bytes) / tickets);

    Input& dropped = inputs["dropped"];
    dropped.path = (folder / "vqrecords-bench-dropped.xml").string();
    dropped.bytes = workload::WriteDroppedItemMessage(dropped.path, items);
    Silence silence;
    CVQLogger::SetSink(&silence);

    const auto unit = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("items/expat", Expat, "items")->Unit(unit);
    benchmark::RegisterBenchmark("items/read", ReadFile<CVQObjectDatas>, "items")->Unit(unit);
    benchmark::RegisterBenchmark("items/release", ReleaseFile<CVQObjectDatas>, "items")->Unit(unit);
    benchmark::RegisterBenchmark("items/write", WriteFile<CVQObjectDatas>, "items")->Unit(unit);
    benchmark::RegisterBenchmark("items/count", CountFile, "items")->Unit(unit);
    benchmark::RegisterBenchmark("items/window at end", WindowAtEnd, "items", items)->Unit(unit);
    using VQOltrin::CVQOltrinMessage;
    benchmark::RegisterBenchmark("tickets/expat", Expat, "tickets")->Unit(unit);
    benchmark::RegisterBenchmark("tickets/read", ReadFile<CVQOltrinMessage>, "tickets")->Unit(unit);
    benchmark::RegisterBenchmark("tickets/release", ReleaseFile<CVQOltrinMessage>, "tickets")->Unit(unit);
    benchmark::RegisterBenchmark("tickets/write", WriteFile<CVQOltrinMessage>, "tickets")->Unit(unit);
    benchmark::RegisterBenchmark("dropped/expat", Expat, "dropped")->Unit(unit);
    benchmark::RegisterBenchmark("dropped/read", ReadFile<CVQOltrinMessage>, "dropped")->Unit(unit);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::filesystem::remove(itemFile.path);
    std::filesystem::remove(ticketMessage.path);
    std::filesystem::remove(dropped.path);
    std::filesystem::remove(scratch);
}
