/*
 * Checks the classification, tax, price, promotion and text records in two passes. The first sends
 * fully filled documents through a round trip and looks at the typed getters. The second runs
 * tables of cases, in which a record is read from one or more documents, or changed as a host
 * would do it, and its written XML, log lines, read result and error message are compared with the
 * expected ones. The constants kTail and kFlags stand for the common end of a record, filled and
 * unset. The last test calls the text converters directly.
 */
#include <tests/support/quirks.h>

#include <vqrecords/records/items/classification.h>
#include <vqrecords/records/items/discount.h>
#include <vqrecords/records/items/extra_text.h>
#include <vqrecords/records/items/heading_foot.h>
#include <vqrecords/records/items/promotion_rule.h>
#include <vqrecords/records/items/special_price.h>
#include <vqrecords/records/items/tax_rule.h>

#include <initializer_list>

namespace {

class PricingAndTextTest : public QuirkTest {
public:
    /// The round trip of a data record with these fields and the usual tail.
    template <class Record>
    vq::Owned<Record> Full(const std::string& tag, const std::string& fields) {
        // The tail comes last, so this fits records that write their store and flags behind all
        // their own fields. The extra text has another order at its end and goes through RoundTrip
        // directly.
        return RoundTrip<Record>("<" + tag + ">" + fields + kTail + "</" + tag + ">");
    }
};

// ---- Each record, fully populated, in the order in which it is written ----

TEST_F(PricingAndTextTest, Classification) {
    const auto group = Full<CVQObjectItemGroup>("ItemGroup", R"(
        <ID>11</ID><DepartmentID>12</DepartmentID><Name>Fruit</Name>
        <TaxRuleIDs><TaxRuleID>3</TaxRuleID><TaxRuleID>5</TaxRuleID><TaxRuleID>3</TaxRuleID></TaxRuleIDs>
        <TraceablityFlag>true</TraceablityFlag><TraceInfoID>T-4</TraceInfoID>)");
    EXPECT_EQ(group->ItemGroupID(), 11);
    EXPECT_EQ(group->DepartmentID(), 12);
    // The list is no set: the repeated 3 and the input order both survive.
    EXPECT_THAT(*group->TaxRuleIDs(), ElementsAre(3, 5, 3));
    // This spelling of the flag belongs to the format of item groups and departments, while the
    // item record spells it TraceabilityFlag. Correcting it in one place would make existing
    // documents lose the flag.
    EXPECT_EQ(group->TraceablityFlag(), true);
    EXPECT_STREQ(group->TraceInfoID(), "T-4");
    // These four values come from the common tail that Full appends. They are checked here on
    // behalf of the other records that use it.
    EXPECT_STREQ(group->LocalStoreID(), "S1");
    EXPECT_STREQ(group->CWANID(), "W2");
    EXPECT_EQ(group->DeleteFlag(), true);
    EXPECT_EQ(group->ReadOnlyFlag(), false);

    // The record's own element is named like one of its children.
    const auto code = Full<CVQObjectItemNationalCode>("ItemNationalCode", R"(
        <PLU>21</PLU><DepartmentID>22</DepartmentID><ItemGroupID>23</ItemGroupID>
        <ItemNationalCode>4006381333931</ItemNationalCode>)");
    EXPECT_EQ(code->PluNo(), 21);
    EXPECT_EQ(code->DepartmentID(), 22);
    EXPECT_EQ(code->ItemGroupID(), 23);
    // The code is held as text. As a number, its thirteen digits would not fit a 32-bit integer.
    EXPECT_STREQ(code->ItemNationalCode(), "4006381333931");

    const auto category = Full<CVQObjectCategory>("Category", "<ID>12</ID><Name>Organic</Name>");
    // The XML calls these children plainly ID and Name, while the getters carry the name of the
    // record.
    EXPECT_EQ(category->CategoryID(), 12);
    EXPECT_STREQ(category->CategoryName(), "Organic");

    const auto department = Full<CVQObjectDepartment>("Department", R"(
        <ID>31</ID><Name>Deli</Name><TraceablityFlag>false</TraceablityFlag><TraceInfoID>T-5</TraceInfoID>)");
    EXPECT_EQ(department->DeptID(), 31);
    EXPECT_STREQ(department->DeptName(), "Deli");
    // False is a value of its own and is written as false. A flag that is null would be written as
    // an empty element.
    EXPECT_EQ(department->TraceablityFlag(), false);
    EXPECT_STREQ(department->TraceInfoID(), "T-5");
}

TEST_F(PricingAndTextTest, TaxRule) {
    const auto rule = Full<CVQObjectTaxRule>("TaxRule", R"(
        <ID>41</ID><Name>Food</Name>
        <TaxPercent Type="InHouse">19</TaxPercent><TaxPercent Type="ToGo">7.5</TaxPercent>)");
    EXPECT_EQ(rule->TaxRuleID(), 41);
    EXPECT_STREQ(rule->TaxRuleName(), "Food");
    // The rates stand directly under the rule without a wrapper. The size is asserted first
    // because the calls of at below would throw on a shorter list.
    ASSERT_EQ(rule->TaxPercent()->size(), 2u);
    EXPECT_EQ(rule->TaxPercent()->at(0)->Type(), ETaxRuleType::InHouse);
    EXPECT_EQ(rule->TaxPercent()->at(0)->Value(), 19.0);
    EXPECT_EQ(rule->TaxPercent()->at(1)->Type(), ETaxRuleType::ToGo);
    EXPECT_EQ(rule->TaxPercent()->at(1)->Value(), 7.5);
}

TEST_F(PricingAndTextTest, PriceModifiers) {
    // Discount and mark-up share a layout but have separate enumerations. One takes Absolute and
    // the other Percentage, so that both texts are seen.
    const auto discount = Full<CVQObjectDiscount>(
        "Discount", "<ID>51</ID><Name>Staff</Name><Value>2.5</Value><Type>Absolute</Type>");
    EXPECT_EQ(discount->DiscountID(), 51);
    EXPECT_STREQ(discount->DiscountName(), "Staff");
    EXPECT_EQ(discount->Value(), 2.5);
    EXPECT_EQ(discount->Type(), EDiscountType::Absolute);

    const auto markUp = Full<CVQObjectMarkUp>(
        "MarkUp", "<ID>52</ID><Name>Box</Name><Value>1.25</Value><Type>Percentage</Type>");
    EXPECT_EQ(markUp->MarkUpID(), 52);
    EXPECT_STREQ(markUp->MarkUpName(), "Box");
    EXPECT_EQ(markUp->Type(), EMarkUpType::Percentage);

    // Unlike the prices inside an item, which keep these details in attributes, a member price has
    // a child element for each of them.
    const auto price = Full<CVQObjectMemberPrice>("MemberPrice", R"(
        <PLU>61</PLU><DepartmentID>62</DepartmentID><MemberLevel>63</MemberLevel><PriceName>Gold</PriceName>
        <UnitOfMeasureCode>PCS</UnitOfMeasureCode><Quantity>64</Quantity><Currency>EUR</Currency>
        <UnitDes>bag</UnitDes><Price>5.5</Price><Hide>true</Hide>)");
    EXPECT_EQ(price->PluNo(), 61);
    EXPECT_EQ(price->DepartmentID(), 62);
    EXPECT_EQ(price->MemberLevel(), 63);
    EXPECT_EQ(price->UnitOfMeasureCode(), EUnitOfMeasure::PCS);
    EXPECT_STREQ(price->UnitDes(), "bag");
    EXPECT_EQ(price->Quantity(), 64);
    EXPECT_EQ(price->Currency(), ECurrency::EUR);
    EXPECT_STREQ(price->PriceName(), "Gold");
    EXPECT_EQ(price->Price(), 5.5);
    EXPECT_EQ(price->Hide(), true);
}

TEST_F(PricingAndTextTest, SpecialPriceAndMarkDown) {
    const auto price = Full<CVQObjectSpecialPrice>("SpecialPrice", R"(
        <ID>10000</ID><Name>Spring</Name><StartDate>2024-03-01</StartDate><EndDate>2024-03-31</EndDate>
        <StartTime>08:00:00</StartTime><EndTime>12:30:00</EndTime>
        <Target><PLU>71</PLU><DepartmentID>72</DepartmentID><Value>3.5</Value></Target>
        <Target><PLU>73</PLU><DepartmentID>74</DepartmentID><Value>4.5</Value></Target>)");
    // This is the highest number that a special price accepts. The test of its limit below starts
    // one above it.
    EXPECT_EQ(price->SpecialPriceID(), 10000);
    EXPECT_STREQ(price->SpecialPriceName(), "Spring");
    EXPECT_EQ(At(2024, 3, 1), price->StartDate());
    EXPECT_EQ(At(2024, 3, 31), price->EndDate());
    EXPECT_EQ(At(0, 0, 0, 8), price->StartTime());
    EXPECT_EQ(At(0, 0, 0, 12, 30), price->EndTime());
    ASSERT_EQ(price->Target()->size(), 2u);
    // The second target is the one to look at: it shows that each element got a record of its own
    // and did not merely overwrite the first.
    EXPECT_EQ(price->Target()->at(1)->PluNo(), 73);
    EXPECT_EQ(price->Target()->at(1)->DepartmentID(), 74);
    EXPECT_EQ(price->Target()->at(1)->Value(), 4.5);

    // A mark-down has no ID or name of its own and begins with its dates.
    const auto markDown = Full<CVQObjectMarkDown>("MarkDown", R"(
        <StartDate>2024-04-01</StartDate><EndDate>2024-04-30</EndDate>
        <StartTime>09:00:00</StartTime><EndTime>18:15:00</EndTime>
        <UnitPrice>false</UnitPrice><TotalPrice>true</TotalPrice><Absolute/><Percentage>false</Percentage>)");
    EXPECT_EQ(At(2024, 4, 1), markDown->StartDate());
    EXPECT_EQ(At(2024, 4, 30), markDown->EndDate());
    EXPECT_EQ(At(0, 0, 0, 9), markDown->StartTime());
    EXPECT_EQ(At(0, 0, 0, 18, 15), markDown->EndTime());
    EXPECT_EQ(markDown->UnitPrice(), false);
    EXPECT_EQ(markDown->TotalPrice(), true);
    // An empty element reads as null, not as false. Percentage next to it holds an explicit false,
    // and the round trip keeps the two apart.
    EXPECT_FALSE(markDown->Absolute().HasValue());
    EXPECT_EQ(markDown->Percentage(), false);
}

TEST_F(PricingAndTextTest, ExtraTextWritesItsFlagsBeforeItsStore) {
    const auto text = RoundTrip<CVQObjectExtraText>(R"(
        <ExtraText>
          <ID>81</ID><DepartmentID>82</DepartmentID><ItemGroupID>83</ItemGroupID>
          <Language>deu</Language><Name>Advice</Name>
          <ETTexts>
            <ETText Index="1" FontSize="5">Keep cool</ETText><ETText Index="2" FontSize="6">Eat soon</ETText>
          </ETTexts>
          <DeleteFlag>true</DeleteFlag><ReadOnlyFlag>false</ReadOnlyFlag>
          <LocalStoreID>S1</LocalStoreID><CWANID>W2</CWANID>
        </ExtraText>)");
    EXPECT_EQ(text->ETID(), 81);
    EXPECT_EQ(text->DepartmentID(), 82);
    EXPECT_EQ(text->ItemGroupID(), 83);
    EXPECT_EQ(text->Language(), ELanguage::German);
    EXPECT_STREQ(text->ETName(), "Advice");
    ASSERT_EQ(text->ETTexts()->size(), 2u);
    EXPECT_STREQ(text->ETTexts()->at(1)->Text(), "Eat soon");
    // Each line carries its index and font size as attributes and its words as the element's
    // content, so all three have to be checked.
    EXPECT_EQ(text->ETTexts()->at(1)->Index(), 2);
    EXPECT_EQ(text->ETTexts()->at(1)->FontSize(), 6);
    // The document has no element for the kind. The record has it from the start.
    EXPECT_EQ(text->Type(), EDescriptionType::ExtraText);

    // The kind and the piece number are the host's: held and copied, never in the XML.
    text->PieceNo(9);
    const auto copy = New<CVQObjectExtraText>(*text);
    EXPECT_EQ(copy->PieceNo(), 9);
    // Searching for the digit 9 works because no other value in this document contains one. Keep
    // it so when the numbers above are changed, or give the piece number another digit.
    EXPECT_THAT(Written(*copy), testing::AllOf(Not(HasSubstr("9")), Not(HasSubstr("Type"))));
    ASSERT_TRUE(
        copy->DeSerializeFromString("<ExtraText><Type>HeadingText</Type><PieceNo>4</PieceNo></ExtraText>"));
    // Elements named Type and PieceNo are passed over, and a new read does not reset the two
    // fields either: the 9 from the copy is still there.
    EXPECT_EQ(copy->Type(), EDescriptionType::ExtraText);
    EXPECT_EQ(copy->PieceNo(), 9);
}

TEST_F(PricingAndTextTest, StoreTexts) {
    // Of the four kinds of text in these tests, this is the one whose type is read from and
    // written to the XML, since one record serves for headings and foots.
    const auto foot = Full<CVQObjectHeadingFoot>("HeadingFoot", R"(
        <ID>91</ID><Name>Bye</Name><Type>FootText</Type><Language>eng</Language><Align>Right</Align>
        <FontSize>92</FontSize><Text>Thank you</Text>)");
    EXPECT_EQ(foot->HFID(), 91);
    EXPECT_STREQ(foot->HFName(), "Bye");
    EXPECT_EQ(foot->Type(), EDescriptionType::FootText);
    EXPECT_EQ(foot->Language(), ELanguage::English);
    EXPECT_EQ(foot->Align(), EAlign::Right);
    EXPECT_EQ(foot->FontSize(), 92);
    EXPECT_STREQ(foot->Text(), "Thank you");

    // The font size follows the text here, while in a heading or foot text it precedes it. The
    // round trip fails if the two orders are mixed up.
    const auto branch = Full<CVQObjectBranchText>("BranchText", R"(
        <ID>93</ID><Name>North</Name><Language>zho</Language><Text>1 High St</Text><FontSize>94</FontSize>)");
    EXPECT_EQ(branch->BranchID(), 93);
    EXPECT_STREQ(branch->BranchName(), "North");
    EXPECT_EQ(branch->Language(), ELanguage::Chinese);
    EXPECT_STREQ(branch->Text(), "1 High St");
    EXPECT_EQ(branch->FontSize(), 94);
    EXPECT_EQ(branch->Type(), EDescriptionType::BranchText);

    // An advertisement has its text before its name.
    const auto advertisement = Full<CVQObjectAdvertisement>(
        "Advertisement", "<ID>95</ID><Language>fra</Language><Text>Soldes</Text><Name>Sale</Name>");
    EXPECT_EQ(advertisement->AdvID(), 95);
    EXPECT_EQ(advertisement->Language(), ELanguage::French);
    EXPECT_STREQ(advertisement->Text(), "Soldes");
    EXPECT_STREQ(advertisement->AdvName(), "Sale");
    EXPECT_EQ(advertisement->Type(), EDescriptionType::Advertisement);
}

TEST_F(PricingAndTextTest, PromotionRuleWritesItsConditionsBeforeItsTargets) {
    // The rule, its conditions and its targets all have children named ID, and the last two share
    // DepartmentID. The numbers 101, 103, 106 and 108 differ so that a value stored one level too
    // high would be noticed.
    const auto rule = Full<CVQObjectPromotionRule>("PromotionRule", R"(
        <ID>101</ID><Name>Two for one</Name><PercentDiscount>2.5</PercentDiscount>
        <DateTime>
          <StartDate>2024-03-01</StartDate><EndDate>2024-03-31</EndDate>
          <Time><StartTime>08:00:00</StartTime><EndTime>12:30:00</EndTime></Time>
          <Time><StartTime>14:00:00</StartTime><EndTime>18:00:00</EndTime></Time>
          <DateRange>Mon-Fri</DateRange>
        </DateTime>
        <DateTime><StartDate>2024-05-01</StartDate><EndDate>2024-05-02</EndDate></DateTime>
        <Condition>
          <ID>103</ID><DepartmentID>104</DepartmentID><ConditionType>Group</ConditionType>
          <ValueType>Count</ValueType><ValueOperand>Per</ValueOperand><Value>5</Value>
        </Condition>
        <Target>
          <ID>106</ID><DepartmentID>107</DepartmentID><TargetType>Category</TargetType>
          <PromotionType>BuyXGetY</PromotionType><PromotionValue>8</PromotionValue>
        </Target>
        <Target>
          <ID>108</ID><DepartmentID>109</DepartmentID><TargetType>SalesTotal</TargetType>
          <PromotionType>SpecialPrice</PromotionType><PromotionValue>9.5</PromotionValue>
        </Target>)");
    EXPECT_EQ(rule->PromotionID(), 101);
    EXPECT_STREQ(rule->PromotionName(), "Two for one");
    EXPECT_EQ(rule->PercentDiscount(), 2.5);

    ASSERT_EQ(rule->DateTime()->size(), 2u);
    // The first window has two time spans and a date range. The second has dates alone, which
    // shows that a window without times writes nothing for them.
    const CVQObjectPromotionDateTime& window = *rule->DateTime()->at(0);
    EXPECT_EQ(At(2024, 3, 31), window.EndDate());
    EXPECT_STREQ(window.DateRange(), "Mon-Fri");
    ASSERT_EQ(window.Time()->size(), 2u);
    // The second span is checked, 14:00 to 18:00, so a reader that kept just the first Time
    // element would fail.
    EXPECT_EQ(At(0, 0, 0, 14), window.Time()->at(1)->StartTime());
    EXPECT_EQ(At(0, 0, 0, 18), window.Time()->at(1)->EndTime());

    ASSERT_EQ(rule->Condition()->size(), 1u);
    const CVQObjectPromotionCondition& condition = *rule->Condition()->at(0);
    EXPECT_EQ(condition.ConditionID(), 103);
    EXPECT_EQ(condition.DepartmentID(), 104);
    EXPECT_EQ(condition.ConditionType(), EPromotionType::Group);
    EXPECT_EQ(condition.ValueType(), EPromotionConditionValueType::Count);
    EXPECT_EQ(condition.ValueOperand(), EPromotionConditionValueOperand::Per);
    // The value is a floating-point number although the document says 5, and it is written back
    // without a decimal point.
    EXPECT_EQ(condition.Value(), 5.0);

    ASSERT_EQ(rule->Target()->size(), 2u);
    const CVQObjectPromotionTarget& target = *rule->Target()->at(0);
    EXPECT_EQ(target.TargetID(), 106);
    EXPECT_EQ(target.DepartmentID(), 107);
    EXPECT_EQ(target.TargetType(), EPromotionType::Category);
    EXPECT_EQ(target.PromotionType(), ETargetPromotionType::BuyXGetY);
    EXPECT_EQ(target.PromotionValue(), 8.0);
    // SpecialPrice is the first text of its enumeration, which StringToTargetPromotionType
    // refuses. Reading it from XML therefore depends on the full parser.
    EXPECT_EQ(rule->Target()->at(1)->PromotionType(), ETargetPromotionType::SpecialPrice);
}

// ---- What the format makes odd ----

TEST_F(PricingAndTextTest, ClassificationQuirks) {
    // Reread gives its documents one after the other to the same record, so a second document
    // shows what a new read keeps and what it replaces. The expectation holds the written XML,
    // then the log lines, the result of the read and the error message. Where the last ones are
    // left out, an empty log and a successful read are expected.
    const Case cases[] = {
        {"a department takes its own names only as spelled, and the tail in any case",
         Reread<CVQObjectDepartment>(
             {"<Department><id>5</id><name>X</name><traceablityflag>true</traceablityflag>"
              "<traceinfoid>T</traceinfoid><localstoreid>7</localstoreid>"
              "<deleteflag>true</deleteflag></Department>"}),
         {"<Department><ID/><TraceablityFlag/><LocalStoreID>7</LocalStoreID>"
          "<DeleteFlag>true</DeleteFlag><ReadOnlyFlag/></Department>"}},
        {"an item group takes every name in any case, the flag's odd spelling included",
         Reread<CVQObjectItemGroup>({"<ItemGroup><id>1</id><departmentid>2</departmentid><name>N</name>"
                                     "<traceablityflag>true</traceablityflag><traceinfoid>T</traceinfoid>"
                                     "</ItemGroup>"}),
         {"<ItemGroup><ID>1</ID><DepartmentID>2</DepartmentID><Name>N</Name>"
          "<TraceablityFlag>true</TraceablityFlag><TraceInfoID>T</TraceInfoID>" +
          kFlags + "</ItemGroup>"}},
        {"so does a national code, also for the child named like itself",
         Reread<CVQObjectItemNationalCode>({"<ItemNationalCode><plu>5</plu><itemgroupid>6</itemgroupid>"
                                            "<itemnationalcode>400</itemnationalcode></ItemNationalCode>"}),
         {"<ItemNationalCode><PLU>5</PLU><DepartmentID/><ItemGroupID>6</ItemGroupID>"
          "<ItemNationalCode>400</ItemNationalCode>" +
          kFlags + "</ItemNationalCode>"}},
        {"an item group takes tax rules only inside their wrapper, and keeps them without one",
         Reread<CVQObjectItemGroup>(
             {"<ItemGroup><TaxRuleIDs><TaxRuleID>1</TaxRuleID></TaxRuleIDs></ItemGroup>",
              "<ItemGroup><TaxRuleID>9</TaxRuleID></ItemGroup>"}),
         {"<ItemGroup><ID/><DepartmentID/><TaxRuleIDs><TaxRuleID>1</TaxRuleID></TaxRuleIDs>"
          "<TraceablityFlag/>" +
          kFlags + "</ItemGroup>"}},
        {"the wrapper's start, in any case, empties the list",
         Reread<CVQObjectItemGroup>(
             {"<ItemGroup><TaxRuleIDs><TaxRuleID>1</TaxRuleID></TaxRuleIDs></ItemGroup>",
              "<ItemGroup><taxruleids><taxruleid>4</taxruleid><x><TaxRuleID>8</TaxRuleID>"
              "</x></taxruleids></ItemGroup>"}),
         {"<ItemGroup><ID/><DepartmentID/><TaxRuleIDs><TaxRuleID>4</TaxRuleID></TaxRuleIDs>"
          "<TraceablityFlag/>" +
          kFlags + "</ItemGroup>"}},
        {"an empty wrapper empties the list, and an empty list writes no wrapper",
         Reread<CVQObjectItemGroup>(
             {"<ItemGroup><TaxRuleIDs><TaxRuleID>1</TaxRuleID></TaxRuleIDs></ItemGroup>",
              "<ItemGroup><TaxRuleIDs/></ItemGroup>"}),
         {"<ItemGroup><ID/><DepartmentID/><TraceablityFlag/>" + kFlags + "</ItemGroup>"}},
        {"a tax rule that is no number stops the read",
         Reread<CVQObjectItemGroup>(
             {"<ItemGroup><TaxRuleIDs><TaxRuleID>x</TaxRuleID></TaxRuleIDs></ItemGroup>"}),
         {"<ItemGroup><ID/><DepartmentID/><TraceablityFlag/>" + kFlags + "</ItemGroup>", {}, false}},
        {"the item's spelling of the flag is not the item group's",
         Reread<CVQObjectItemGroup>({"<ItemGroup><TraceabilityFlag>true</TraceabilityFlag></ItemGroup>"}),
         {"<ItemGroup><ID/><DepartmentID/><TraceablityFlag/>" + kFlags + "</ItemGroup>"}},
    };
    // The wrapper case above is worth following: the first read stores 1, the lower-case wrapper
    // empties the list, 4 is taken, and 8 is not, because it sits inside another element and not
    // directly in the wrapper. Without a wrapper the list is not touched at all, so the 9 is
    // ignored and the 1 remains.
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);
}

