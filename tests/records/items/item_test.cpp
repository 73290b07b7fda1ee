/*
 * Checks how item records and their parts are read from XML, copied, written and filled through
 * their setters. The literal kFullItem ties the first two tests together: one parses it, the other
 * builds the same item by setters and expects the same text, so a changed field has to be changed
 * in both places. Expected XML laid out over several lines goes through Compact before it is
 * compared with written text. The later tests take the parts one at a time: sorting on write,
 * failed reads, units, defaults and the log lines left by values outside a table.
 */
#include <tests/support/documents.h>

#include <vqrecords/records/items/item.h>

namespace {

using ItemTest = DocumentTest;

/// An item with a different value in each field, and with every list filled.
const std::string kFullItem = R"(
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
    </Item>)";

TEST_F(ItemTest, FullItemSurvivesReadCopyAndWrite) {
    // A comparison of texts could not notice two fields that are swapped both in reading and in
    // writing. The getters below do, because the fields carry different values.
    const auto item = RoundTrip<CVQObjectItem>(kFullItem);

    EXPECT_EQ(item->PluNo(), 101);
    EXPECT_EQ(item->DepartmentID(), 2);
    EXPECT_EQ(item->ItemGroupID(), 7);
    EXPECT_THAT(*item->CategoryIDs(), ElementsAre(5, 6));
    EXPECT_THAT(*item->Taxes(), ElementsAre(11));
    EXPECT_THAT(*item->Barcodes(), ElementsAre(16));
    EXPECT_THAT(*item->Nutrition(), ElementsAre(19));
    // The description has ID 3 and Index 4, so a 3 here can only have come from the ID attribute.
    EXPECT_EQ(item->Descriptions()->at(0)->DesID(), 3);
    EXPECT_EQ(item->Tares()->TareWeights()->at(0)->Weight(), 12.5);
    EXPECT_EQ(item->ItemPrices()->at(0)->Quantity(), 10);
    EXPECT_STREQ(item->ItemPrices()->at(0)->UnitDes(), "bag");
    // The first price has MarkUpFlag set to false, so a true in the second entry is its own. The
    // third entry sets nothing but QuantityPricingFlag.
    EXPECT_TRUE(item->ItemPrices()->at(1)->PriceOverrideFlag() && item->ItemPrices()->at(1)->MarkUpFlag());
    EXPECT_TRUE(item->ItemPrices()->at(2)->QuantityPricingFlag());
    EXPECT_EQ(item->LabelFormats()->at(0)->LabelFormatID(), 15);
    EXPECT_EQ(item->StaggerPrices()->at(0)->Condition(), 2.5);
    EXPECT_EQ(item->Promotions()->at(0)->Mode(), 24);
    EXPECT_EQ(At(2024, 3, 31), item->Promotions()->at(0)->EndDate());
    // A time without a date has zeros for year, month and day, and the hour is the fourth
    // argument: 08:00:00 equals At(0, 0, 0, 8).
    EXPECT_EQ(At(0, 0, 0, 8), item->Promotions()->at(0)->StartTime());
    EXPECT_TRUE(item->ReadOnlyFlag());
    EXPECT_STREQ(item->CWANID(), "W27");
}

/// A list as a host builds it: records from `CreateInstance`, released by the host after the setter copied
/// them.
template <class Record>
struct HostList : std::vector<Record*> {
    // The list holds pointers, so the returned reference stays valid when later calls make the
    // vector grow: the pointers move, the records do not. The test relies on this when it fills
    // one price and then adds the next.
    Record& Add() { return *this->emplace_back(Record::CreateInstance()); }
    // Runs at the end of the test and releases the host's own records. Pass a list by address, as
    // the setters below take it, because two lists with the same pointers would each release them.
    ~HostList() { ReleaseRecordVector(this); }
};

