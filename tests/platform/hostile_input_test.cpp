/*
 * Feeds cut, oversized and entity-laden documents to one long-lived reader, then checks what the
 * locale and a full disk do to writing. After each refused document or group of cuts, ExpectUsable
 * reads a known good file with the same object and parser and writes it again, so state left over
 * from a refusal shows up as a difference.
 */
#include <tests/support/documents.h>

#include <vqrecords/envelope/data_file.h>
#include <vqrecords/records/items/item.h>
#include <vqrecords/records/items/tax_rule.h>

#include <clocale>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Must stay in the exact form the writer gives it, with no indentation and with empty elements in
// short form, since tests compare it byte for byte.
const std::string kFile =
    R"(<?xml version="1.0" encoding="UTF-8"?><Data><Item><PLU>7</PLU><DepartmentID/>)"
    R"(<Descriptions><Description ID="1">Äpfel &amp; Birnen</Description></Descriptions>)"
    R"(<ItemGroupID/><ItemPrices><ItemPrice>2.5</ItemPrice></ItemPrices><TraceabilityFlag/>)"
    R"(<PriceRule/><DeleteFlag/><ReadOnlyFlag/></Item><TaxRule><ID>3</ID><Name>Food</Name>)"
    R"(<TaxPercent Type="ToGo">7.5</TaxPercent><DeleteFlag/><ReadOnlyFlag/></TaxRule></Data>)";

/// Hostile documents are refused promptly, and the objects that refused them read the next one.
struct HostileInputTest : DocumentTest {
    void ExpectUsable(CVQObjectDatas& records) {
        ASSERT_TRUE(records.DeSerializeFromString(kFile)) << sax.ErrorMsg();
        ASSERT_EQ(records.Data()->size(), 2U);
        EXPECT_EQ(static_cast<CVQObjectItem*>(records.Data()->front())->PluNo(), 7);
        // Written returns no XML declaration, so the expected text starts at the root element. The
        // file test below compares the whole constant.
        EXPECT_EQ(Written(records), kFile.substr(kFile.find("<Data>")));
        TakeLog();
    }

    vq::Owned<CVQObjectDatas> file = New<CVQObjectDatas>();
};

TEST_F(HostileInputTest, DocumentCutAtAnyByteIsRefused) {
    // Starts at the empty document and ends at the one that lacks just the final bracket.
    for (std::size_t length = 0; length < kFile.size(); ++length) {
        EXPECT_FALSE(file->DeSerializeFromString(kFile.substr(0, length))) << length;
        EXPECT_STRNE(sax.ErrorMsg(), "") << length;
    }
    ExpectUsable(*file);
}

TEST_F(HostileInputTest, HugeOrHostileDocumentsAreRefusedWithAReason) {
    std::string deep;
    for (int i = 0; i < 200000; ++i)
        deep += "<Data>";
    // The names run from a0 to a99999 without repeating, because a duplicate attribute would make
    // the document malformed for another reason.
    std::string attributes = "<Data><Item";
    for (int i = 0; i < 100000; ++i)
        attributes += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
    attributes += "><PLU>1</PLU></Item></Data>";

    // Each entity holds ten of the one before: a is 10 characters, d is 10,000, and the text would
    // expand to 100,000. The expected reason is the DOCTYPE itself, not the expansion.
    const std::pair<std::string, std::string> refused[] = {
        {R"(<!DOCTYPE Data [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">)"
         R"(<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">]>)"
         "<Data>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</Data>",
         "DOCTYPE"},
        {R"(<!DOCTYPE Data [<!ENTITY x SYSTEM "file:///etc/passwd">]><Data><Item><PLU>&x;</PLU></Item></Data>)",
         "DOCTYPE"},
        {deep, "deeper than 256"},
    };
    for (const auto& [xml, reason] : refused) {
        EXPECT_FALSE(file->DeSerializeFromString(xml));
        EXPECT_THAT(sax.ErrorMsg(), HasSubstr(reason));
        ExpectUsable(*file);
    }

    // Many attributes are no ground for refusal: this document must be read.
    ASSERT_TRUE(file->DeSerializeFromString(attributes)) << sax.ErrorMsg();
    EXPECT_EQ(static_cast<CVQObjectItem*>(file->Data()->at(0))->PluNo(), 1);
    ExpectUsable(*file);
}

TEST_F(HostileInputTest, DecimalCommaLocaleChangesNoByte) {
    const std::string before = Written(*Read<CVQObjectDatas>(kFile));
    // Copied at once, because a later setlocale call may overwrite the string it returned.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale de_DE.UTF-8 on this machine";
    auto rule = Read<CVQObjectDatas>(kFile);
    const std::string during = Written(*rule);
    // Restored before the checks, so that a failure cannot leave the comma locale to later tests.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(during, before);
    EXPECT_THAT(during, HasSubstr(">7.5<"));
}

#ifndef _WIN32
/// A disk that is full takes no more than a few bytes of the file.
class FullDisk {
public:
    // Lowers just the soft limit, so the destructor may raise it again without privileges. SIGXFSZ
    // would by default end the process; once ignored, the write fails with an error instead.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_old{};
    void (*m_handler)(int);
};

TEST_F(HostileInputTest, WriteThatRunsOutOfRoomKeepsTheOldFile) {
    TemporaryFolder folder;
    const std::string path = folder.Write("items.xml", "old");
    ASSERT_TRUE(file->DeSerializeFromString(kFile));
    {
        // The limit holds for the whole process, so this scope must close before the later write
        // that has to succeed.
        FullDisk full(64);
        EXPECT_FALSE(file->SerializeToFile(path.c_str()));
    }
    EXPECT_STRNE(sax.ErrorMsg(), "");
    EXPECT_EQ(folder.Read("items.xml"), "old");
    // No partly written file may stay beside the old one.
    EXPECT_THAT(folder.Names(), ElementsAre("items.xml"));
    EXPECT_FALSE(file->SerializeToFile(folder.Path("none/items.xml").c_str()));
    EXPECT_THAT(folder.Names(), ElementsAre("items.xml"));
    EXPECT_TRUE(file->SerializeToFile(path.c_str())) << sax.ErrorMsg();
    EXPECT_EQ(folder.Read("items.xml"), kFile);
}
#endif

} // namespace