TEST_F(PricingAndTextTest, TaxRuleQuirks) {
    // In the first case the rates 1 and 2 disappear with the second read, and the lower-case
    // element with 3 is ignored. The remaining rate starts as InHouse, then the nested element's
    // attribute turns it into ToGo, so the last Type seen before the end of the rate counts. Note
    // that this record writes an empty Name when it has none.
    const Case cases[] = {
        {"a rate is spelled as it is, its type in any case and at any depth, and a new read replaces the rates",
         Reread<CVQObjectTaxRule>({"<TaxRule><TaxPercent>1</TaxPercent><TaxPercent>2</TaxPercent></TaxRule>",
                                   "<TaxRule><taxpercent>3</taxpercent>"
                                   "<TaxPercent Type='inhouse'><x Type='TOGO'/>4</TaxPercent></TaxRule>"}),
         {R"(<TaxRule><ID/><Name/><TaxPercent Type="ToGo">4</TaxPercent>)" + kFlags + "</TaxRule>"}},
        {"an unknown type leaves the rate without a type",
         Reread<CVQObjectTaxRule>({"<TaxRule><TaxPercent Type='Away'>5</TaxPercent></TaxRule>"}),
         {"<TaxRule><ID/><Name/><TaxPercent>5</TaxPercent>" + kFlags + "</TaxRule>",
          {"4 Tavrin.CVQObjectTaxPercent: Type in TaxPercent can not be realized: Away\n"}}},
        {"a type without a text is left out",
         After<CVQObjectTaxRule>([](CVQObjectTaxRule& rule) {
             auto rate = vq::Make<CVQObjectTaxPercent>();
             // The enumeration has no text for 2. Such a value can come from a host's cast but not
             // from a document, where an unknown text gives null.
             rate->Type(ETaxRuleType{2});
             rate->Value(6.0);
             // The list stores plain pointers and the record releases its entries, so the handle
             // has to give up its ownership here.
             rule.TaxPercent()->push_back(rate.release());
         }),
         {"<TaxRule><ID/><Name/><TaxPercent>6</TaxPercent>" + kFlags + "</TaxRule>",
          {"4 Tavrin.CVQObjectTaxPercent: Type in TaxPercent is not valid: 2!\n"}}},
    };
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);
}

