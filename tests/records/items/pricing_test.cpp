#include <tests/support/documents.h>

#include <vqrecords/records/items/classification.h>
#include <vqrecords/records/items/discount.h>
#include <vqrecords/records/items/extra_text.h>
#include <vqrecords/records/items/heading_foot.h>
#include <vqrecords/records/items/promotion_rule.h>
#include <vqrecords/records/items/special_price.h>
#include <vqrecords/records/items/tax_rule.h>

namespace {

class PricingAndTextTest : public DocumentTest {
protected:
    /// The round trip of a data record with these fields and the usual tail.
    template <class Record>
    vq::Owned<Record> Full(const std::string& tag, const std::string& fields) {
        return RoundTrip<Record>("<" + tag + ">" + fields + R"(
            <LocalStoreID>S</LocalStoreID><CWANID>W</CWANID>
            <DeleteFlag>true</DeleteFlag><ReadOnlyFlag>false</ReadOnlyFlag></)" +
                                 tag + ">");
    }
};

TEST_F(PricingAndTextTest, Classification) {
    const auto group = Full<CVQObjectItemGroup>("ItemGroup", R"(
        <ID>1</ID><DepartmentID>2</DepartmentID><Name>Fruit</Name>
        <TaxRuleIDs><TaxRuleID>5</TaxRuleID><TaxRuleID>3</TaxRuleID></TaxRuleIDs>
        <TraceablityFlag>true</TraceablityFlag><TraceInfoID>T</TraceInfoID>)");
    ASSERT_TRUE(group->DeSerializeFromString("<ItemGroup><TaxRuleID>9</TaxRuleID></ItemGroup>"));
    EXPECT_THAT(*group->TaxRuleIDs(), ElementsAre(5, 3));
    EXPECT_EQ(group->ItemGroupID(), 1);

    const auto code = Full<CVQObjectItemNationalCode>("ItemNationalCode", R"(
        <PLU>1</PLU><DepartmentID>2</DepartmentID><ItemGroupID>3</ItemGroupID>
        <ItemNationalCode>690</ItemNationalCode>)");
    EXPECT_EQ(code->PluNo(), 1);
    EXPECT_EQ(code->ItemGroupID(), 3);

    Full<CVQObjectCategory>("Category", "<ID>12</ID><Name>Organic</Name>");

    const auto department = Full<CVQObjectDepartment>("Department", R"(
        <ID>4</ID><Name>Deli</Name><TraceablityFlag>false</TraceablityFlag><TraceInfoID>T</TraceInfoID>)");
    ASSERT_TRUE(department->DeSerializeFromString(
        "<Department><id>5</id><name>X</name><localstoreid>7</localstoreid></Department>"));
    EXPECT_EQ(department->DeptID(), 4);
    EXPECT_STREQ(department->DeptName(), "Deli");
    EXPECT_STREQ(department->LocalStoreID(), "7");
}

TEST_F(PricingAndTextTest, TaxRule) {
    const auto rule = Full<CVQObjectTaxRule>("TaxRule", R"(
        <ID>1</ID><Name>Food</Name>
        <TaxPercent Type="InHouse">19</TaxPercent><TaxPercent Type="ToGo">7.5</TaxPercent>)");
    EXPECT_EQ(rule->TaxPercent()->at(1)->Type(), ETaxRuleType::ToGo);

    rule->TaxRuleName(nullptr);
    ASSERT_TRUE(rule->DeSerializeFromString(
        "<TaxRule><taxpercent>1</taxpercent><TaxPercent><x Type='togo'/>2</TaxPercent></TaxRule>"));
    EXPECT_THAT(Written(*rule), HasSubstr(R"(<Name/><TaxPercent Type="ToGo">2</TaxPercent><Local)"));
}

TEST_F(PricingAndTextTest, PriceModifiers) {
    Full<CVQObjectDiscount>("Discount",
                            "<ID>1</ID><Name>Staff</Name><Value>2.5</Value><Type>Percentage</Type>");
    const auto markUp =
        Full<CVQObjectMarkUp>("MarkUp", "<ID>1</ID><Name>Box</Name><Value>2.5</Value><Type>Absolute</Type>");
    EXPECT_EQ(markUp->Type(), EMarkUpType::Absolute);

    const auto price = Full<CVQObjectMemberPrice>("MemberPrice", R"(
        <PLU>1</PLU><DepartmentID>2</DepartmentID><MemberLevel>3</MemberLevel><PriceName>Gold</PriceName>
        <UnitOfMeasureCode>PCS</UnitOfMeasureCode><Quantity>4</Quantity><Currency>EUR</Currency>
        <UnitDes>bag</UnitDes><Price>5.5</Price><Hide>true</Hide>)");
    EXPECT_EQ(price->MemberLevel(), 3);
    EXPECT_EQ(price->Quantity(), 4);
    EXPECT_STREQ(price->PriceName(), "Gold");

    const auto markDown = Full<CVQObjectMarkDown>("MarkDown", R"(
        <StartDate>2024-03-01</StartDate><EndDate>2024-03-31</EndDate>
        <StartTime>08:00:00</StartTime><EndTime>12:30:00</EndTime>
        <UnitPrice>true</UnitPrice><TotalPrice>false</TotalPrice><Absolute/><Percentage>true</Percentage>)");
    EXPECT_EQ(At(2024, 3, 31), markDown->EndDate());
    EXPECT_EQ(markDown->TotalPrice(), false);
}

