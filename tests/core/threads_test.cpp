/*
 * Runs eight threads that each read, copy and write the same document twenty times with a parser
 * of their own, then checks that their texts agree.
 */
#include <tests/support/documents.h>

#include <vqrecords/envelope/data_file.h>

#include <thread>

namespace {

const std::string kFile =
    R"(<Data><Item><PLU>7</PLU><Descriptions><Description ID="1">Äpfel</Description>)"
    R"(</Descriptions><ItemPrices><ItemPrice>2.5</ItemPrice></ItemPrices></Item><TaxRule><ID>3)"
    R"(</ID><TaxPercent Type="ToGo">7.5</TaxPercent></TaxRule><Scale><ID>9</ID></Scale></Data>)";

// Separate objects on separate threads share nothing. Run under ThreadSanitizer by scripts/test.
TEST(ThreadsTest, SeparateObjectsOnSeparateThreads) {
    // Sized up front, so each thread keeps a valid reference to an element of its own.
    std::vector<std::string> written(8);
    std::vector<std::thread> threads;
    for (std::string& text : written) {
        threads.emplace_back([&text] {
            for (int round = 0; round < 20; ++round) {
                CVQXMLSAX sax;
                auto file = vq::Make<CVQObjectDatas>(&sax);
                if (!file->DeSerializeFromString(kFile))
                    return;
                auto copy = vq::Make<CVQObjectDatas>(*file, &sax);
                copy->SerializeToString(text);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const std::string& text : written)
        EXPECT_EQ(text, written.front());
    // Threads that all failed to read would leave equal empty texts, so the content is checked as
    // well.
    EXPECT_THAT(written.front(), HasSubstr("<PLU>7</PLU>"));
}

} // namespace