TEST_F(PricingAndTextTest, PriceModifierQuirks) {
    // An empty Type element keeps the earlier type, whereas an unknown text clears it. The read
    // goes on in both cases, as the ID behind the unknown type shows. The discount still reports
    // the unknown text in its error message although the read returns true, so a message alone
    // does not mean that the read failed.
    const Case cases[] = {
        {"types are read in any case",
         Reread<CVQObjectMarkUp>({"<MarkUp><Type>ABSOLUTE</Type></MarkUp>"}),
         {"<MarkUp><ID/><Value/><Type>Absolute</Type>" + kFlags + "</MarkUp>"}},
        {"an empty type changes nothing",
         Reread<CVQObjectDiscount>(
             {"<Discount><Type>Absolute</Type></Discount>", "<Discount><Type/></Discount>"}),
         {"<Discount><ID/><Value/><Type>Absolute</Type>" + kFlags + "</Discount>"}},
        {"an unknown type is logged and leaves the type null",
         Reread<CVQObjectDiscount>({"<Discount><Type>percentage</Type></Discount>",
                                    "<Discount><Type>Percent</Type><ID>3</ID></Discount>"}),
         {"<Discount><ID>3</ID><Value/><Type/>" + kFlags + "</Discount>",
          {"4 Tavrin.CVQObjectDiscount: Type in Discount can not be realized: Percent\n"},
          true,
          "Type in Discount can not be gained, content = Percent"}},
        {"a type without a text is left out",
         After<CVQObjectDiscount>([](CVQObjectDiscount& discount) { discount.Type(EDiscountType{2}); }),
         {"<Discount><ID/><Value/>" + kFlags + "</Discount>",
          {"4 Tavrin.CVQObjectDiscount: Type in Discount is not valid: 2!\n"},
          true,
          "Type in Discount is not valid"}},
        {"a currency without a text is left out, a null unit handed over",
         After<CVQObjectMemberPrice>([](CVQObjectMemberPrice& price) { price.Currency(ECurrency{6}); }),
         {"<MemberPrice><PLU/><DepartmentID/><MemberLevel/><UnitOfMeasureCode/><Quantity/><Price/><Hide/>" +
              kFlags + "</MemberPrice>",
          {"4 Tavrin.CVQObjectMemberPrice: Currency in MemberPrice is not valid: 6!\n"}}},
        {"unknown units and currencies are logged with their own names",
         Reread<CVQObjectMemberPrice>({"<MemberPrice><UnitOfMeasureCode>kg</UnitOfMeasureCode>"
                                       "<Currency>XXX</Currency><Price>7</Price></MemberPrice>"}),
         {"<MemberPrice><PLU/><DepartmentID/><MemberLevel/><UnitOfMeasureCode/><Quantity/><Currency/>"
          "<Price>7</Price><Hide/>" +
              kFlags + "</MemberPrice>",
          {"4 Tavrin.CVQObjectMemberPrice: UnitOfMeasureCode in MemberPrice can not be realized: kg\n",
           "4 Tavrin.CVQObjectMemberPrice: Currency in MemberPrice can not be realized: XXX\n"}}},
    };
    // Null and invalid are written differently: a null currency gives an empty element, while one
    // outside the table gives no element at all and a log line. The same holds for the type of a
    // discount.
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);
}

