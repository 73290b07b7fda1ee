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

    /// What a new root makes of a document in a file: whether it reads, what it says, what it writes and
    /// what it logs.
    template <class Root>
    std::vector<std::string> Outcome(const std::string& document) {
        const auto root = vq::Make<Root>(&sax);
        const bool read = root->DeSerializeFromFile(folder.Write("in.xml", document).c_str());
        std::vector<std::string> outcome = {read ? "read" : "refused", sax.ErrorMsg()};
        std::string written;
        outcome.push_back(root->SerializeToString(written) ? written : "not written");
        for (const std::string& line : TakeLog())
            outcome.push_back(line);
        return outcome;
    }

    /// The seeds that begin with a tag read as they do after a long prologue, which goes after the XML
    /// declaration where there is one.
    template <class Root>
    void ReplayLong(const std::string& target) {
        const std::string prologue = LongPrologue();
        int seeds = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(VQ_FUZZ_SEEDS) + "/" + target)) {
            const std::string document = Contents(entry.path());
            if (document.rfind('<', 0) != 0)
                continue;
            const std::size_t end = document.rfind("<?xml", 0) == 0 ? document.find("?>") : std::string::npos;
            const std::size_t head = end == std::string::npos ? 0 : end + 2;
            const std::string declaration = document.substr(0, head);
            EXPECT_EQ(Outcome<Root>(declaration + prologue + document.substr(head)),
                      Outcome<Root>(declaration + "\n" + document.substr(head)))
                << entry.path();
            ++seeds;
        }
        EXPECT_GT(seeds, 0);
    }

    TemporaryFolder folder;
};

TEST_F(FuzzSeedTest, DataFile) {
    Replay<CVQObjectDatas>("data_file", fuzz::DataFileRoundTrip);
}

TEST_F(FuzzSeedTest, Message) {
    Replay<VQOltrin::CVQOltrinMessage>("message", fuzz::MessageRoundTrip);
}

TEST_F(FuzzSeedTest, LongDocumentsReadAsShortOnes) {
    ReplayLong<CVQObjectDatas>("data_file");
    ReplayLong<VQOltrin::CVQOltrinMessage>("message");
}

} // namespace
