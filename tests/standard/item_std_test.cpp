/*
 * Checks how an item and its prices, dates, images and descriptions travel between XML and the
 * native record. The format given to an item, or set later, decides which parts are read and
 * written. Stagger prices take a detour: they are packed in an attribute of each price in the XML,
 * but live in one list of the item, linked to a price by value type code and index. Other tests
 * cover the generated pinyin code, repeated wrappers, and which values are merely logged and which
 * make reading fail.
 */
#include <tests/support/documents.h>

#include <vqrecords/envelope/transaction.h>
#include <vqrecords/standard/item_std.h>

using namespace VQOltrin;

namespace {

using WireItem = DocumentTest;

// Serves both as input and, once compacted, as the expected output, so its elements and attributes
// stand in the order in which the item writes them. A new element has to be put at its written
// place or the comparison fails.
const char* const kWholeItem = R"(
    <Item>
      <PLU>1</PLU>
      <DepartmentID>2</DepartmentID>
      <AlternativeItemIDs Action="Create"><AlternativeItemID>A3</AlternativeItemID></AlternativeItemIDs>
      <Descriptions Action="Create">
        <Description Type="ItemName">Apples</Description>
        <Description Type="ExtraText">Keep cool</Description>
      </Descriptions>
      <CategoryIDs Action="Create"><CategoryID>4</CategoryID></CategoryIDs>
      <ItemGroupID>5</ItemGroupID>
      <Tares Action="Create"><TareID>6</TareID><TareWeight>0.07</TareWeight></Tares>
      <ItemPrices Action="Update">
        <ItemPrice ValueTypeCode="BasePrice" Index="1" UnitOfMeasureCode="BOX" PriceOverrideFlag="true"
          DiscountFlag="false" Quantity="8" QuantityPricingFlag="true" MarkUpFlag="false" Hidden="true"
          Currency="EUR" Stagger="2:9.5;5:8.75;">9.99</ItemPrice>
      </ItemPrices>
      <Taxes Action="Create"><TaxRuleID>10</TaxRuleID></Taxes>
      <Dates Action="Create">
        <DateOffset Type="SellBy" UnitOfOffset="date" IsPrintEnabled="false">18:30:00</DateOffset>
      </Dates>
      <TraceInfoID>T11</TraceInfoID>
      <LabelFormats Action="Create"><LabelFormatID>12</LabelFormatID></LabelFormats>
      <Barcodes Action="Create"><BarcodeID>13</BarcodeID></Barcodes>
      <FixedQuantity>14</FixedQuantity>
      <Ingredients Action="Create"><IngredientID>15</IngredientID></Ingredients>
      <NutritionInformation Action="Create">
        <NutritionInformationID>16</NutritionInformationID>
      </NutritionInformation>
      <PriceRule>17</PriceRule>
      <ImageNames Action="Create"><ImageName Type="Item" Index="18">apple.png</ImageName></ImageNames>
      <Promotions Action="Create"><Promotion>1.9</Promotion></Promotions>
    </Item>)";

TEST_F(WireItem, WholeItemTravels) {
    const auto item = Read<CItem_STD>(kWholeItem, EDataAction::Write);
    // The text comes from a copy, so a member missed in copying fails here too.
    EXPECT_EQ(Written(*New<CItem_STD>(*item)), Compact(kWholeItem));
    EXPECT_THAT(*item->Barcodes(), ElementsAre(13));
    EXPECT_THAT(*item->Nutrition(), ElementsAre(16));
    // The unit says "date", but the text 18:30:00 is a time of day, so the unit becomes Time. It
    // is written as "date" again.
    EXPECT_EQ(item->Dates()->at(0)->UnitOfOffset(), EUnitOfPluDateOffset::Time);

    const CVQObjectPluPrice& price = *item->ItemPrices()->at(0);
    // BOX is no known unit: the code falls back to PCS and the name is kept in UnitDes, from which
    // the attribute is written again.
    EXPECT_EQ(price.UnitOfMeasureCode(), EUnitOfMeasure::PCS);
    EXPECT_STREQ(price.UnitDes(), "BOX");
    // "2:9.5;5:8.75;" unpacks into two entries of the item, the condition before the colon and the
    // price after it.
    ASSERT_EQ(item->StaggerPrices()->size(), 2U);
    EXPECT_EQ(item->StaggerPrices()->at(1)->Condition(), 5.0);
    EXPECT_EQ(item->StaggerPrices()->at(1)->Price(), 8.75);
}