TEST_F(PricingAndTextTest, SpecialPriceNumbersEndAtTenThousand) {
    // What follows the ID in a special price with nothing else set. The name is missing because a
    // null text is left out, and there are no targets.
    const std::string empty = "<StartDate/><EndDate/><StartTime/><EndTime/>" + kFlags + "</SpecialPrice>";
    // The upper limit is checked after the number has been stored. From 010001 the record keeps
    // 10001, logs it without the leading zero and stops, so the name behind it is not read. There
    // is no lower limit, as -5 shows. A text that is no number leaves the ID null and stops the
    // read with no line in the log.
    const Case cases[] = {
        {"a negative number passes",
         Reread<CVQObjectSpecialPrice>({"<SpecialPrice><ID>-5</ID></SpecialPrice>"}),
         {"<SpecialPrice><ID>-5</ID>" + empty}},
        {"a number above 10000 is stored and stops the read",
         Reread<CVQObjectSpecialPrice>({"<SpecialPrice><ID>010001</ID><Name>Late</Name></SpecialPrice>"}),
         {"<SpecialPrice><ID>10001</ID>" + empty,
          {"5 Tavrin.CVQObjectSpecialPrice: ID in SpecialPrice can not be realized: 10001\n"},
          false,
          "ID in SpecialPrice can not be gained, content = 10001"}},
        {"a number that does not parse stops the read without a line",
         Reread<CVQObjectSpecialPrice>({"<SpecialPrice><ID>ten</ID></SpecialPrice>"}),
         {"<SpecialPrice><ID/>" + empty, {}, false}},
        {"targets are found in any case, and a new read replaces them",
         Reread<CVQObjectSpecialPrice>({"<SpecialPrice><Target><PLU>1</PLU></Target></SpecialPrice>",
                                        "<SpecialPrice><target><PLU>2</PLU></target></SpecialPrice>"}),
         {"<SpecialPrice><ID/><StartDate/><EndDate/><StartTime/><EndTime/>"
          "<Target><PLU>2</PLU><DepartmentID/><Value/></Target>" +
          kFlags + "</SpecialPrice>"}},
        {"a mark-down hands all its fields over even when null",
         Reread<CVQObjectMarkDown>({"<MarkDown/>"}),
         {"<MarkDown><StartDate/><EndDate/><StartTime/><EndTime/><UnitPrice/><TotalPrice/><Absolute/>"
          "<Percentage/>" +
          kFlags + "</MarkDown>"}},
    };
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);

    // Built under another tag, the record logs that tag and still writes its own.
    const auto other = New<CVQObjectSpecialPrice>("Offer");
    EXPECT_FALSE(other->DeSerializeFromString("<SpecialPrice><ID>20000</ID></SpecialPrice>"));
    EXPECT_THAT(TakeLog(),
                ElementsAre("5 Tavrin.CVQObjectSpecialPrice: ID in Offer can not be realized: 20000\n"));
    // Just the beginning is compared, since the point is the tag and the number that was stored
    // despite the failed read.
    EXPECT_THAT(Written(*other), testing::StartsWith("<SpecialPrice><ID>20000</ID>"));
}

