#include <tests/support/documents.h>

#include <vqrecords/records/items/item.h>

namespace {

using ItemTest = DocumentTest;

TEST_F(ItemTest, FullItemSurvivesReadCopyAndWrite) {
    const auto item = RoundTrip<CVQObjectItem>(R"(
        <Item>
          <PLU>101</PLU>
          <DepartmentID>2</DepartmentID>
          <AlternativeItemIDs>
            <AlternativeItemID>A-1</AlternativeItemID>
            <AlternativeItemID>A-2</AlternativeItemID>
          </AlternativeItemIDs>
          <Descriptions>
            <Description ID="3" Language="zho" Type="ItemName" Index="4">红富士苹果</Description>
          </Descriptions>
          <CategoryIDs><CategoryID>5</CategoryID><CategoryID>6</CategoryID></CategoryIDs>
          <ItemGroupID>7</ItemGroupID>
          <Tares>
            <TareWeight Index="8" Name="Tray" UnitOfMeasureCode="GRM">12.5</TareWeight>
            <TareID>9</TareID>
          </Tares>
          <ItemPrices>
            <ItemPrice Index="1" ValueTypeCode="BasePrice" UnitOfMeasureCode="500g" PriceOverrideFlag="true"
                       DiscountFlag="false" Quantity="10" Currency="EUR" QuantityPricingFlag="true"
                       UnitDes="bag" MarkUpFlag="false" Hide="true">2.49</ItemPrice>
            <ItemPrice PriceOverrideFlag="true" MarkUpFlag="true"/>
            <ItemPrice QuantityPricingFlag="true"/>
          </ItemPrices>
          <Taxes><TaxRuleID>11</TaxRuleID></Taxes>
          <Dates>
            <DateOffset Type="BestBefore" UnitOfOffset="1/2day" PrintFormat="MMDD"
                        PrintEnabled="false">12</DateOffset>
          </Dates>
          <TraceabilityFlag>true</TraceabilityFlag>
          <TraceInfoID>T-13</TraceInfoID>
          <LabelFormats><LabelFormatID Index="14">15</LabelFormatID></LabelFormats>
          <Barcodes><BarcodeID>16</BarcodeID></Barcodes>
          <FixedQuantity UnitOfMeasureCode="PCS">17</FixedQuantity>
          <Ingredients><IngredientID>18</IngredientID></Ingredients>
          <NutritionInformation><NutritionInformationID>19</NutritionInformationID></NutritionInformation>
          <PriceRule>20</PriceRule>
          <Images><Image Type="Item" Index="21">apple.png</Image></Images>
          <StaggerPrices>
            <StaggerPrice ValueTypeCode="Bulk" Index="22" Condition="2.5">1.99</StaggerPrice>
          </StaggerPrices>
          <Promotions>
            <Promotion Index="23" Name="Spring" Type="PercentDiscount" Mode="24" StartDate="2024-03-01"
                       EndDate="2024-03-31" StartTime="08:00:00" EndTime="12:30:00">25</Promotion>
          </Promotions>
          <DeleteFlag>false</DeleteFlag>
          <ReadOnlyFlag>true</ReadOnlyFlag>
          <LocalStoreID>S26</LocalStoreID>
          <CWANID>W27</CWANID>
        </Item>)");

    EXPECT_EQ(item->PluNo(), 101);
    EXPECT_EQ(item->DepartmentID(), 2);
    EXPECT_EQ(item->ItemGroupID(), 7);
    EXPECT_THAT(*item->CategoryIDs(), ElementsAre(5, 6));
    EXPECT_THAT(*item->Taxes(), ElementsAre(11));
    EXPECT_THAT(*item->Barcodes(), ElementsAre(16));
    EXPECT_THAT(*item->Nutrition(), ElementsAre(19));
    EXPECT_EQ(item->Descriptions()->at(0)->DesID(), 3);
    EXPECT_EQ(item->Tares()->TareWeights()->at(0)->Weight(), 12.5);
    EXPECT_EQ(item->ItemPrices()->at(0)->Quantity(), 10);
    EXPECT_STREQ(item->ItemPrices()->at(0)->UnitDes(), "bag");
    EXPECT_TRUE(item->ItemPrices()->at(1)->PriceOverrideFlag() && item->ItemPrices()->at(1)->MarkUpFlag());
    EXPECT_TRUE(item->ItemPrices()->at(2)->QuantityPricingFlag());
    EXPECT_EQ(item->LabelFormats()->at(0)->LabelFormatID(), 15);
    EXPECT_EQ(item->StaggerPrices()->at(0)->Condition(), 2.5);
    EXPECT_EQ(item->Promotions()->at(0)->Mode(), 24);
    EXPECT_EQ(At(2024, 3, 31), item->Promotions()->at(0)->EndDate());
    EXPECT_EQ(At(0, 0, 0, 8), item->Promotions()->at(0)->StartTime());
    EXPECT_TRUE(item->ReadOnlyFlag());
    EXPECT_STREQ(item->CWANID(), "W27");
}

TEST_F(ItemTest, EmptyListsAndEmptyTaresAreNotWritten) {
    const auto item = New<CVQObjectItem>();
    item->Tares(New<CVQObjectPluTares>().get());
    EXPECT_EQ(Written(*item), "<Item><PLU/><DepartmentID/><ItemGroupID/><TraceabilityFlag/><PriceRule/>"
                              "<DeleteFlag/><ReadOnlyFlag/></Item>");
}

TEST_F(ItemTest, WritingSortsTheStaggerPricesStably) {
    const auto item = Read<CVQObjectItem>(R"(
        <Item><StaggerPrices>
          <StaggerPrice Condition="5">1</StaggerPrice><StaggerPrice>2</StaggerPrice>
          <StaggerPrice Condition="2">3</StaggerPrice><StaggerPrice Condition="2">4</StaggerPrice>
        </StaggerPrices></Item>)");
    auto& prices = *item->StaggerPrices();
    EXPECT_TRUE(StaggerPriceCompGreater()(prices[0], prices[1]));
    prices.insert(prices.begin() + 1, nullptr);

    EXPECT_THAT(Written(*item), HasSubstr(Compact(R"(
        <StaggerPrice>2</StaggerPrice><StaggerPrice Condition="2">3</StaggerPrice>
        <StaggerPrice Condition="2">4</StaggerPrice><StaggerPrice Condition="5">1</StaggerPrice>)")));
    EXPECT_EQ(prices[3]->Price(), 1);
}

TEST_F(ItemTest, OnlyAPriceRaisesANegativeIndex) {
    EXPECT_EQ(Written(*Read<CVQObjectPluPrice>(R"(<ItemPrice Index="-3"/>)")), R"(<ItemPrice Index="0"/>)");
    EXPECT_EQ(Read<CVQObjectPluStaggerPrice>(R"(<StaggerPrice Index="-3"/>)")->Index(), -3);
}

TEST_F(ItemTest, DateOffsetMustFitItsUnit) {
    const struct {
        std::string unit, text;
        bool fits;
    } cases[] = {
        {"", "3", true},
        {"", "abc", false},
        {"hour", "3x", false},
        {"day", "2147483648", false},
        {"date", "2024-01-15 and more", true},
        {"date", "2024-1-5", true},
        {"date", "2024-13-01", false},
        {"date", "2023-02-29", false},
        {"time", "23:59:59", true},
        {"time", "25:00:00", false},
        {"time", "-1:00:00", false},
        {"time", "12:30", false},
    };
    for (const auto& [unit, text, fits] : cases) {
        SCOPED_TRACE(text);
        const auto date = New<CVQObjectPluDate>();
        date->Value("old");
        EXPECT_EQ(
            date->DeSerializeFromString("<DateOffset UnitOfOffset='" + unit + "'>" + text + "</DateOffset>"),
            fits);
        EXPECT_EQ(date->Value(), fits ? text : "old");
        EXPECT_TRUE(date->PrintEnabled());
        if (!fits) {
            EXPECT_EQ(date->ErrorMsg(), "Value in DateOffset can not be gained, content = " + text);
            EXPECT_THAT(TakeLog(),
                        ElementsAre("5 Tavrin.CVQObjectPluDate: Value in DateOffset can not be realized: " +
                                    text + "\n"));
        }
    }
}

TEST_F(ItemTest, TareDefinition) {
    const auto tare = RoundTrip<CVQObjectTare>(R"(
        <Tare>
          <ID>4</ID>
          <TareWeight Index="1" Name="Ice" UnitOfMeasureCode="PCT">7.5</TareWeight>
          <LocalStoreID>S</LocalStoreID><CWANID>W</CWANID>
          <DeleteFlag>true</DeleteFlag><ReadOnlyFlag>false</ReadOnlyFlag>
        </Tare>)");
    EXPECT_EQ(tare->TareWeight()->UnitOfMeasureCode(), EUnitOfMeasureTare::PCT);

    // The number is matched with case, and a weight takes attributes from inside its element too.
    ASSERT_TRUE(
        tare->DeSerializeFromString("<Tare><id>5</id><tareweight><x Index='2'/>3</tareweight></Tare>"));
    EXPECT_THAT(Written(*tare), HasSubstr(R"(<ID>4</ID><TareWeight Index="2">3</TareWeight><Local)"));
}

} // namespace
