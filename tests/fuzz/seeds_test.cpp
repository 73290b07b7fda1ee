#include <tests/fuzz/round_trip.h>
#include <tests/support/documents.h>

#include <fstream>
#include <sstream>

namespace {

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Every seed and kept finding of a fuzz target, as a regression case of the ordinary tests.
class FuzzSeedTest : public DocumentTest {
protected:
    void Replay(const std::string& target, bool (*property)(std::string_view)) {
        int seeds = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(VQ_FUZZ_SEEDS) + "/" + target)) {
            EXPECT_TRUE(property(Contents(entry.path()))) << entry.path();
            ++seeds;
        }
        EXPECT_GT(seeds, 0);
        TakeLog();
    }
};

TEST_F(FuzzSeedTest, DataFile) {
    Replay("data_file", fuzz::DataFileRoundTrip);
}

TEST_F(FuzzSeedTest, Message) {
    Replay("message", fuzz::MessageRoundTrip);
}

} // namespace
