/*
 * Tests the description and promotion records of the VQOltrin namespace, mostly by comparing
 * written XML as whole strings. A general description is converted into three narrower text
 * records, and a promotion rule is reduced to a special price. Each result must be written in its
 * own element order and be readable again. Other tests cover how the lines of an extra text are
 * split and joined, and how odd languages and types are read, written and logged.
 */
#include <tests/support/documents.h>

#include <vqrecords/envelope/transaction.h>
#include <vqrecords/standard/description_std.h>
#include <vqrecords/standard/promotion_rule_std.h>

#include <climits>

using namespace VQOltrin;

namespace {

using DescriptionStdTest = DocumentTest;
using PromotionStdTest = DocumentTest;

TEST_F(DescriptionStdTest, BecomesEachKindOfText) {
    const auto description = RoundTrip<CDescription_STD>(R"(
        <Description>
          <ID>1</ID><Name>N</Name><DepartmentID>2</DepartmentID><Language>deu</Language>
          <Type>FootText</Type><Text>A|| B</Text>
        </Description>)");

    // The source is a FootText, yet the converted record writes ExtraText, and the name is dropped
    // because this record has no place for it.
    const std::string extra = "<Description><ID>1</ID><DepartmentID>2</DepartmentID><Language>deu</Language>"
                              "<Type>ExtraText</Type><Text>A|| B</Text></Description>";
    EXPECT_EQ(Written(*New<CExtraText_STD>(*description)), extra);
    // The text is cut at each separator: "A|| B" gives "A", an empty line and " B" with the
    // indexes 0, 1 and 2. The empty line and the leading space must survive, or the joined text
    // would differ.
    EXPECT_EQ(RoundTrip<CExtraText_STD>(extra)->ETTexts()->at(2)->Index(), 2);

    // Here the department is dropped and the name comes last. In the branch text below it stands
    // before the text.
    const std::string foot = "<Description><ID>1</ID><Language>deu</Language><Type>FootText</Type>"
                             "<Text>A|| B</Text><Name>N</Name></Description>";
    EXPECT_EQ(Written(*New<CHeadingFoot_STD>(*description)), foot);
    RoundTrip<CHeadingFoot_STD>(foot);

    const std::string branch = "<Description><ID>1</ID><Language>deu</Language><Type>BranchText</Type>"
                               "<Name>N</Name><Text>A|| B</Text></Description>";
    EXPECT_EQ(Written(*New<CBranchText_STD>(*description)), branch);
    RoundTrip<CBranchText_STD>(branch);
}

TEST_F(DescriptionStdTest, ExtraTextAddsLinesAndTakesAReceivedType) {
    const std::string xml = "<Description><Type>Grade</Type><Text>A|B</Text></Description>";
    const auto extra = Read<CExtraText_STD>(xml);
    // Reading twice adds to the lines instead of replacing them. The indexes start again at 0, so
    // the four lines carry 0, 1, 0, 1.
    ASSERT_TRUE(extra->DeSerializeFromString(xml));
    EXPECT_EQ(extra->Type(), EDescriptionType::Grade);
    ASSERT_EQ(extra->ETTexts()->size(), 4U);
    EXPECT_STREQ(extra->ETTexts()->at(2)->Text(), "A");
    EXPECT_EQ(extra->ETTexts()->at(3)->Index(), 1);
}

TEST_F(DescriptionStdTest, JoinsLines) {
    // Negative indexes and null texts contribute nothing, and the order follows the index, not the
    // list. A gap costs one separator: INT_MAX after 0 gives "A|C", and a lone index 1 gives "|B".
    // Empty lines at the end leave no separator, and of two lines with index 1 the first counts.
    const struct {
        std::vector<std::pair<int, const char*>> lines;
        const char* joined;
    } cases[] = {
        {{}, nullptr},
        {{{-1, "X"}, {0, nullptr}}, nullptr},
        {{{INT_MAX, "C"}, {0, "A"}}, "A|C"},
        {{{0, "A"}, {1, ""}, {2, nullptr}}, "A"},
        {{{1, "B"}, {1, "X"}, {-1, "Y"}}, "|B"},
    };
    for (const auto& [lines, joined] : cases) {
        const auto record = New<CExtraText_STD>();
        for (const auto& [index, text] : lines) {
            auto& line = vq::Append(*record->ETTexts(), New<CVQObjectETText>());
            line.Index(index);
            line.Text(text);
        }
        // With nothing to join, the pointer stays null, which delete[] accepts. Otherwise the
        // caller owns the joined text.
        char* text = nullptr;
        CExtraText_STD::CombineETText(*record->ETTexts(), &text);
        EXPECT_STREQ(text, joined);
        delete[] text;
    }
}

TEST_F(DescriptionStdTest, OfTheLinesWithOneIndexTheFirstIsJoined) {
    // Each line's text is its running number and its index is the key shared with others, so the
    // joined text reveals which of the tied lines was chosen.
    const std::string lines = TiedEntries([](int number, int key) {
        return "<ETText Index=\"" + std::to_string(key) + "\">" + std::to_string(number) + "</ETText>";
    });
    const auto native = Read<CVQObjectExtraText>("<ExtraText><ETTexts>" + lines + "</ETTexts></ExtraText>");
    const auto numbers = [](const CVQObjectExtraText& record) {
        return NumbersOf(*record.ETTexts(),
                         [](const CVQObjectETText& line) { return std::atoi(line.Text()); });
    };

    const auto hosts = New<CExtraText_STD>(*native);
    char* text = nullptr;
    CExtraText_STD::CombineETText(*hosts->ETTexts(), &text);
    EXPECT_STREQ(text, "0|1|2");
    delete[] text;
    EXPECT_EQ(numbers(*hosts), TiedInOrder());

    // A second copy is made so that the join done by writing starts from the original list, not
    // from one that the direct call has already handled.
    const auto own = New<CExtraText_STD>(*native);
    EXPECT_THAT(Written(*own), HasSubstr("<Text>0|1|2</Text>"));
    EXPECT_EQ(numbers(*own), TiedInOrder());

    // A transaction joins them in the same order.
    const std::vector<CVQObjectData*> list{native.get()};
    const auto transaction = New<CVQOltrinTransaction>(ETransactionType::Item);
    transaction->Data(&list);
    EXPECT_THAT(Written(*transaction), HasSubstr("<Text>0|1|2</Text>"));
}

TEST_F(DescriptionStdTest, LanguageAndTypeOddities) {
    const auto foot = Read<CHeadingFoot_STD>(
        "<Description><Language/><Type>fOOt</Type><Type>HeadingTextX</Type></Description>");
    // An empty language is read as Chinese by this record. "fOOt" is accepted as FootText, and the
    // unknown second type is logged without overwriting it.
    EXPECT_EQ(foot->Language(), ELanguage::Chinese);
    foot->Language(static_cast<ELanguage>(4));
    EXPECT_EQ(Written(*foot), "<Description><ID/><Language/><Type>FootText</Type></Description>");
    EXPECT_THAT(
        TakeLog(),
        ElementsAre(
            "4 ScaleCorvask.CHeadingFoot_STD: Type in Description can not be realized: HeadingTextX\n",
            "4 ScaleCorvask.CHeadingFoot_STD: Language in Description is not valid: 4!\n"));
}

TEST_F(DescriptionStdTest, UnknownAndInvalidTextsAreLogged) {
    const auto description = Read<CDescription_STD>(
        "<Description><Language>xx</Language><Type>Bad</Type><ID>3</ID></Description>");
    EXPECT_FALSE(description->Language().HasValue());
    EXPECT_FALSE(description->Type().HasValue());
    // The number 10 has no text, so the type is written as an empty element. The ID was read
    // although two unreadable elements came before it.
    description->Type(static_cast<EDescriptionType>(10));
    EXPECT_EQ(Written(*description),
              "<Description><ID>3</ID><DepartmentID/><Language/><Type/></Description>");
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 ScaleCorvask.CDescription_STD: Language in Description can not be realized: xx\n",
                    "4 ScaleCorvask.CDescription_STD: Type in Description can not be realized: Bad\n",
                    "4 ScaleCorvask.CDescription_STD: Type in Description is not valid: 10!\n"));
}