TEST_F(WireItem, FormatChoosesWhatIsWritten) {
    const auto item = Read<CItem_STD>(kWholeItem, EDataAction::Execute);
    // After the list is set to null the getter still gives a list that can be appended to, here
    // with a price that has no value type code or index.
    item->ItemPrices(nullptr);
    vq::Append(*item->ItemPrices(), vq::Make<CVQObjectPluPrice>()).Price(3.5);
    // PLU and department are written under each of these formats, since they name the item. The
    // updates add their own part, with the action "Update" even where the document said "Create",
    // and UpdateExtraText leaves the item name out. The new price goes out as MemberPrice without
    // a Stagger, because the stagger prices that were read belong to BasePrice with index 1.
    const std::pair<EDataAction, std::string> cases[] = {
        {EDataAction::Read, ""},
        {EDataAction::Delete, ""},
        {EDataAction::UpdateTrace, "<TraceInfoID>T11</TraceInfoID>"},
        {EDataAction::UpdateExtraText,
         R"(<Descriptions Action="Update"><Description Type="ExtraText">Keep cool</Description></Descriptions>)"},
        {EDataAction::UpdatePrices,
         R"(<ItemPrices Action="Update"><ItemPrice ValueTypeCode="MemberPrice">3.5</ItemPrice></ItemPrices>)"},
    };
    for (const auto& [format, rest] : cases) {
        item->Format(format);
        EXPECT_EQ(Written(*item), "<Item><PLU>1</PLU><DepartmentID>2</DepartmentID>" + rest + "</Item>");
    }
}

TEST_F(WireItem, FormatChoosesWhatIsRead) {
    const auto item = Read<CItem_STD>(kWholeItem, EDataAction::Write);
    // The first read filled the lists. Reading the same text under UpdatePrices leaves prices,
    // stagger prices and fixed quantity empty instead of keeping the old ones, while the barcodes
    // still hold their single entry.
    item->Format(EDataAction::UpdatePrices);
    ASSERT_TRUE(item->DeSerializeFromString(kWholeItem));
    EXPECT_THAT(*item->ItemPrices(), IsEmpty());
    EXPECT_THAT(*item->StaggerPrices(), IsEmpty());
    EXPECT_THAT(*item->FixedQuantity(), IsEmpty());
    EXPECT_THAT(*item->Barcodes(), ElementsAre(13));

    item->Format(EDataAction::UpdateExtraText);
    // Set to 0 so that the 5 found afterwards must come from the second document and not from the
    // first.
    item->ItemGroupID(0);
    ASSERT_TRUE(item->DeSerializeFromString(kWholeItem));
    EXPECT_THAT(*item->Descriptions(), IsEmpty());
    EXPECT_EQ(item->ItemGroupID(), 5);
    // Under this format the barcodes are read again and added to those already there, so 13
    // appears twice. The categories stay at one entry.
    EXPECT_THAT(*item->Barcodes(), ElementsAre(13, 13));
    EXPECT_THAT(*item->CategoryIDs(), ElementsAre(4));
}