TEST_F(PricingAndTextTest, ExtraTextQuirks) {
    // The start of an extra text with nothing set. Name is absent because a null text is left out,
    // while the null language still gets an empty element. The last case spells its start out,
    // since an invalid language has no element.
    const std::string head = "<ExtraText><ID/><DepartmentID/><ItemGroupID/><Language/>";
    // One line in its wrapper, used both as input and as expected output.
    const std::string lines = R"(<ETTexts><ETText Index="1">A</ETText></ETTexts>)";
    // In the first case three lines are offered and one is taken: index 7 stands outside the
    // wrapper, and index 8 has its tag in lower case. The wrapper itself is matched without case.
    // As with the tax rules of an item group, a document without the wrapper leaves the old lines
    // alone and an empty wrapper removes them.
    const Case cases[] = {
        {"lines are taken only inside the wrapper, spelled as they are; the wrapper in any case",
         Reread<CVQObjectExtraText>({R"(<ExtraText><ETText Index="7">X</ETText>
             <ettexts><ettext Index="8">Y</ettext><ETText Index="1">A</ETText></ettexts></ExtraText>)"}),
         {head + lines + kFlags + "</ExtraText>"}},
        {"a document without the wrapper keeps the lines",
         Reread<CVQObjectExtraText>(
             {"<ExtraText>" + lines + "</ExtraText>", "<ExtraText><ID>2</ID></ExtraText>"}),
         {"<ExtraText><ID>2</ID><DepartmentID/><ItemGroupID/><Language/>" + lines + kFlags + "</ExtraText>"}},
        {"an empty wrapper empties them",
         Reread<CVQObjectExtraText>(
             {"<ExtraText>" + lines + "</ExtraText>", "<ExtraText><ETTexts/></ExtraText>"}),
         {head + kFlags + "</ExtraText>"}},
        {"a line without a text keeps its attributes",
         Reread<CVQObjectExtraText>(
             {R"(<ExtraText><ETTexts><ETText Index="3" FontSize="4"/></ETTexts></ExtraText>)"}),
         {head + R"(<ETTexts><ETText Index="3" FontSize="4"/></ETTexts>)" + kFlags + "</ExtraText>"}},
        {"an unknown language is logged and leaves the language null",
         Reread<CVQObjectExtraText>(
             {"<ExtraText><Language>eng</Language><Language>en</Language></ExtraText>"}),
         {head + kFlags + "</ExtraText>",
          {"4 Tavrin.CVQObjectExtraText: Language in ExtraText can not be realized: en\n"}}},
        {"a language without a text is left out",
         After<CVQObjectExtraText>([](CVQObjectExtraText& text) { text.Language(ELanguage{4}); }),
         {"<ExtraText><ID/><DepartmentID/><ItemGroupID/>" + kFlags + "</ExtraText>",
          {"4 Tavrin.CVQObjectExtraText: Language in ExtraText is not valid: 4!\n"}}},
    };
    // In the language case above, eng is read first and the unknown en then clears it, so the
    // written language is empty and not English.
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);
}

