/*
 * Replaces the program's allocation functions with ones that can fail on a chosen allocation, then
 * reads, copies and writes records while one allocation after another fails. FailEachAllocation
 * arms a shared counter, and Allocate counts it down and throws when it reaches zero. The steps of
 * a test build on each other: the last run of a step has no failure, and the object or text that
 * it leaves is what the next step copies, writes or compares.
 */
#include <tests/support/documents.h>

#include <vqrecords/envelope/data_file.h>
#include <vqrecords/envelope/message.h>
#include <vqrecords/records/items/item.h>
#include <vqrecords/records/sales/ticket.h>

#include <cstdlib>
#include <new>

// Replaces the global allocation functions so that the Nth allocation from now can fail. A DLL keeps its own,
// so this runs where the library shares the program's.
#ifndef _WIN32
namespace {

long countdown = 0; ///< 0: nothing fails. Otherwise the allocation that brings it to 0 fails.

void* Allocate(std::size_t size) {
    // The check for a positive value comes first, so a counter at 0 stays there and later
    // allocations go through. With 2, the first allocation leaves 1 and the second reaches 0 and
    // throws.
    if (countdown > 0 && --countdown == 0)
        throw std::bad_alloc();
    // malloc may return null for a size of 0, which would look like exhausted memory here, so one
    // byte is requested instead.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Shares the counter with the throwing form, so this call can be the one that fails; the failure
// then shows as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
// Memory from Allocate comes from malloc, so every replaced form of delete has to hand it to free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

// Four records, an item, a tax rule, a tare and a scale, which is the count the first test expects
// after reading.
const std::string kFile =
    R"(<Data><Item><PLU>7</PLU><Descriptions><Description ID="1">Äpfel</Description>)"
    R"(<Description ID="2">Apples</Description></Descriptions><ItemPrices><ItemPrice>2.5)"
    R"(</ItemPrice></ItemPrices><CategoryIDs><CategoryID>4</CategoryID></CategoryIDs></Item>)"
    R"(<TaxRule><ID>3</ID><Name>Food</Name><TaxPercent Type="ToGo">7.5</TaxPercent></TaxRule>)"
    R"(<Tare><ID>2</ID></Tare><Scale><ID>9</ID></Scale></Data>)";

/// Runs `step` with the 1st, 2nd, ... allocation failing until it runs through, and expects each run to
/// throw the standard exception or to return false. Leaks are LeakSanitizer's to find.
template <class Step>
int FailEachAllocation(Step step) {
    // A step with three allocations fails at n = 1, 2 and 3; at n = 4 the counter stops at 1, the
    // step runs through, and 4 is returned.
    for (long n = 1;; ++n) {
        countdown = n;
        bool result = false;
        bool threw = false;
        try {
            result = step();
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        const bool reached = countdown == 0;
        // Disarmed before the expectations, whose own allocations would otherwise count and could
        // fail.
        countdown = 0;
        if (!reached) {
            EXPECT_TRUE(result) << "with no allocation failing";
            return static_cast<int>(n);
        }
        EXPECT_TRUE(threw || !result) << "allocation " << n << " failed, yet the step reported success";
    }
}

const std::string kMessage =
    R"(<Message><ARTSCommonHeader><MessageID>m1</MessageID></ARTSCommonHeader><TransactionLog><Ticket>)"
    R"(<ReceiptID>7045</ReceiptID><ReceiptDate>2024-03-05T08:09:10</ReceiptDate><DeviceID>7</DeviceID><Payment>)"
    R"(<PaymentMethodID>0</PaymentMethodID><PaymentValue>5</PaymentValue></Payment><Registration><PLU>4131</PLU>)"
    R"(<Weight UnitOfMeasureCode="KGM">1.25</Weight><PriceToPay>3.11</PriceToPay></Registration></Ticket>)"
    R"(</TransactionLog><ItemTransaction><Item><PLU>7</PLU><Descriptions><Description Type="ItemName">Äpfel)"
    R"(</Description></Descriptions></Item></ItemTransaction></Message>)";

struct AllocationFailureTest : DocumentTest {};

TEST_F(AllocationFailureTest, ReadCopyAndWriteFailCleanly) {
    auto file = New<CVQObjectDatas>();
    // A result above 1 proves that at least one allocation was made to fail. The same object is
    // read into on every run, so the size check below also shows that failed runs leave no extra
    // records behind.
    EXPECT_GT(FailEachAllocation([&] { return file->DeSerializeFromString(kFile); }), 1);
    ASSERT_EQ(file->Data()->size(), 4U);

    EXPECT_GT(FailEachAllocation([&] {
                  return vq::Owned<CVQObjectDatas>(CVQObjectDatas::CreateInstance(*file, &sax)) != nullptr;
              }),
              1);
    std::string text;
    EXPECT_GT(FailEachAllocation([&] { return file->SerializeToString(text); }), 1);
    TakeLog();

    auto again = New<CVQObjectDatas>();
    ASSERT_TRUE(again->DeSerializeFromString(text));
    std::string twice;
    ASSERT_TRUE(again->SerializeToString(twice));
    EXPECT_EQ(twice, text);
}

// The tag and name that a record copies are made after the object, which must then still let them go.
TEST_F(AllocationFailureTest, CopiesOfOwnTagsAndNamesFailCleanly) {
    auto tagged = vq::Make<CVQObjectItem>("AnItemUnderATagOfItsOwn", &sax);
    tagged->Name("Items.UnderANameOfTheirOwn");
    EXPECT_GT(FailEachAllocation([&] {
                  return vq::Owned<CVQObjectItem>(CVQObjectItem::CreateInstance(*tagged, &sax)) != nullptr;
              }),
              1);
    EXPECT_GT(FailEachAllocation(
                  [&] { return vq::Make<CVQObjectItem>("AnotherTagLongerThanAString", &sax) != nullptr; }),
              1);
}

TEST_F(AllocationFailureTest, MessageReadCopyAndWriteFailCleanly) {
    using VQOltrin::CVQOltrinMessage;
    auto message = New<CVQOltrinMessage>();
    EXPECT_GT(FailEachAllocation([&] { return message->DeSerializeFromString(kMessage); }), 1);
    ASSERT_NE(message->TransactionLog(), nullptr);
    ASSERT_EQ(message->TransactionLog()->Data()->size(), 1U);

    EXPECT_GT(FailEachAllocation([&] {
                  return vq::Owned<CVQOltrinMessage>(CVQOltrinMessage::CreateInstance(*message, &sax)) !=
                         nullptr;
              }),
              1);
    std::string text;
    EXPECT_GT(FailEachAllocation([&] { return message->SerializeToString(text); }), 1);
    TakeLog();

    // What was written after all those failures is whole.
    auto again = New<CVQOltrinMessage>();
    ASSERT_TRUE(again->DeSerializeFromString(text));
    ASSERT_EQ(again->TransactionLog()->Data()->size(), 1U);
    // The message carries ReceiptID 7045 and DeviceID 7, and the ticket number expected is 45. The
    // cast is unchecked and relies on the one record being the ticket from kMessage.
    EXPECT_EQ(static_cast<const CVQObjectTicket&>(*again->TransactionLog()->Data()->front()).TicketNo(), 45);
    EXPECT_EQ(again->ItemTransaction()->Data()->size(), 1U);
}

} // namespace
#endif