TEST_F(WireItem, StaggerPricesAreSortedOntoTheirPrices) {
    // In the native record, stagger prices form a list beside the prices. A missing index counts
    // as 0 and a missing value type code as BasePrice, and codes match whatever their case.
    // Conditions 5 and 2 therefore both belong to the price of 10, and condition 3 belongs to a
    // MemberPrice that the item does not have.
    const auto native = Read<CVQObjectItem>(R"(
        <Item>
          <ItemPrices><ItemPrice>10</ItemPrice><ItemPrice Index="1">20</ItemPrice></ItemPrices>
          <StaggerPrices>
            <StaggerPrice Condition="5">8</StaggerPrice>
            <StaggerPrice Condition="2" Index="0" ValueTypeCode="BASEPRICE">9</StaggerPrice>
            <StaggerPrice Condition="3" ValueTypeCode="MemberPrice">7</StaggerPrice>
          </StaggerPrices>
        </Item>)");
    const auto item = New<CItem_STD>(*native, EDataAction::Write);
    // The first price gets its two entries sorted by condition, "2:9;5:8;". The second has none
    // and still gets an empty Stagger. Condition 3 finds no price and is not written.
    EXPECT_THAT(Written(*item), HasSubstr(Compact(R"(
        <ItemPrice ValueTypeCode="BasePrice" Stagger="2:9;5:8;">10</ItemPrice>
        <ItemPrice ValueTypeCode="BasePrice" Index="1" Stagger="">20</ItemPrice>)")));
    // The list is now in the order 2, 3, 5 across all codes, so the last entry is the one of
    // condition 5, whose missing code has been filled in.
    EXPECT_STREQ(item->StaggerPrices()->at(2)->ValueTypeCode(), "BasePrice");
}

TEST_F(WireItem, StaggerPricesOfOneConditionKeepTheirOrder) {
    // The entry's number becomes its price and its key the condition. Many entries share a
    // condition, so the prices in the output reveal the order in which equal ones were left. A
    // sort that is not stable, such as std::sort, gives no promise for them.
    const std::string staggers = TiedEntries([](int number, int key) {
        return "<StaggerPrice Condition=\"" + std::to_string(key + 1) + "\">" + std::to_string(number) +
               "</StaggerPrice>";
    });
    const auto native = Read<CVQObjectItem>(
        "<Item><PLU>1</PLU><ItemPrices><ItemPrice>5</ItemPrice></ItemPrices><StaggerPrices>" + staggers +
        "</StaggerPrices></Item>");
    std::string packed;
    // Rebuilds each condition from the number: the remainder by kTiedKeys, plus 1 as in the input.
    for (int number : TiedInOrder())
        packed += std::to_string(number % kTiedKeys + 1) + ":" + std::to_string(number) + ";";
    const std::string price = "Stagger=\"" + packed + "\">5</ItemPrice>";

    // A transaction packs them in the same order.
    const std::vector<CVQObjectData*> list{native.get()};
    const auto transaction = New<CVQOltrinTransaction>(ETransactionType::Item);
    transaction->Data(&list);
    EXPECT_THAT(Written(*transaction), HasSubstr(price));

    // An item that writes itself sorts its own list.
    const auto item = New<CItem_STD>(*native, EDataAction::Write);
    EXPECT_THAT(Written(*item), HasSubstr(price));
    EXPECT_EQ(NumbersOf(*item->StaggerPrices(),
                        [](const CVQObjectPluStaggerPrice& stagger) { return stagger.Price(); }),
              TiedInOrder());
}

TEST_F(WireItem, UnsoundPiecesAndUntypedDescriptionsAreDropped) {
    // The description without a type is dropped, the one of type Grade kept. "PRICE3" is a
    // BasePrice whose index is one less than its number, 3 - 1 = 2. Of the stagger pieces only
    // "2:3" has a number on both sides of the colon; it counts although no semicolon follows.
    const auto item = Read<CItem_STD>(R"(
        <Item>
          <Descriptions><Description>?</Description><Description Type="Grade">A</Description></Descriptions>
          <ItemPrices><ItemPrice ValueTypeCode="PRICE3" Quantity="-2.9" Stagger="x;4;1:y;2:3">1</ItemPrice></ItemPrices>
        </Item>)",
                                      EDataAction::Write);
    ASSERT_EQ(item->Descriptions()->size(), 1U);
    EXPECT_STREQ(item->Descriptions()->at(0)->Text(), "A");
    // The fraction is cut towards zero: -2.9 gives -2, where rounding down would give -3.
    EXPECT_EQ(item->ItemPrices()->at(0)->Quantity(), -2);
    ASSERT_EQ(item->StaggerPrices()->size(), 1U);
    EXPECT_STREQ(item->StaggerPrices()->at(0)->ValueTypeCode(), "BasePrice");
    EXPECT_EQ(item->StaggerPrices()->at(0)->Index(), 2);
}

TEST_F(WireItem, PricesOfOneKeyGiveTheirStaggerPricesOnce) {
    // Writing hands the stagger prices of a value type code and index to every price that has both.
    const auto item = Read<CItem_STD>(R"(
        <Item><ItemPrices>
          <ItemPrice ValueTypeCode="BasePrice" Index="1" Stagger="2:9.5;">9.99</ItemPrice>
          <ItemPrice ValueTypeCode="basePrice" Index="1" Stagger="2:9.5;">9.99</ItemPrice>
          <ItemPrice Index="1" Stagger="3:9;">9.99</ItemPrice>
          <ItemPrice ValueTypeCode="MemberPrice" Index="1" Stagger="2:9.5;">8.99</ItemPrice>
        </ItemPrices></Item>)",
                                      EDataAction::Write);
    // "basePrice" and a missing code both count as BasePrice, so the first three prices share one
    // key. The repeated 2:9.5 is taken once and 3:9 is added. MemberPrice is a key of its own and
    // keeps its 2:9.5.
    EXPECT_EQ(NumbersOf(*item->StaggerPrices(),
                        [](const CVQObjectPluStaggerPrice& stagger) { return stagger.Condition(); }),
              std::vector<int>({2, 3, 2}));
    EXPECT_STREQ(item->StaggerPrices()->at(2)->ValueTypeCode(), "MemberPrice");

    const std::string written = Written(*item);
    EXPECT_THAT(written, HasSubstr(R"(Index="1" Stagger="2:9.5;3:9;">)"));
    // Three prices now carry "2:9.5;3:9;" and the fourth one entry, so the text holds seven
    // pieces. Reading must bring them back to three, or the list would grow with each round trip.
    const auto again = Read<CItem_STD>(written, EDataAction::Write);
    EXPECT_EQ(again->StaggerPrices()->size(), 3U);
    EXPECT_EQ(Written(*again), written);
}