TEST_F(PricingAndTextTest, SpecialPriceNumbersEndAtTenThousand) {
    const auto price = Full<CVQObjectSpecialPrice>("SpecialPrice", R"(
        <ID>10000</ID><Name>Spring</Name><StartDate>2024-03-01</StartDate><EndDate>2024-03-31</EndDate>
        <StartTime>08:00:00</StartTime><EndTime>12:30:00</EndTime>
        <Target><PLU>1</PLU><DepartmentID>2</DepartmentID><Value>3.5</Value></Target>)");
    EXPECT_EQ(At(0, 0, 0, 8), price->StartTime());
    EXPECT_EQ(price->Target()->at(0)->PluNo(), 1);

    const auto refused = Refuse<CVQObjectSpecialPrice>("<SpecialPrice><ID>010001</ID></SpecialPrice>");
    EXPECT_EQ(refused->SpecialPriceID(), 10001);
    EXPECT_STREQ(refused->ErrorMsg(), "ID in SpecialPrice can not be gained, content = 10001");
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("5 Tavrin.CVQObjectSpecialPrice: ID in SpecialPrice can not be realized: 10001\n"));
}

TEST_F(PricingAndTextTest, PromotionRule) {
    const auto rule = Full<CVQObjectPromotionRule>("PromotionRule", R"(
        <ID>1</ID><Name>Two for one</Name><PercentDiscount>2.5</PercentDiscount>
        <DateTime>
          <StartDate>2024-03-01</StartDate><EndDate>2024-03-31</EndDate>
          <Time><StartTime>08:00:00</StartTime><EndTime>12:30:00</EndTime></Time>
          <DateRange>Mon</DateRange>
        </DateTime>
        <Condition>
          <ID>3</ID><DepartmentID>4</DepartmentID><ConditionType>Group</ConditionType>
          <ValueType>Count</ValueType><ValueOperand>Per</ValueOperand><Value>5</Value>
        </Condition>
        <Target>
          <ID>6</ID><DepartmentID>7</DepartmentID><TargetType>Category</TargetType>
          <PromotionType>BuyXGetY</PromotionType><PromotionValue>8</PromotionValue>
        </Target>)");
    EXPECT_EQ(rule->Condition()->at(0)->ConditionID(), 3);
    EXPECT_EQ(rule->Target()->at(0)->TargetID(), 6);

    auto type = ETargetPromotionType::Gift;
    EXPECT_FALSE(StringToTargetPromotionType("SpecialPrice", type));
}

TEST_F(PricingAndTextTest, ExtraTextIsWrittenInLineOrder) {
    const auto text = RoundTrip<CVQObjectExtraText>(R"(
        <ExtraText>
          <ID>1</ID><DepartmentID>2</DepartmentID><ItemGroupID>3</ItemGroupID>
          <Language>deu</Language><Name>Advice</Name>
          <ETTexts><ETText Index="4" FontSize="5">Keep cool</ETText></ETTexts>
          <DeleteFlag>true</DeleteFlag><ReadOnlyFlag>false</ReadOnlyFlag>
          <LocalStoreID>S</LocalStoreID><CWANID>W</CWANID>
        </ExtraText>)");
    EXPECT_EQ(text->ItemGroupID(), 3);
    EXPECT_EQ(text->Type(), EDescriptionType::ExtraText);

    ASSERT_TRUE(text->DeSerializeFromString(R"(<ExtraText><ettexts>
        <ETText Index="3">C</ETText><ETText>A</ETText><ettext>X</ettext><ETText Index="1">B</ETText>
        </ettexts></ExtraText>)"));
    EXPECT_THAT(Written(*text), HasSubstr(Compact(R"(<ETTexts>
        <ETText>A</ETText><ETText Index="1">B</ETText><ETText Index="3">C</ETText></ETTexts>)")));
    EXPECT_STREQ(text->ETTexts()->front()->Text(), "A");
}

TEST_F(PricingAndTextTest, StoreTexts) {
    const auto branch = Full<CVQObjectBranchText>("BranchText", R"(
        <ID>1</ID><Name>North</Name><Language>eng</Language><Text>1 High St</Text><FontSize>2</FontSize>)");
    EXPECT_STREQ(branch->BranchName(), "North");
    const auto advertisement = Full<CVQObjectAdvertisement>(
        "Advertisement", "<ID>1</ID><Language>fra</Language><Text>Soldes</Text><Name>Sale</Name>");
    EXPECT_STREQ(advertisement->AdvName(), "Sale");

    const auto foot = Full<CVQObjectHeadingFoot>("HeadingFoot", R"(
        <ID>1</ID><Name>Bye</Name><Type>FootText</Type><Language>eng</Language><Align>Right</Align>
        <FontSize>2</FontSize><Text>Thank you</Text>)");
    EXPECT_STREQ(foot->HFName(), "Bye");

    // Only the first letter of the type counts, and an unknown one changes nothing.
    ASSERT_TRUE(foot->DeSerializeFromString("<HeadingFoot><Type>hat</Type><Type>Top</Type></HeadingFoot>"));
    EXPECT_EQ(foot->Type(), EDescriptionType::HeadingText);
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectHeadingFoot: Type in HeadingFoot can not be realized: Top\n"));
    foot->Type(EDescriptionType::BranchText);
    EXPECT_THAT(Written(*foot), HasSubstr("<Type>HeadingText</Type>"));
}

} // namespace