TEST_F(PricingAndTextTest, ExtraTextSortsItsOwnLinesWhenItWritesThem) {
    const auto text = Read<CVQObjectExtraText>(R"(<ExtraText><ETTexts>
        <ETText Index="3">C</ETText><ETText>A</ETText><ETText Index="-1">Z</ETText><ETText Index="1">B</ETText>
        </ETTexts></ExtraText>)");
    // The line without an index counts as 0 and therefore lands between -1 and 1.
    const std::string sorted = Compact(R"(<ETTexts>
        <ETText Index="-1">Z</ETText><ETText>A</ETText><ETText Index="1">B</ETText><ETText Index="3">C</ETText>
        </ETTexts>)");

    // A copy is written in order, and leaves the source as it was read.
    EXPECT_THAT(Written(*New<CVQObjectExtraText>(*text)), HasSubstr(sorted));
    // C has the highest index but was read first. It is still in front, so the sort touched the
    // list of the copy and not this one.
    EXPECT_STREQ(text->ETTexts()->front()->Text(), "C");

    // A null line that a host has put in goes last, and is not written.
    text->ETTexts()->insert(text->ETTexts()->begin() + 1, nullptr);
    // Writing the record itself, not a copy, now sorts its own list in place. The order is read
    // from that list below.
    EXPECT_THAT(Written(*text), HasSubstr(sorted));
    std::vector<std::string> order;
    for (const CVQObjectETText* line : *text->ETTexts())
        order.emplace_back(line ? line->Text() : "null");
    EXPECT_THAT(order, ElementsAre("Z", "A", "B", "C", "null"));

    // After the sort, position 1 holds A, the line without an index, and position 2 holds B with
    // index 1.
    const CVQObjectETText* none = text->ETTexts()->at(1);
    const CVQObjectETText* one = text->ETTexts()->at(2);
    EXPECT_TRUE(ETCompLess()(none, one));
    EXPECT_FALSE(ETCompLess()(one, none));
    EXPECT_TRUE(ETCompGreater()(one, none));
    // Nothing may be greater than itself, or a sort with this comparer would have undefined
    // behaviour.
    EXPECT_FALSE(ETCompGreater()(none, none));
    // A host's own sort of a list with a null line counts it as a line without an index.
    EXPECT_TRUE(ETCompLess()(nullptr, one));
    // A null line and one without an index count as equal. A sort with the bare comparer thus
    // leaves null among the zeros, whereas writing moves it to the end.
    EXPECT_FALSE(ETCompGreater()(nullptr, none));
}

TEST_F(PricingAndTextTest, LinesOfOneIndexKeepTheirOrder) {
    const std::string lines = TiedEntries([](int number, int key) {
        // The key becomes the index, on which many lines tie, and the number becomes the text,
        // from which the input order can be read afterwards.
        return "<ETText Index=\"" + std::to_string(key) + "\">" + std::to_string(number) + "</ETText>";
    });
    const auto text = Read<CVQObjectExtraText>("<ExtraText><ETTexts>" + lines + "</ETTexts></ExtraText>");
    // Turns a list into the numbers in its texts, so that both sorts below can be compared with
    // the same expected order.
    const auto numbers = [](const std::vector<CVQObjectETText*>& list) {
        return NumbersOf(list, [](const CVQObjectETText& line) { return std::atoi(line.Text()); });
    };

    // This copies the pointers, not the lines. Sorting it leaves the record's own list in input
    // order, so the second check below starts from an unsorted list too, and the lines still
    // belong to the record.
    std::vector<CVQObjectETText*> hostList = *text->ETTexts();
    SortETTexts(hostList.begin(), hostList.end());
    EXPECT_EQ(numbers(hostList), TiedInOrder());

    // Called for its side effect, the sort of the record's own list. The text it returns is not
    // needed.
    Written(*text);
    EXPECT_EQ(numbers(*text->ETTexts()), TiedInOrder());
}

