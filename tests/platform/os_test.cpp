/*
 * Pins down the text helpers, the pinyin initials and the log line format by fixed examples.
 */
#include <tests/support/documents.h>

#include <vqrecords/platform/os/pinyin.h>

namespace {

TEST(OsTest, TextRulesTouchAsciiOnly) {
    EXPECT_EQ(COsString::Compare("Plu", "pLU", true), 0);
    EXPECT_NE(COsString::Compare("Plu", "pLU", false), 0);
    EXPECT_NE(COsString::Compare("é", "É", true), 0);
    EXPECT_NE(COsString::Compare(nullptr, "", true), 0);
    // Compares the first 4 characters only, so "foot" matches the start of "FootText".
    EXPECT_EQ(COsString::Compare("foot", "FootText", 4, true), 0);
    EXPECT_EQ(COsString::Trim("\t a b\r\n"), "a b");
    EXPECT_EQ(COsString::TrimEnd("|a||", "|"), "|a");
    // Four pieces: blanks are kept, and both the gap between separators and the end after the last
    // one count.
    EXPECT_THAT(COsString::Split("a;; b;", ";", true, true), ElementsAre("a", "", " b", ""));
    EXPECT_STREQ(stristr("Main Board", "BO"), "Board");
    EXPECT_EQ(stristr("Main", "Mains"), nullptr);
}

TEST(OsTest, PinyinCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"红富士苹果", "HFSPG"}, {"茄参蛤长", "QSGC"}, {"鹅 a-5(\xFF)", "EA5"},
        {"Apple 5", ""},         {nullptr, ""},
    };
    for (const auto& [name, expected] : cases) {
        // Starts filled, to show that an empty result clears it.
        std::string code = "old";
        GetFirstPYLetter(name, code);
        EXPECT_EQ(code, expected);
    }
}

TEST(OsTest, LogWritesOneLineToStandardError) {
    testing::internal::CaptureStderr();
    CVQLogger::WriteLog("Source", ELogLevel::Warning, ELogCatalogs::Records, 0, "%s is %d\n", "a\nb", 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[4] Source: a b is 5\n");
}

} // namespace