TEST_F(WireItem, LaterWrappersReplaceEarlierOnes) {
    // A Promotion outside its wrapper is not taken. A second Tares or ItemPrices wrapper empties
    // what the first one filled.
    const auto item = Read<CItem_STD>(R"(
        <Item>
          <Promotion>1.5</Promotion>
          <Tares><TareID>1</TareID></Tares><Tares><TareID>2</TareID></Tares>
          <ItemPrices><ItemPrice Stagger="1:2;">3</ItemPrice></ItemPrices>
          <ItemPrices><ItemPrice Index="1" Stagger="4:5;">6</ItemPrice></ItemPrices>
          <Descriptions><Description Type="ItemName">Pears</Description></Descriptions>
        </Item>)",
                                      EDataAction::Write);
    EXPECT_THAT(*item->Promotions(), IsEmpty());
    ASSERT_EQ(item->ItemPrices()->size(), 1U);
    // The stagger prices go with the prices they came from: 1:2 is gone, and 4:5 remains with the
    // index of its own price.
    ASSERT_EQ(item->StaggerPrices()->size(), 1U);
    EXPECT_EQ(item->StaggerPrices()->at(0)->Condition(), 4.0);
    EXPECT_EQ(item->StaggerPrices()->at(0)->Index(), 1);
    EXPECT_THAT(Written(*item), HasSubstr(R"(<Tares Action="Create"><TareID>2</TareID></Tares>)"));

    item->Format(EDataAction::UpdateExtraText);
    // The item has a name but no extra text, so the wrapper goes out empty. PLU and department are
    // written even when they hold no value.
    EXPECT_EQ(Written(*item), R"(<Item><PLU/><DepartmentID/><Descriptions Action="Update"/></Item>)");
}

TEST_F(WireItem, ChineseNameGetsOnePinyinCode) {
    const std::string name = R"(<Description Type="ItemName">苹果</Description>)";
    // The code takes the first letter of each syllable, P and G. The closing tag belongs to the
    // expected text, since the code has to be the last description.
    const std::string both =
        name + R"(<Description Type="ShortPinYinCode" Index="1">PG</Description></Descriptions>)";
    const auto item =
        Read<CItem_STD>("<Item><Descriptions>" + name + "</Descriptions></Item>", EDataAction::Write);
    const std::string written = Written(*item);
    EXPECT_THAT(written, HasSubstr(both));
    // The code exists only in the written text; the item's own list keeps its one name, so writing
    // twice does not add up.
    EXPECT_EQ(item->Descriptions()->size(), 1U);
    // Read back, the code is an ordinary description, and its presence stops a second one from
    // being generated.
    EXPECT_EQ(Written(*Read<CItem_STD>(written, EDataAction::Write)), written);
}