TEST_F(PricingAndTextTest, StoreTextQuirks) {
    // What follows the type when language, alignment and font size are null and nothing else is
    // set.
    const std::string rest = "<Language/><Align/><FontSize/>" + kFlags + "</HeadingFoot>";
    // The type is decided by the first letter alone, in either case: fine and foot give a foot
    // text, hat gives a heading. Any other letter is logged and keeps the former type. An unknown
    // alignment behaves differently, as it clears the former one. A record without a type in its
    // document is written as a heading.
    const Case cases[] = {
        {"any text that begins with F makes a foot text",
         Reread<CVQObjectHeadingFoot>({"<HeadingFoot><Type>fine</Type></HeadingFoot>"}),
         {"<HeadingFoot><ID/><Type>FootText</Type>" + rest}},
        {"one that begins with h makes a heading again",
         Reread<CVQObjectHeadingFoot>({"<HeadingFoot><Type>FootText</Type></HeadingFoot>",
                                       "<HeadingFoot><Type>hat</Type></HeadingFoot>"}),
         {"<HeadingFoot><ID/><Type>HeadingText</Type>" + rest}},
        {"any other keeps the type, and is logged",
         Reread<CVQObjectHeadingFoot>(
             {"<HeadingFoot><Type>foot</Type></HeadingFoot>", "<HeadingFoot><Type>Top</Type></HeadingFoot>"}),
         {"<HeadingFoot><ID/><Type>FootText</Type>" + rest,
          {"4 Tavrin.CVQObjectHeadingFoot: Type in HeadingFoot can not be realized: Top\n"},
          true,
          "Type in HeadingFoot can not be gained, content = Top"}},
        {"any kind but a foot text is written as a heading",
         After<CVQObjectHeadingFoot>(
             [](CVQObjectHeadingFoot& text) { text.Type(EDescriptionType::BranchText); }),
         {"<HeadingFoot><ID/><Type>HeadingText</Type>" + rest}},
        {"alignments are read in any case",
         Reread<CVQObjectHeadingFoot>(
             {"<HeadingFoot><Align>center</Align><FontSize>2</FontSize></HeadingFoot>"}),
         {"<HeadingFoot><ID/><Type>HeadingText</Type><Language/><Align>Center</Align><FontSize>2</FontSize>" +
          kFlags + "</HeadingFoot>"}},
        {"an unknown alignment is logged and leaves the alignment null",
         Reread<CVQObjectHeadingFoot>({"<HeadingFoot><Align>Left</Align></HeadingFoot>",
                                       "<HeadingFoot><Align>Middle</Align></HeadingFoot>"}),
         {"<HeadingFoot><ID/><Type>HeadingText</Type>" + rest,
          {"4 Tavrin.CVQObjectHeadingFoot: Align in HeadingFoot can not be realized: Middle\n"}}},
        {"an alignment and a language without a text are left out",
         After<CVQObjectHeadingFoot>([](CVQObjectHeadingFoot& text) {
             // The alignment is set first but logged second: the lines arise while writing, and
             // the language is written before the alignment.
             text.Align(EAlign{3});
             text.Language(ELanguage{4});
         }),
         {"<HeadingFoot><ID/><Type>HeadingText</Type><FontSize/>" + kFlags + "</HeadingFoot>",
          {"4 Tavrin.CVQObjectHeadingFoot: Language in HeadingFoot is not valid: 4!\n",
           "4 Tavrin.CVQObjectHeadingFoot: Align in HeadingFoot is not valid: 3!\n"}}},
        {"a branch text neither reads nor writes a type",
         Reread<CVQObjectBranchText>({"<BranchText><Type>FootText</Type><ID>1</ID></BranchText>"}),
         {"<BranchText><ID>1</ID><Language/><FontSize/>" + kFlags + "</BranchText>"}},
        {"nor does an advertisement; its language follows the usual rule",
         Reread<CVQObjectAdvertisement>(
             {"<Advertisement><Type>Grade</Type><Language>xx</Language></Advertisement>"}),
         {"<Advertisement><ID/><Language/>" + kFlags + "</Advertisement>",
          {"4 Tavrin.CVQObjectAdvertisement: Language in Advertisement can not be realized: xx\n"}}},
    };
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);

    // The written XML shows no type for this record, so the getter is needed to see that the Type
    // element did not change it.
    const auto branch = Read<CVQObjectBranchText>("<BranchText><Type>FootText</Type></BranchText>");
    EXPECT_EQ(branch->Type(), EDescriptionType::BranchText);
}