TEST_F(PromotionStdTest, RuleReducedToASpecialPrice) {
    const std::string xml = R"(
        <PromotionRule>
          <ID>1</ID><Name>Spring</Name><PercentDiscount>2.5</PercentDiscount>
          <DateTime>
            <StartDate>2024-03-01</StartDate><EndDate>2024-03-31</EndDate>
            <Time><StartTime>08:00:00</StartTime><EndTime>12:30:00</EndTime></Time>
          </DateTime>
          <DateTime><StartDate>2024-05-01</StartDate><EndDate/></DateTime>
          <Condition><ID>9</ID><DepartmentID/><ConditionType/><ValueType/><ValueOperand/><Value/></Condition>
          <Target>
            <ID>3</ID><DepartmentID>4</DepartmentID><TargetType/><PromotionType/>
            <PromotionValue>5.5</PromotionValue>
          </Target>
          <Target><ID>6</ID><DepartmentID/><TargetType>Group</TargetType><PromotionType/><PromotionValue/></Target>
          <Target><ID>7</ID><DepartmentID/><TargetType/><PromotionType>Gift</PromotionType><PromotionValue/></Target>
        </PromotionRule>)";
    // The special price keeps the first date window and the target without types, which becomes
    // PLU and SpecialPrice. The Group and Gift targets, the condition and the percentage are
    // dropped.
    const auto price = New<CSpecialPrice_STD>(*RoundTrip<CPromotionRule_STD>(xml));
    EXPECT_EQ(Written(*price), Compact(R"(
        <PromotionRule>
          <ID>1</ID><Name>Spring</Name>
          <DateTime>
            <StartDate>2024-03-01</StartDate><EndDate>2024-03-31</EndDate>
            <Time><StartTime>08:00:00</StartTime><EndTime>12:30:00</EndTime></Time>
          </DateTime>
          <Target>
            <ID>3</ID><DepartmentID>4</DepartmentID><TargetType>PLU</TargetType>
            <PromotionType>SpecialPrice</PromotionType><PromotionValue>5.5</PromotionValue>
          </Target>
        </PromotionRule>)"));

    RoundTrip<CSpecialPrice_STD>(Written(*price));

    // Read directly, the last dates win, and the items replace those held.
    price->StartTime(At(0, 0, 0, 1));
    // The second DateTime sets the start to May 1 and clears the end. It has no Time, so 08:00
    // from the first one remains, replacing the 01:00 set just before.
    ASSERT_TRUE(price->DeSerializeFromString(xml));
    EXPECT_EQ(At(2024, 5, 1), price->StartDate());
    EXPECT_FALSE(price->EndDate().HasValue());
    EXPECT_EQ(At(0, 0, 0, 8), price->StartTime());
    ASSERT_EQ(price->Target()->size(), 1u);
    EXPECT_EQ(price->Target()->front()->PluNo(), 3);

    // Without dates, a special price still sends its one window.
    EXPECT_EQ(Written(*New<CSpecialPrice_STD>()),
              "<PromotionRule><ID/><DateTime><StartDate/><EndDate/><Time><StartTime/><EndTime/></Time>"
              "</DateTime></PromotionRule>");
}

} // namespace