// Every value set here has its counterpart in kFullItem, and the written file is compared with
// that literal as a whole, so a forgotten setter call shows up as a missing attribute or element.
TEST_F(ItemTest, HostFillsCopiesWritesAndReadsBackAnItem) {
    auto item = New<CVQObjectItem>();
    item->PluNo(101);
    item->DepartmentID(2);
    // The setter takes a vector of char*, and a string literal does not convert to that, so the
    // texts live in writable arrays.
    char first[] = "A-1", second[] = "A-2";
    const std::vector<char*> alternatives = {first, second};
    item->AlternativeItemIDs(&alternatives);

    HostList<CVQObjectDescription> descriptions;
    CVQObjectDescription& name = descriptions.Add();
    name.DesID(3);
    name.Language(ELanguage::Chinese);
    name.Type(EDescriptionType::ItemName);
    name.Index(4);
    name.Text("红富士苹果");
    item->Descriptions(&descriptions);

    const std::vector<int> categories = {5, 6};
    item->CategoryIDs(&categories);
    item->ItemGroupID(7);

    // Tares are one record with two lists inside, not a list of records. The lists are reached
    // through getters and filled in place, and Append returns a reference to the new entry so that
    // it can be filled afterwards.
    const auto tares = New<CVQObjectPluTares>();
    CVQObjectTareWeight& tray = vq::Append(*tares->TareWeights(), New<CVQObjectTareWeight>());
    tray.Index(8);
    tray.TareName("Tray");
    tray.UnitOfMeasureCode(EUnitOfMeasureTare::GRM);
    tray.Weight(12.5);
    vq::Append(*tares->TareIDs(), New<CVQObjectPluTareID>()).TareID(9);
    // The setter gets a bare pointer while the local handle keeps ownership, so the item needs its
    // own copy of the tares.
    item->Tares(tares.get());

    HostList<CVQObjectPluPrice> prices;
    CVQObjectPluPrice& base = prices.Add();
    base.Index(1);
    base.ValueTypeCode("BasePrice");
    base.UnitOfMeasureCode(EUnitOfMeasure::Grams500);
    base.PriceOverrideFlag(true);
    base.DiscountFlag(false);
    base.Quantity(10);
    base.Currency(ECurrency::EUR);
    base.QuantityPricingFlag(true);
    base.UnitDes("bag");
    base.MarkUpFlag(false);
    base.Hide(true);
    base.Price(2.49);
    // Just two flags are set, and the expected element has just these two attributes. An attribute
    // that is null is left out, whereas a null number or flag that is a child element of the item
    // is written as an empty element.
    CVQObjectPluPrice& overridden = prices.Add();
    overridden.PriceOverrideFlag(true);
    overridden.MarkUpFlag(true);
    prices.Add().QuantityPricingFlag(true);
    item->ItemPrices(&prices);

    const std::vector<int> taxes = {11};
    item->Taxes(&taxes);

    HostList<CVQObjectPluDate> dates;
    CVQObjectPluDate& bestBefore = dates.Add();
    bestBefore.Type(EPluDateType::BestBefore);
    bestBefore.UnitOfOffset(EUnitOfPluDateOffset::HalfDay);
    bestBefore.PrintFormat(EPrintDateFormat::MMDD);
    bestBefore.PrintEnabled(false);
    // The value is held as text because its form depends on the unit: a count for day or hour
    // units, a calendar date or a time of day for others. HalfDay appears in the XML as 1/2day.
    bestBefore.Value("12");
    item->Dates(&dates);

    item->TraceabilityFlag(true);
    item->TraceInfoID("T-13");

    HostList<CVQObjectPluLabelFormatID> labels;
    CVQObjectPluLabelFormatID& label = labels.Add();
    label.Index(14);
    label.LabelFormatID(15);
    item->LabelFormats(&labels);

    const std::vector<int> barcodes = {16}, ingredients = {18}, nutrition = {19};
    item->Barcodes(&barcodes);

    // The fixed quantity is a list as well, although in the XML its entry stands directly under
    // the item without a wrapper element.
    HostList<CVQObjectFixedQuantity> quantities;
    CVQObjectFixedQuantity& pieces = quantities.Add();
    pieces.UnitOfMeasureCode(EUnitOfMeasure::PCS);
    pieces.Value(17);
    item->FixedQuantity(&quantities);

    item->Ingredients(&ingredients);
    item->Nutrition(&nutrition);
    item->PriceRule(20);

    HostList<CVQObjectPluImage> images;
    CVQObjectPluImage& picture = images.Add();
    picture.Type(EImageType::Item);
    picture.Index(21);
    picture.ImageID("apple.png");
    item->Images(&images);

    HostList<CVQObjectPluStaggerPrice> staggerPrices;
    CVQObjectPluStaggerPrice& bulk = staggerPrices.Add();
    bulk.ValueTypeCode("Bulk");
    bulk.Index(22);
    bulk.Condition(2.5);
    bulk.Price(1.99);
    item->StaggerPrices(&staggerPrices);

    HostList<CVQObjectPluPromotion> promotions;
    CVQObjectPluPromotion& spring = promotions.Add();
    spring.Index(23);
    spring.PromotionName("Spring");
    spring.Type(EPluPromotionType::PercentDiscount);
    spring.Mode(24);
    spring.StartDate(At(2024, 3, 1));
    spring.EndDate(At(2024, 3, 31));
    spring.StartTime(At(0, 0, 0, 8));
    // Minutes follow the hour and the seconds default to zero, so this is written as 12:30:00.
    spring.EndTime(At(0, 0, 0, 12, 30));
    spring.Price(25);
    item->Promotions(&promotions);

    item->DeleteFlag(false);
    item->ReadOnlyFlag(true);
    item->LocalStoreID("S26");
    item->CWANID("W27");

    const auto copy = New<CVQObjectItem>(*item);
    // Destroying the source before the copy is written makes sure that the copy has texts, lists
    // and nested records of its own. The host lists still hold their records here and release them
    // later, which is why the item may not have taken over the pointers.
    item.reset();
    TemporaryFolder folder;
    const std::string path = folder.Path("item.xml");
    // The test ends here on failure, since the comparison and the second read below both need the
    // file.
    ASSERT_TRUE(copy->SerializeToFile(path.c_str())) << sax.ErrorMsg();
    // The file begins with the XML declaration, directly followed by the element without a line
    // break. Written, used further down, gives the element alone.
    EXPECT_EQ(folder.Read("item.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>)" + Compact(kFullItem));

    const auto back = New<CVQObjectItem>();
    ASSERT_TRUE(back->DeSerializeFromFile(path.c_str())) << sax.ErrorMsg();
    EXPECT_EQ(Written(*back), Compact(kFullItem));
    // These getters look at fields that the first test leaves out, such as the alternative IDs,
    // the tare ID and the currency.
    EXPECT_STREQ(back->AlternativeItemIDs()->at(1), "A-2");
    EXPECT_STREQ(back->Descriptions()->at(0)->Text(), "红富士苹果");
    EXPECT_EQ(back->Tares()->TareIDs()->at(0)->TareID(), 9);
    EXPECT_EQ(back->ItemPrices()->at(0)->Currency(), ECurrency::EUR);
    // False is the telling value, since a new date record starts with true: a reader that ignored
    // the attribute would fail here.
    EXPECT_FALSE(back->Dates()->at(0)->PrintEnabled());
    EXPECT_EQ(back->FixedQuantity()->at(0)->Value(), 17);
    EXPECT_EQ(back->StaggerPrices()->at(0)->Price(), 1.99);
    EXPECT_EQ(At(0, 0, 0, 12, 30), back->Promotions()->at(0)->EndTime());
    EXPECT_THAT(*back->Ingredients(), ElementsAre(18));
    EXPECT_STREQ(back->LocalStoreID(), "S26");
    EXPECT_EQ(back->DataType(), EDataType::Item);
}

TEST_F(ItemTest, EmptyListsAndEmptyTaresAreNotWritten) {
    const auto item = New<CVQObjectItem>();
    // The temporary tares are gone at the end of this statement, so what is written below comes
    // from the item's own copy.
    item->Tares(New<CVQObjectPluTares>().get());
    // Null numbers and flags still get an empty element, while null texts such as TraceInfoID,
    // empty lists and empty tares leave no trace. The seven elements here are therefore the
    // smallest item that is written.
    EXPECT_EQ(Written(*item), "<Item><PLU/><DepartmentID/><ItemGroupID/><TraceabilityFlag/><PriceRule/>"
                              "<DeleteFlag/><ReadOnlyFlag/></Item>");
}

TEST_F(ItemTest, WritingSortsTheStaggerPricesStably) {
    // Behind the first four come prices of the conditions 6, 7 and 8 in turn, which keep their order only
    // in a stable sort.
    const std::string tied = TiedEntries([](int number, int key) {
        // The number becomes the price and so records the place in the input. The key picks the
        // condition, with key 0 giving 6, which keeps all these entries behind the four whose
        // conditions are 5 or less.
        return "<StaggerPrice Condition=\"" + std::to_string(6 + key) + "\">" + std::to_string(number) +
               "</StaggerPrice>";
    });
    const auto item = Read<CVQObjectItem>(R"(
        <Item><StaggerPrices>
          <StaggerPrice Condition="5">1</StaggerPrice><StaggerPrice>2</StaggerPrice>
          <StaggerPrice Condition="2">3</StaggerPrice><StaggerPrice Condition="2">4</StaggerPrice>)" +
                                          tied + "</StaggerPrices></Item>");
    // A reference to the item's own list, because writing sorts that list in place and the checks
    // below look at the result.
    auto& prices = *item->StaggerPrices();
    // Still in input order: the first price has condition 5, the second has none and counts as 0,
    // and 5 is greater than 0.
    EXPECT_TRUE(StaggerPriceCompGreater()(prices[0], prices[1]));
    // Writing has to cope with a null entry: it is moved behind all the records and gets no
    // element.
    prices.insert(prices.begin() + 1, nullptr);

    EXPECT_THAT(Written(*item), HasSubstr(Compact(R"(
        <StaggerPrice>2</StaggerPrice><StaggerPrice Condition="2">3</StaggerPrice>
        <StaggerPrice Condition="2">4</StaggerPrice><StaggerPrice Condition="5">1</StaggerPrice>)")));
    // After the sort the first four are the prices 2, 3, 4 and 1, with the conditions none, 2, 2
    // and 5. Prices 3 and 4 tie and keep their input order.
    EXPECT_EQ(prices[3]->Price(), 1);
    // The range leaves out the first four prices and the null at the end, since the callback takes
    // a reference to a record.
    EXPECT_EQ(NumbersOf(std::vector(prices.begin() + 4, prices.end() - 1),
                        [](const CVQObjectPluStaggerPrice& price) { return price.Price(); }),
              TiedInOrder());
    EXPECT_EQ(prices.back(), nullptr);
}

TEST_F(ItemTest, StaggerPriceOrderCountsANullConditionOrRecordAsZero) {
    const auto below = New<CVQObjectPluStaggerPrice>(), none = New<CVQObjectPluStaggerPrice>();
    // A fraction just below zero: a comparison that cut conditions to whole numbers would see a
    // tie with 0.
    below->Condition(-0.5);
    EXPECT_TRUE(StaggerPriceCompLess()(below.get(), none.get()));
    EXPECT_TRUE(StaggerPriceCompGreater()(none.get(), below.get()));
    // A host's own sort may meet the null entries that a list can hold.
    EXPECT_TRUE(StaggerPriceCompLess()(below.get(), nullptr));
    // A null record and a record without a condition both count as 0, so neither comes first. A
    // sort needs both comparers to treat such a pair as equal.
    EXPECT_FALSE(StaggerPriceCompLess()(nullptr, none.get()) ||
                 StaggerPriceCompGreater()(nullptr, none.get()));
}

TEST_F(ItemTest, ReadingStopsAtAValueThatDoesNotParseAndKeepsWhatCameBefore) {
    const auto item = Refuse<CVQObjectItem>(R"(
        <Item><TaxRuleID>1</TaxRuleID><ItemPrice>2</ItemPrice>
          <CategoryIDs><CategoryID>5</CategoryID><CategoryID>x</CategoryID><CategoryID>6</CategoryID></CategoryIDs>
        </Item>)");
    // The tax rule and the price stand directly under the item, outside the Taxes and ItemPrices
    // wrappers, and are therefore passed over without an error.
    EXPECT_THAT(*item->Taxes(), IsEmpty());
    EXPECT_THAT(*item->ItemPrices(), IsEmpty());
    // The 5 was stored before x stopped the read, and the 6 behind it is not reached. A failed
    // read thus leaves a partly filled record, not the former one.
    EXPECT_THAT(*item->CategoryIDs(), ElementsAre(5));

    const auto quantity =
        Refuse<CVQObjectFixedQuantity>(R"(<FixedQuantity UnitOfMeasureCode="kgm">x</FixedQuantity>)");
    // The attribute is taken before the text is parsed, so the unit stays although the value is
    // refused. Its text is matched without case.
    EXPECT_EQ(quantity->UnitOfMeasureCode(), EUnitOfMeasure::KGM);
    EXPECT_FALSE(quantity->Value().HasValue());
}

TEST_F(ItemTest, DescriptionAndPromotionTypesReadTheirFirstTextOnlyWhenParsed) {
    auto description = EDescriptionType::Grade;
    // The text of the first value is refused by this converter although it is in the table. Code
    // that has to tell ItemName from an unknown text needs ParseDescriptionType.
    EXPECT_FALSE(StringToDescriptionType("ItemName", description));
    EXPECT_TRUE(StringToDescriptionType("shortpinyincode", description));
    EXPECT_EQ(description, EDescriptionType::ShortPinYinCode);
    CNullable<EDescriptionType> parsed;
    // HasValue is asked separately, so that a null result cannot pass for the value 0.
    EXPECT_TRUE(ParseDescriptionType("ITEMNAME", parsed) && parsed.HasValue() &&
                parsed == EDescriptionType{0});
    // The nullable still held ItemName from the call above, so this shows that a failed parse
    // clears it.
    EXPECT_FALSE(ParseDescriptionType("Name", parsed) || parsed.HasValue());
    char* text = nullptr;
    EXPECT_TRUE(DescriptionTypeToString(EDescriptionType::ItemName, text));
    EXPECT_STREQ(text, "ItemName");
    // The value 10 lies outside the table. The pointer still led to the previous text, and the
    // failed call has to reset it to null.
    EXPECT_FALSE(DescriptionTypeToString(EDescriptionType{10}, text) || text);

    auto promotion = EPluPromotionType::AbsoluteDiscount;
    // The promotion type follows the same rule: its first text, SpecialPrice, is refused here but
    // read from XML below.
    EXPECT_FALSE(StringToPluPromotionType("SpecialPrice", promotion));
    EXPECT_TRUE(StringToPluPromotionType("absolutediscountunit", promotion));
    EXPECT_EQ(promotion, EPluPromotionType::AbsoluteDiscountUnit);
    const auto special = Read<CVQObjectPluPromotion>(R"(<Promotion Type="specialprice"/>)");
    EXPECT_TRUE(special->Type().HasValue() && special->Type() == EPluPromotionType{0});
    EXPECT_EQ(Written(*special), R"(<Promotion Type="SpecialPrice"/>)");
}

TEST_F(ItemTest, OnlyAPriceRaisesANegativeIndex) {
    // A price turns -3 into 0, and a stagger price keeps it as it is.
    EXPECT_EQ(Written(*Read<CVQObjectPluPrice>(R"(<ItemPrice Index="-3"/>)")), R"(<ItemPrice Index="0"/>)");
    EXPECT_EQ(Read<CVQObjectPluStaggerPrice>(R"(<StaggerPrice Index="-3"/>)")->Index(), -3);
}

TEST_F(ItemTest, DateOffsetMustFitItsUnit) {
    // The unit decides how the text is checked. Without a unit, or with hour or day, it must be a
    // whole number that fits an int: 2147483648 is one above the maximum. A date must exist in the
    // calendar, so February 29 fails in 2023, but single digits and trailing text pass. A time
    // needs hours, minutes and seconds.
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
        // An earlier value makes it visible that a refused text leaves the old one in place.
        date->Value("old");
        EXPECT_EQ(
            date->DeSerializeFromString("<DateOffset UnitOfOffset='" + unit + "'>" + text + "</DateOffset>"),
            fits);
        EXPECT_EQ(date->Value(), fits ? text : "old");
        EXPECT_TRUE(date->PrintEnabled());
        if (!fits) {
            EXPECT_EQ(date->ErrorMsg(), "Value in DateOffset can not be gained, content = " + text);
            // The log is taken in every refused case, so each finds just its own line. The log
            // says realized where the error message says gained.
            EXPECT_THAT(TakeLog(),
                        ElementsAre("5 Tavrin.CVQObjectPluDate: Value in DateOffset can not be realized: " +
                                    text + "\n"));
        }
    }
}

TEST_F(ItemTest, DateOffsetIsPrintedUnlessToldAndCopiesKeepTheFlag) {
    const auto date = New<CVQObjectPluDate>();
    EXPECT_TRUE(date->PrintEnabled().HasValue() && date->PrintEnabled());
    // Null has to win over the default of true. A copy that began with the default and skipped
    // null fields would bring the flag back.
    date->PrintEnabled(CNullable<bool>());
    EXPECT_FALSE(New<CVQObjectPluDate>(*date)->PrintEnabled().HasValue());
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
    // The lower-case id was ignored, so 4 stays. The weight element was found without case, took
    // its Index from the nested element and replaced the old weight, whose name and unit are gone.
    EXPECT_THAT(Written(*tare), HasSubstr(R"(<ID>4</ID><TareWeight Index="2">3</TareWeight><Local)"));
}

TEST_F(ItemTest, TareDepartmentTravelsWithCopiesButNotInTheXml) {
    const auto tare =
        Read<CVQObjectTare>("<Tare><ID>1</ID><TareWeight>2</TareWeight><TareWeight>3</TareWeight></Tare>");
    tare->DepartmentID(4);
    tare->LocalStoreID("");
    EXPECT_STREQ(tare->LocalStoreID(), "0");
    // The department is the host's own value: a copy carries it, but the XML does not, so a host
    // has to set it again after reading a tare from a document.
    EXPECT_EQ(New<CVQObjectTare>(*tare)->DepartmentID(), 4);

    const std::string xml = Written(*tare);
    // A tare holds a single weight, and the last of the two elements wins.
    EXPECT_EQ(xml,
              "<Tare><ID>1</ID><TareWeight>3</TareWeight><LocalStoreID/><DeleteFlag/><ReadOnlyFlag/></Tare>");
    EXPECT_FALSE(Read<CVQObjectTare>(xml)->DepartmentID().HasValue());
}

TEST_F(ItemTest, TaresWriteTheirWeightsFirst) {
    const auto tares = Read<CVQObjectPluTares>(R"(
        <Tares><TareID>1</TareID><tareweight Index="2" UnitOfMeasureCode="pct">0.5</tareweight><TAREID>3</TAREID>
        </Tares>)");
    // The weight stood between the two IDs and is written ahead of them. Within each list the
    // input order stays, here 1 and then 3.
    EXPECT_EQ(Written(*tares), R"(<Tares><TareWeight Index="2" UnitOfMeasureCode="PCT">0.5</TareWeight>)"
                               R"(<TareID>1</TareID><TareID>3</TareID></Tares>)");
    EXPECT_FALSE(tares->IsEmpty());

    ASSERT_TRUE(tares->DeSerializeFromString("<Tares/>"));
    // The empty element cleared both lists that the earlier read had filled.
    EXPECT_TRUE(tares->IsEmpty().HasValue() && tares->IsEmpty());
    tares->TareIDs()->push_back(nullptr);
    EXPECT_FALSE(tares->IsEmpty()) << "a list that holds an entry is not empty, even if the entry is null";
}

TEST_F(ItemTest, TareWeightUnitOutsideItsTableIsLogged) {
    const auto weight =
        Read<CVQObjectTareWeight>(R"(<TareWeight Index="1" UnitOfMeasureCode="oz">2</TareWeight>)");
    EXPECT_EQ(weight->Index(), 1);
    EXPECT_EQ(weight->Weight(), 2);
    EXPECT_FALSE(weight->UnitOfMeasureCode().HasValue());
    // The unit oz failed on reading and 7 fails on writing. In both cases the attribute is dropped
    // and the rest of the weight survives.
    weight->UnitOfMeasureCode(EUnitOfMeasureTare{7});
    EXPECT_EQ(Written(*weight), R"(<TareWeight Index="1">2</TareWeight>)");
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 Tavrin.CVQObjectTareWeight: UnitOfMeasureCode in TareWeight can not be realized: oz\n",
                    "4 Tavrin.CVQObjectTareWeight: UnitOfMeasureCode in TareWeight is not valid: 7!\n"));
}

