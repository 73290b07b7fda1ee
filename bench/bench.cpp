// Reads and writes data files and messages of the size of a chain of stores, and gives each figure as a ratio
// to a bare expat pass, with empty handlers, over the same input in the same run.
//
//     scripts/bench [--items N] [benchmark options]

#include "heap.h"
#include "resident.h"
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

// One generated input. The size is what the workload writer returned, and the throughput and the
// per-file ratios are worked out from it.
struct Input {
    std::string path;
    std::size_t bytes = 0;
};

// Filled by main before any benchmark runs, under the part of a benchmark's name before the slash.
// Lookups use at(), which throws for a key that main did not enter. References into a std::map
// stay valid as entries are added, so main can hold on to itemFile while it adds the others.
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
        // The file is read straight into expat's own buffer, which spares a copy and has to be
        // asked for again before each block.
        void* buffer = XML_GetBuffer(parser, 64 * 1024);
        const std::size_t got = std::fread(buffer, 1, 64 * 1024, file);
        // The empty read at the end of the file is still handed to expat, as a final block of
        // length 0. That is how expat learns that the document is over and can refuse one cut
        // short.
        done = got == 0;
        if (XML_ParseBuffer(parser, static_cast<int>(got), done) != XML_STATUS_OK) {
            std::fprintf(stderr, "expat refuses %s\n", path.c_str());
            std::exit(1);
        }
    }
    std::fclose(file);
    XML_ParserFree(parser);
}

/// Dropped records log a line each, which would measure the terminal.
class Silence : public CVQLogSink {
    void Write(const char*, ELogLevel, ELogCatalogs, const char*) override {}
};

// Sets the throughput column, in spite of its name: input size times iterations, which the library
// divides by the time. The ratios to expat come from RatioReporter.
void Ratio(benchmark::State& state, const Input& input) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.bytes));
}

/// Prints the usual table, then each time as a ratio to the expat pass over the same workload: the median of
/// the repetitions where there are several, else the one run. Last, the resident set that reading adds.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Gathers times as the library hands over finished runs. The ratios wait for Finalize, so they
    // do not depend on the order in which the benchmarks ran.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Among the aggregates just the median passes; a mean or a deviation would otherwise
            // be stored as the time of a run.
            if (run.error_occurred || run.iterations == 0 || (run.run_type == Run::RT_Aggregate && !median))
                continue;
            // The name as registered, without the suffixes the library adds for repetitions and
            // aggregates, so a single run and its median meet under one key.
            const std::string& name = run.run_name.function_name;
            if (m_times.count(name) == 0)
                m_names.push_back(name);
            // The adjusted time is per iteration and in the run's unit, so dividing by the
            // multiplier gives seconds: 250 in milliseconds, with a multiplier of 1000, becomes
            // 0.25.
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median) {
                m_times[name].median = seconds;
                m_repetitions = run.repetitions;
            } else {
                m_times[name].run = seconds;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // m_repetitions leaves 1 only when a median has come in, so this also tells which field of
        // Time is filled.
        const bool medians = m_repetitions > 1;
        const auto seconds = [&](const Time& time) { return medians ? time.median : time.run; };
        if (medians)
            std::printf("\nMedians of %lld runs, as a ratio to the median of the bare expat pass:\n",
                        static_cast<long long>(m_repetitions));
        else
            std::printf("\nTime of one run, as a ratio to the bare expat pass:\n");
        for (const std::string& name : m_names) {
            // For "items/window at end" this looks up "items/expat". A benchmark filter can leave
            // the expat pass out, and then there is nothing to divide by and the line is skipped.
            const auto expat = m_times.find(Workload(name) + "/expat");
            if (expat == m_times.end())
                continue;
            const double figure = seconds(m_times.at(name));
            // A time is 0 where no run of the wanted kind was recorded, for example a benchmark
            // without a median among others that have one. The expat pass itself prints as 1.00.
            if (figure > 0 && seconds(expat->second) > 0)
                std::printf("  %-24s %5.2f\n", name.c_str(), figure / seconds(expat->second));
        }
        std::printf("\nRead once in a fresh process, with the records still held:\n");
        for (const std::string& name : m_names) {
            // Matches the "/read" benchmarks that ran, so a workload is measured at most once here
            // and one that was filtered out is not measured.
            if (name == Workload(name) + "/read")
                PrintResident(Workload(name));
        }
    }