TEST_F(WireItem, PinyinCodeComesFromTheLastName) {
    // A description without a type counts as a name, and a Grade does not. The last name decides
    // even if it has no text: then there is no code, and the earlier name does not step in. A code
    // already present, also one before the name, rules out another, and a name in Latin letters
    // yields none. A null code stands for no generated description.
    const struct {
        std::vector<std::pair<CNullable<EDescriptionType>, const char*>> descriptions;
        const char* code;
    } cases[] = {
        {{{CNullable<EDescriptionType>(), "苹果"}}, "PG"},
        {{{EDescriptionType::ItemName, "苹果"}, {EDescriptionType::ItemName, "果"}}, "G"},
        {{{EDescriptionType::ItemName, "苹果"}, {EDescriptionType::Grade, "果"}}, "PG"},
        {{{EDescriptionType::ItemName, "苹果"}, {EDescriptionType::ItemName, nullptr}}, nullptr},
        {{{EDescriptionType::ShortPinYinCode, "X"}, {EDescriptionType::ItemName, "苹果"}}, nullptr},
        {{{EDescriptionType::ItemName, "Apples"}}, nullptr},
    };
    for (const auto& [descriptions, code] : cases) {
        const auto item = New<CItem_STD>(EDataAction::Write);
        for (const auto& [type, text] : descriptions) {
            // The descriptions are added by hand because reading would drop those without a type.
            auto& description = vq::Append(*item->Descriptions(), New<CVQObjectDescription>());
            description.Type(type);
            description.Text(text);
        }
        const std::string generated = R"(<Description Type="ShortPinYinCode" Index="1">)";
        if (code)
            EXPECT_THAT(Written(*item), HasSubstr(generated + code + "</Description></Descriptions>"));
        else
            EXPECT_THAT(Written(*item), Not(HasSubstr(generated)));
    }
}

TEST_F(WireItem, OlderPriceNamesAndKnownUnits) {
    // By its number "unit price 5" would get index 4, but the Index attribute takes precedence and
    // gives 3. "pcs" is known in lower case, so no unit name is stored.
    const auto price = Read<CItem_PluPrice_STD>(
        R"(<ItemPrice ValueTypeCode="unit price 5" Index="3" Quantity="2.9" UnitOfMeasureCode="pcs">1</ItemPrice>)");
    EXPECT_STREQ(price->ValueTypeCode(), "BasePrice");
    EXPECT_EQ(price->Index(), 3);
    EXPECT_EQ(price->Quantity(), 2);
    EXPECT_EQ(price->UnitDes(), nullptr);

    // An empty unit name counts as none. The written unit is then PCS and not an empty attribute.
    price->UnitDes("");
    EXPECT_EQ(
        Written(*price),
        R"(<ItemPrice ValueTypeCode="BasePrice" Index="3" UnitOfMeasureCode="PCS" Quantity="2">1</ItemPrice>)");
}