TEST_F(ItemTest, PartsLogValuesAndTextsOutsideTheirTables) {
    const auto promotion = New<CVQObjectPluPromotion>();
    promotion->Type(EPluPromotionType{7});
    EXPECT_EQ(Written(*promotion), "<Promotion/>");
    const auto date = New<CVQObjectPluDate>();
    date->PrintFormat(EPrintDateFormat{3});
    // PrintEnabled appears although nobody set it, because a new date record starts with true.
    EXPECT_EQ(Written(*date), R"(<DateOffset PrintEnabled="true"/>)");
    const auto description = New<CVQObjectDescription>();
    description->Language(ELanguage{9});
    EXPECT_EQ(Written(*description), "<Description/>");

    EXPECT_EQ(Read<CVQObjectPluImage>(R"(<Image Type="item"/>)")->Type(), EImageType::Item);
    EXPECT_FALSE(Read<CVQObjectPluImage>(R"(<Image Type="Logo"/>)")->Type().HasValue());
    EXPECT_EQ(Read<CVQObjectPluPromotion>(R"(<Promotion Type="percentdiscount"/>)")->Type(),
              EPluPromotionType::PercentDiscount);
    // A unit outside the table leaves the value to be read as a count of days.
    Refuse<CVQObjectPluDate>(R"(<DateOffset UnitOfOffset="week">2024-01-15</DateOffset>)");

    // The log is taken once for the whole test, so its lines follow the order of the calls above.
    // The last read adds two: the unknown unit is passed over with a line of level 4, then the
    // refused value stops the read with one of level 5.
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 Tavrin.CVQObjectPluPromotion: Type in Promotion is not valid: 7!\n",
                    "4 Tavrin.CVQObjectPluDate: PrintFormat in DateOffset is not valid: 3!\n",
                    "4 Tavrin.CVQObjectDescription: Language in Description is not valid: 9!\n",
                    "4 Tavrin.CVQObjectPluImage: Type in Image can not be realized: Logo\n",
                    "4 Tavrin.CVQObjectPluDate: UnitOfOffset in DateOffset can not be realized: week\n",
                    "5 Tavrin.CVQObjectPluDate: Value in DateOffset can not be realized: 2024-01-15\n"));
}
} // namespace

namespace {

// A list is written with its wrapper whenever it has entries, even if a host put only null ones there.
TEST_F(ItemTest, WrapperOfNullEntriesIsWrittenEmpty) {
    const auto item = New<CVQObjectItem>();
    item->PluNo(1);
    item->AlternativeItemIDs()->push_back(nullptr);
    item->Descriptions()->push_back(nullptr);
    // The null entries get no element of their own, so just the two wrappers remain, in their
    // usual place behind the department.
    EXPECT_THAT(Written(*item), HasSubstr("<PLU>1</PLU><DepartmentID/><AlternativeItemIDs/><Descriptions/>"));
}

} // namespace