private:
    struct Time {
        double run = 0;
        double median = 0;
    };

    // The text before the first slash, "items" for "items/read"; a name without a slash comes back
    // whole, since find then gives npos.
    static std::string Workload(const std::string& name) { return name.substr(0, name.find('/')); }

    static void PrintResident(const std::string& workload) {
        const Input& input = inputs.at(workload);
        const auto growth = resident::InFreshProcess(workload, input.path);
        if (!growth) {
            std::printf("  %-10s resident after reading: not measured\n", workload.c_str());
            return;
        }
        // With a file of 50 MiB and a growth of 110 MiB this prints 2.20 times the file. The code
        // paged in has already been taken off the growth and is shown beside it.
        std::printf(
            "  %-10s resident after reading: %.2f times the file (peak growth %.1f MiB, besides %.1f MiB "
            "of code paged in)%s\n",
            workload.c_str(), static_cast<double>(growth->bytes) / static_cast<double>(input.bytes),
            MiB(growth->bytes), MiB(growth->code),
            growth->fromReset ? "" : "; the peak would not reset, so it counts from the start");
    }

    // Names in the order first seen, which the printed lists follow; the map would sort them.
    std::vector<std::string> m_names;
    std::map<std::string, Time> m_times;
    std::int64_t m_repetitions = 1;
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
        // Taken once the empty document exists, so the difference is what the read left on the
        // heap, without the document object itself. The counter shows the value from the last
        // iteration.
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

/// The child's side of resident::InFreshProcess: reads the file once, as ReadFile does, and reports while it
/// still holds the records.
template <class Document>
int ReadHeld(const char* path) {
    Silence silence;
    CVQLogger::SetSink(&silence);
    // Made before the parser and the document, so that their memory counts toward the growth too.
    const resident::Mark mark;
    CVQXMLSAX sax;
    auto file = vq::Make<Document>(&sax);
    if (!file->DeSerializeFromFile(path)) {
        // In the child, stdout is the pipe on which the parent expects the measurement, so errors
        // go to stderr. The non-zero exit makes the parent report "not measured".
        std::fprintf(stderr, "%s\n", sax.ErrorMsg());
        return 1;
    }
    return mark.Report() ? 0 : 1;
}

template <class Document>
void WriteFile(benchmark::State& state, const std::string& name) {
    const Input& input = inputs.at(name);
    CVQXMLSAX sax;
    // The document is read once, outside the timed loop, and the same records are written again in
    // each iteration.
    auto file = vq::Make<Document>(&sax);
    if (!file->DeSerializeFromFile(input.path.c_str())) {
        state.SkipWithError(sax.ErrorMsg());
        return;
    }
    std::size_t added = 0;
    for (auto _ : state) {
        // The peak is reset to the live size before that size is noted, so the difference is what
        // writing needed on top of the records: 80 MiB live and a peak of 83 MiB give 3 MiB.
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
        // Nothing else uses the count, so DoNotOptimize keeps the compiler from treating it as
        // unneeded.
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
        // Positions count from 0, so with 100,000 records the window starts at 99,000. The start
        // is cast to unsigned, so the file must hold at least 1,000 records.
        if (!file->DeSerializeFromFilePiece(input.path.c_str(), static_cast<std::uint32_t>(records - 1000),
                                            1000))
            state.SkipWithError(sax.ErrorMsg());
        added = heap::Peak() - before;
    }
    Ratio(state, input);
    state.counters["added MiB"] = MiB(added);
}

} // namespace

int main(int argc, char** argv) {
    // Recognises the command line that resident::InFreshProcess builds: program, marker, workload
    // and path. This has to come before the rest of main, since the child must not write the input
    // files again or print anything else to stdout.
    if (argc == 4 && std::strcmp(argv[1], resident::kArgument) == 0) {
        // The tickets and dropped workloads are both messages, so "items" is the one name that
        // needs a type of its own.
        return std::strcmp(argv[2], "items") == 0 ? ReadHeld<CVQObjectDatas>(argv[3])
                                                  : ReadHeld<VQOltrin::CVQOltrinMessage>(argv[3]);
    }
    int items = 100000;
    int tickets = 20000;
    // Takes --items and --tickets out with their values and leaves the rest to the library. From
    // "--items 5000 --benchmark_filter=read" it keeps the filter and sets items to 5000.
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

    // On Linux /dev/shm is held in memory, which keeps the speed of a disk out of the times.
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
    // The logger is given this object's address, so it is declared here, where it outlives the
    // benchmarks.
    Silence silence;
    CVQLogger::SetSink(&silence);

    const auto unit = benchmark::kMillisecond;
    // These names carry meaning for RatioReporter: the part before the slash must be a key of
    // inputs and match the argument at the end, "/expat" marks the baseline, and "/read" asks for
    // the resident measurement.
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

    // The files must last until here, since the reporter's Finalize, called at the end of the run,
    // has child processes read them again. Removing a scratch file that no benchmark wrote is no
    // error.
    std::filesystem::remove(itemFile.path);
    std::filesystem::remove(ticketMessage.path);
    std::filesystem::remove(dropped.path);
    std::filesystem::remove(scratch);
}