TEST_F(WireItem, PricesDatesAndImagesLogWhatTheyCannotTake) {
    const auto price = Read<CItem_PluPrice_STD>(R"(<ItemPrice Currency="XXX">1</ItemPrice>)");
    EXPECT_FALSE(price->Currency().HasValue());
    // An unknown type leaves the field without a value, whereas an unknown unit ends up as Day for
    // the text 5. Neither makes reading fail.
    const auto date =
        Read<CItem_PluDate_STD>(R"(<DateOffset Type="Soon" UnitOfOffset="week">5</DateOffset>)");
    EXPECT_FALSE(date->Type().HasValue());
    EXPECT_EQ(date->UnitOfOffset(), EUnitOfPluDateOffset::Day);
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 ScaleCorvask.CItem_PluPrice_STD: Currency in ItemPrice can not be realized: XXX\n",
                    "4 ScaleCorvask.CItem_PluDate_STD: Type in DateOffset can not be realized: Soon\n",
                    "4 ScaleCorvask.CItem_PluDate_STD: UnitOfOffset in DateOffset can not be realized: "
                    "week\n"));

    // Written inside an item, a value without a text is left out.
    const auto item = New<CItem_STD>(EDataAction::Write);
    auto& nativePrice = vq::Append(*item->ItemPrices(), New<CVQObjectPluPrice>(*price));
    // The casts in this block give numbers that have no text. Each costs its attribute and one log
    // message, but the element around it is still written.
    nativePrice.UnitOfMeasureCode(static_cast<EUnitOfMeasure>(8));
    nativePrice.Currency(static_cast<ECurrency>(6));
    auto& nativeDate = vq::Append(*item->Dates(), New<CVQObjectPluDate>(*date));
    nativeDate.Type(static_cast<EPluDateType>(6));
    nativeDate.UnitOfOffset(static_cast<EUnitOfPluDateOffset>(5));
    vq::Append(*item->Images(), New<CVQObjectPluImage>()).Type(static_cast<EImageType>(1));
    EXPECT_EQ(Written(*item), Compact(R"(
        <Item><PLU/><DepartmentID/><ItemGroupID/>
          <ItemPrices Action="Update"><ItemPrice ValueTypeCode="BasePrice">1</ItemPrice></ItemPrices>
          <Dates Action="Create"><DateOffset IsPrintEnabled="true">5</DateOffset></Dates>
          <PriceRule/>
          <ImageNames Action="Create"><ImageName/></ImageNames>
        </Item>)"));
    // The first TakeLog emptied the log, so these are the messages from writing alone, in the
    // order of the elements.
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 ScaleCorvask.CItem_PluPrice_STD: UnitOfMeasureCode in ItemPrice is not valid: 8!\n",
                    "4 ScaleCorvask.CItem_PluPrice_STD: Currency in ItemPrice is not valid: 6!\n",
                    "4 ScaleCorvask.CItem_PluDate_STD: Type in DateOffset is not valid: 6!\n",
                    "4 ScaleCorvask.CItem_PluDate_STD: UnitOfOffset in DateOffset is not valid: 5!\n",
                    "4 ScaleCorvask.CItem_PluImage_STD: Type in ImageName is not valid: 1!\n"));
}

// The bounds are those of a signed 32-bit integer, and each refused value lies one beyond them.
// The fraction is cut before the range counts: 2147483647.5 is accepted as 2147483647, the largest
// value.
TEST_F(WireItem, QuantityBeyond32BitsIsRefused) {
    Refuse<CItem_PluPrice_STD>(R"(<ItemPrice Quantity="2147483648"/>)");
    Refuse<CItem_PluPrice_STD>(R"(<ItemPrice Quantity="-2147483649"/>)");
    EXPECT_EQ(Read<CItem_PluPrice_STD>(R"(<ItemPrice Quantity="2147483647.5"/>)")->Quantity(), 2147483647);
}

TEST_F(WireItem, DateOffsetMustFitItsUnit) {
    // Without a UnitOfOffset the unit is still set after reading.
    EXPECT_TRUE(Read<CItem_PluDate_STD>("<DateOffset>3 days</DateOffset>")->UnitOfOffset().HasValue());
    Read<CItem_PluDate_STD>(R"(<DateOffset UnitOfOffset="time">23:59:59</DateOffset>)");

    // Each text fails for another reason: no leading number, a number beyond 32 bits, a day
    // February does not have, an hour past 23, and a word. For hours the object's error text stays
    // empty; for dates it is filled, with a different wording when the text looks like neither a
    // date nor a time.
    const struct {
        std::string unit, text, errorText;
    } cases[] = {
        {"hour", "x1", ""},
        {"hour", "99999999999h", ""},
        {"date", "2024-02-30", "Value in DateOffset can not be gained, content = 2024-02-30"},
        {"date", "25:00:00", "Value in DateOffset can not be gained, content = 25:00:00"},
        {"date", "soon", "Value in DateOffset can not be realized:soon"},
    };
    for (const auto& [unit, text, errorText] : cases) {
        const auto date =
            Refuse<CItem_PluDate_STD>("<DateOffset UnitOfOffset='" + unit + "'>" + text + "</DateOffset>");
        EXPECT_EQ(date->ErrorMsg(), errorText);
        // The log line begins alike in all five cases, so only this part is compared. Its level is
        // 5, while values that are merely skipped are logged with 4.
        EXPECT_THAT(
            TakeLog(),
            ElementsAre(HasSubstr(
                "5 ScaleCorvask.CItem_PluDate_STD: Value in DateOffset can not be realized: " + text)));
    }
}

} // namespace