TEST_F(PricingAndTextTest, PromotionRuleQuirks) {
    // The start of a promotion rule with nothing set. Its name is left out while null, and the
    // percentage is written empty.
    const std::string start = "<PromotionRule><ID/><PercentDiscount/>";
    // The cases below put their lists between this and the start, with date windows first, then
    // conditions, then targets.
    const std::string end = kFlags + "</PromotionRule>";
    // In the case of the times, the first document fills all three lists and the second mentions
    // just a date window, so condition and target are gone afterwards. The Time element directly
    // under the rule is ignored. The empty one inside the window still makes an entry, which is
    // written with an empty start and end.
    const Case cases[] = {
        {"enumeration texts are read in any case and written as they are",
         Reread<CVQObjectPromotionRule>({"<PromotionRule><Condition><ConditionType>category</ConditionType>"
                                         "</Condition><Target><PromotionType>specialprice</PromotionType>"
                                         "</Target></PromotionRule>"}),
         {start +
          "<Condition><ID/><DepartmentID/><ConditionType>Category</ConditionType><ValueType/><ValueOperand/>"
          "<Value/></Condition><Target><ID/><DepartmentID/><TargetType/>"
          "<PromotionType>SpecialPrice</PromotionType><PromotionValue/></Target>" +
          end}},
        {"an unknown operand is logged under the condition's tag, and the condition read on",
         Reread<CVQObjectPromotionRule>({"<PromotionRule><Condition><ValueOperand>Max</ValueOperand>"
                                         "<Value>2</Value></Condition></PromotionRule>"}),
         {start +
              "<Condition><ID/><DepartmentID/><ConditionType/><ValueType/><ValueOperand/><Value>2</Value>"
              "</Condition>" +
              end,
          {"4 Tavrin.CVQObjectPromotionCondition: ValueOperand in Condition can not be realized: Max\n"}}},
        {"times are read only inside a date window, and a new read replaces every list",
         Reread<CVQObjectPromotionRule>({"<PromotionRule><DateTime/><Condition/><Target/></PromotionRule>",
                                         "<PromotionRule><Time><StartTime>01:00:00</StartTime></Time>"
                                         "<DateTime><Time/></DateTime></PromotionRule>"}),
         {start + "<DateTime><StartDate/><EndDate/><Time><StartTime/><EndTime/></Time></DateTime>" + end}},
        {"a target type without a text is left out, the rest written",
         After<CVQObjectPromotionRule>([](CVQObjectPromotionRule& promotion) {
             auto target = vq::Make<CVQObjectPromotionTarget>();
             // Outside the table, so the TargetType element is missing from the expected text. If
             // it were null, an empty element would stand there.
             target->TargetType(EPromotionType{4});
             target->PromotionType(ETargetPromotionType::Gift);
             target->PromotionValue(1.5);
             // The rule's list owns the target from here on, so the handle must let go of it.
             promotion.Target()->push_back(target.release());
         }),
         {start +
              "<Target><ID/><DepartmentID/><PromotionType>Gift</PromotionType><PromotionValue>1.5</PromotionValue>"
              "</Target>" +
              end,
          {"4 Tavrin.CVQObjectPromotionTarget: TargetType in Target is not valid: 4!\n"}}},
        {"values without a text are each logged under their own name",
         After<CVQObjectPromotionRule>([](CVQObjectPromotionRule& promotion) {
             auto condition = vq::Make<CVQObjectPromotionCondition>();
             // Negative values have to be caught too: a check against the upper end alone would
             // let -1 through as an index below the table.
             condition->ConditionType(EPromotionType{-1});
             condition->ValueType(EPromotionConditionValueType{4});
             condition->ValueOperand(EPromotionConditionValueOperand{2});
             promotion.Condition()->push_back(condition.release());
             auto target = vq::Make<CVQObjectPromotionTarget>();
             // The target type stays null and is written as an empty element, while the invalid
             // promotion type is left out. The two can be compared side by side in the expected
             // text.
             target->PromotionType(ETargetPromotionType{8});
             // The target's line comes last in the log because the conditions are written before
             // the targets.
             promotion.Target()->push_back(target.release());
         }),
         {start +
              "<Condition><ID/><DepartmentID/><Value/></Condition>"
              "<Target><ID/><DepartmentID/><TargetType/><PromotionValue/></Target>" +
              end,
          {"4 Tavrin.CVQObjectPromotionCondition: ConditionType in Condition is not valid: -1!\n",
           "4 Tavrin.CVQObjectPromotionCondition: ValueType in Condition is not valid: 4!\n",
           "4 Tavrin.CVQObjectPromotionCondition: ValueOperand in Condition is not valid: 2!\n",
           "4 Tavrin.CVQObjectPromotionTarget: PromotionType in Target is not valid: 8!\n"}}},
        {"null entries are passed over",
         After<CVQObjectPromotionRule>([](CVQObjectPromotionRule& promotion) {
             // A host can put null into a list through the getter. Writing has to step over it and
             // still reach the record behind it.
             promotion.Condition()->push_back(nullptr);
             // CreateInstance returns a plain pointer, which goes straight into the list without a
             // handle to release.
             promotion.Condition()->push_back(CVQObjectPromotionCondition::CreateInstance());
             promotion.PromotionName("P");
         }),
         {"<PromotionRule><ID/><Name>P</Name><PercentDiscount/>"
          "<Condition><ID/><DepartmentID/><ConditionType/><ValueType/><ValueOperand/><Value/></Condition>" +
          end}},
    };
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);

    auto source = New<CVQObjectPromotionRule>();
    source->Condition()->push_back(nullptr);
    source->Condition()->push_back(CVQObjectPromotionCondition::CreateInstance());
    // Copying leaves null entries out: the source has two entries, the copy one. Positions in a
    // copy can therefore differ from those in the source.
    EXPECT_EQ(New<CVQObjectPromotionRule>(*source)->Condition()->size(), 1u);
}

TEST_F(PricingAndTextTest, Converters) {
    CNullable<ETargetPromotionType> promotion;
    EXPECT_TRUE(ParseTargetPromotionType("SPECIALPRICE", promotion));
    EXPECT_EQ(promotion, ETargetPromotionType::SpecialPrice);
    // The beginning of a known text is not enough, and the failed parse clears the value that the
    // call above had stored.
    EXPECT_FALSE(ParseTargetPromotionType("Special", promotion));
    EXPECT_FALSE(promotion.HasValue());

    // The text of the first value is known only to the full parser.
    auto kind = ETargetPromotionType::Gift;
    EXPECT_FALSE(StringToTargetPromotionType("SpecialPrice", kind));
    // Gift was chosen as a start to show that a refused text leaves the target as it was. The
    // parsers that take a nullable clear it instead.
    EXPECT_EQ(kind, ETargetPromotionType::Gift);
    EXPECT_TRUE(StringToTargetPromotionType("percentdiscountunit", kind));
    EXPECT_EQ(kind, ETargetPromotionType::PercentDiscountUnit);

    char* text = nullptr;
    EXPECT_TRUE(TargetPromotionTypeToString(ETargetPromotionType::BuyXGetY, text));
    EXPECT_STREQ(text, "BuyXGetY");
    // One value past the end of the table and one before its start. The 8 comes first, while the
    // pointer still leads to BuyXGetY, so that round shows that a failed call resets it to null.
    for (const int outside : {8, -1}) {
        EXPECT_FALSE(TargetPromotionTypeToString(ETargetPromotionType{outside}, text));
        EXPECT_EQ(text, nullptr);
    }

    CNullable<EPromotionType> scope;
    EXPECT_TRUE(ParsePromotionType("salestotal", scope));
    EXPECT_EQ(scope, EPromotionType::SalesTotal);
    CNullable<EPromotionConditionValueType> measure;
    EXPECT_TRUE(ParsePromotionConditionValueType("PRICE", measure));
    EXPECT_EQ(measure, EPromotionConditionValueType::Price);
    // Starts with a value, since a nullable that was empty from the beginning could not show that
    // the failed parse clears it.
    CNullable<EPromotionConditionValueOperand> operand = EPromotionConditionValueOperand::Per;
    EXPECT_FALSE(ParsePromotionConditionValueOperand("Minimum", operand));
    EXPECT_FALSE(operand.HasValue());

    CNullable<EAlign> align;
    EXPECT_TRUE(ParseAlign("RIGHT", align));
    EXPECT_EQ(align, EAlign::Right);
    EXPECT_FALSE(ParseAlign("Auto", align));
    // Right was stored by the successful parse just before, so this null comes from the refused
    // text.
    EXPECT_FALSE(align.HasValue());

    // Starts with the other value, so that Percentage below can only come from the parse.
    CNullable<EDiscountType> discount = EDiscountType::Absolute;
    EXPECT_TRUE(ParseDiscountType("PERCENTAGE", discount));
    EXPECT_EQ(discount, EDiscountType::Percentage);
    // A null text is allowed as an argument and is treated like an unknown one: the parse fails
    // and the value is cleared.
    EXPECT_FALSE(ParseDiscountType(nullptr, discount));
    EXPECT_FALSE(discount.HasValue());

    CNullable<ETaxRuleType> tax;
    EXPECT_TRUE(ParseTaxRuleType("togo", tax));
    EXPECT_EQ(tax, ETaxRuleType::ToGo);
    // Case is ignored but spaces are not, so the text with a space does not match InHouse.
    EXPECT_FALSE(ParseTaxRuleType("In House", tax));
    EXPECT_FALSE(tax.HasValue());
}

} // namespace
