#include <tests/fuzz/round_trip.h>
#include <tests/support/documents.h>

#include <vqrecords/vqrecords.h>

#include <fstream>
#include <sstream>

namespace {

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Whether a new root reads the document and writes itself again, so that the property has something to hold.
template <class Root>
bool GoesRound(const std::string& document) {
    CVQXMLSAX sax;
    const auto root = vq::Make<Root>(&sax);
    std::string written;
    return root->DeSerializeFromString(document) && root->SerializeToString(written);
}

/// Every seed and kept finding of a fuzz target, as a regression case of the ordinary tests.
class FuzzSeedTest : public DocumentTest {
protected:
    template <class Root>
    void Replay(const std::string& target, bool (*property)(std::string_view)) {
        int seeds = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(VQ_FUZZ_SEEDS) + "/" + target)) {
            const std::string document = Contents(entry.path());
            EXPECT_TRUE(property(document)) << entry.path();
            // A seed named for what it shows must be read and written, or it would show nothing.
            if (entry.path().extension() == ".xml") {
                EXPECT_TRUE(GoesRound<Root>(document)) << entry.path();
            }
            ++seeds;
        }
        EXPECT_GT(seeds, 0);
        TakeLog();
    }
};

TEST_F(FuzzSeedTest, DataFile) {
    Replay<CVQObjectDatas>("data_file", fuzz::DataFileRoundTrip);
}

TEST_F(FuzzSeedTest, Message) {
    Replay<VQOltrin::CVQOltrinMessage>("message", fuzz::MessageRoundTrip);
}

} // namespace
