/*
 * Checks the XML form of a sale: the parts of a line, whole lines, payments and tickets. Reading
 * does more than copy fields. A line settles its weight, prices, discount and mark-up, and a
 * ticket is closed once read: it derives its number from the receipt, numbers its lines and
 * payments, sums the payments and composes flow numbers for itself and its children. Expected
 * output therefore often differs from the input, and several getters are compared with values that
 * do not occur in the text.
 */
#include <tests/support/documents.h>

#include <vqrecords/standard/registration_parts_std.h>
#include <vqrecords/standard/registration_std.h>
#include <vqrecords/standard/ticket_payment_std.h>
#include <vqrecords/standard/ticket_std.h>

#include <climits>

using namespace VQOltrin;

namespace {

using WireSale = DocumentTest;

// ---- The parts of a line ----

TEST_F(WireSale, UnitOutsideTheTableTravelsAsItsOwnText) {
    // Bag is not a known unit, so it is kept as the description while the unit becomes PCS. On
    // output the description takes the place of the unit, which is why the text survives. For the
    // item number this holds for the Type attribute; an unknown UnitOfMeasureCode there is logged
    // instead, as ItemNumberReadsItsUnitThreeWays shows.
    const auto plu = RoundTrip<CRegistration_PLU_STD>(R"(<PLU Type="Bag">42</PLU>)");
    EXPECT_EQ(plu->Value(), 42);
    EXPECT_EQ(plu->UnitOfMeasureCode(), EUnitOfMeasure::PCS);
    EXPECT_STREQ(plu->UnitDes(), "Bag");

    const auto weight =
        RoundTrip<CRegistration_Weight_STD>(R"(<Weight UnitOfMeasureCode="Bag">1.5</Weight>)");
    EXPECT_EQ(weight->UnitOfMeasureCode(), EUnitOfMeasure::PCS);
    EXPECT_STREQ(weight->UnitDes(), "Bag");
    EXPECT_EQ(weight->Value(), 1.5);

    const auto original = RoundTrip<CRegistration_OriginalWeight_STD>(
        R"(<OriginalWeight UnitOfMeasureCode="GRM">1250</OriginalWeight>)");
    EXPECT_EQ(original->UnitOfMeasureCode(), EUnitOfMeasure::GRM);
    EXPECT_EQ(original->Value(), 1250.0);
}

TEST_F(WireSale, ItemNumberReadsItsUnitThreeWays) {
    // As a line writes it: the native unit and its description.
    auto plu = Read<CRegistration_PLU_STD>(R"(<PLU UnitOfMeasureCode="LBR" UnitDes="Tray">7</PLU>)");
    EXPECT_EQ(plu->UnitOfMeasureCode(), EUnitOfMeasure::LBR);
    EXPECT_STREQ(plu->UnitDes(), "Tray");
    // Written by itself, the item number puts its unit into Type and drops the description Tray.
    // Within a line the same pair is written as UnitOfMeasureCode and UnitDes, see kLineWritten.
    EXPECT_EQ(Written(*plu), R"(<PLU Type="LBR">7</PLU>)");

    // This whole phrase is a text for kilograms and leaves no description behind, unlike an
    // unknown one such as Bag.
    plu = Read<CRegistration_PLU_STD>(R"(<PLU Type="sold by WGHT with std unit">7</PLU>)");
    EXPECT_EQ(plu->UnitOfMeasureCode(), EUnitOfMeasure::KGM);
    EXPECT_EQ(plu->UnitDes(), nullptr);

    plu = Read<CRegistration_PLU_STD>(R"(<PLU UnitOfMeasureCode="box">7</PLU>)");
    EXPECT_FALSE(plu->UnitOfMeasureCode().HasValue());
    // The message on the record names the element but not the rejected text, which appears in the
    // log.
    EXPECT_THAT(plu->ErrorMsg(), AllOf(HasSubstr("PLU"), Not(HasSubstr("box"))));
    EXPECT_THAT(TakeLog(), ElementsAre("4 ScaleCorvask.CRegistration_PLU_STD: "
                                       "UnitOfMeasureCode in PLU can not be realized: box\n"));

    plu->UnitOfMeasureCode(static_cast<EUnitOfMeasure>(9));
    EXPECT_EQ(Written(*plu), "<PLU>7</PLU>");
    EXPECT_THAT(TakeLog(), ElementsAre("4 ScaleCorvask.CRegistration_PLU_STD: "
                                       "UnitOfMeasureCode in PLU is not valid: 9!\n"));
}

TEST_F(WireSale, PriceKeepsItsValueAndBasePriceTogether) {
    const auto price = RoundTrip<CRegistration_Price_STD>(R"(
        <BasePrice UnitPrice="1.25" BasePrice="2.5" ValueTypeName="Member" PriceOverWriteFlag="true"
          DiscountFlag="false" MarkUpFlag="true" UnitOfMeasureCode="100g">2.5</BasePrice>)");
    EXPECT_EQ(price->UnitPrice(), 1.25);
    EXPECT_STREQ(price->ValueTypeName(), "Member");
    EXPECT_EQ(price->PriceOverWriteFlag(), true);
    EXPECT_EQ(price->DiscountFlag(), false);
    EXPECT_EQ(price->UnitOfMeasureCode(), EUnitOfMeasure::Grams100);

    // The element's text and its BasePrice attribute feed two fields that are kept equal. A lone
    // attribute of 2.5 becomes the value as well, and where both are present the text wins, so 3.0
    // replaces 2.5.
    EXPECT_EQ(Read<CRegistration_Price_STD>(R"(<BasePrice BasePrice="2.5"/>)")->Value(), 2.5);
    EXPECT_EQ(Read<CRegistration_Price_STD>(R"(<BasePrice BasePrice="2.5">3.0</BasePrice>)")->BasePrice(),
              3.0);

    // Flags are read as words regardless of case or as numbers, with 2 and -1 counting as true and
    // 0 as false. A word such as maybe is neither and makes the read fail.
    const std::pair<const char*, bool> flags[] = {{"2", true}, {"0", false}, {"TRUE", true}, {"-1", true}};
    for (const auto& [text, flag] : flags)
        EXPECT_EQ(Read<CRegistration_Price_STD>(std::string("<BasePrice DiscountFlag='") + text + "'/>")
                      ->DiscountFlag(),
                  flag)
            << text;
    Refuse<CRegistration_Price_STD>(R"(<BasePrice MarkUpFlag="maybe"/>)");

    // A price that has only a base price writes it as its value too, and keeps it so.
    const auto set = New<CRegistration_Price_STD>();
    set->BasePrice(4.0);
    EXPECT_EQ(Written(*set), R"(<BasePrice BasePrice="4">4</BasePrice>)");
    EXPECT_EQ(set->Value(), 4.0);
}

TEST_F(WireSale, DateOffsetMustFitItsUnit) {
    // The wrapper's element name is accepted for a single offset, but the output uses DateOffset.
    // PrintFormat is read and not written, so a second read would not bring it back.
    const auto offset = Read<CRegistration_DateOffset_STD>(R"(
        <TransactionDateOffset Type="BestBefore" UnitOfOffset="1/2day" PrintFormat="DDMMYY"
          IsPrintEnabled="false">5</TransactionDateOffset>)");
    EXPECT_EQ(offset->Type(), EPluDateType::BestBefore);
    EXPECT_EQ(offset->UnitOfOffset(), EUnitOfPluDateOffset::HalfDay);
    EXPECT_EQ(offset->PrintFormat(), EPrintDateFormat::DDMMYY);
    EXPECT_EQ(offset->PrintEnabled(), false);
    EXPECT_STREQ(offset->Value(), "5");
    EXPECT_EQ(Written(*offset),
              R"(<DateOffset Type="BestBefore" UnitOfOffset="1/2day" IsPrintEnabled="false">5</DateOffset>)");

    // The unit decides which text fits. Without a unit or with hours a number is expected, a time
    // needs hours, minutes and seconds within their ranges, and a date has to exist in the
    // calendar, so 2024-02-30 is rejected although its shape is right.
    const struct {
        const char* unit;
        const char* text;
        bool fits;
    } cases[] = {
        {"", "3", true},
        {"", "three", false},
        {"hour", "12", true},
        {"time", "12:30", false},
        {"time", "12:30:15", true},
        {"time", "25:00:00", false},
        {"date", "2024-03-05", true},
        {"date", "2024-02-30", false},
    };
    for (const auto& [unit, text, fits] : cases) {
        const std::string unitAttribute = *unit ? std::string(" UnitOfOffset='") + unit + "'" : "";
        const auto date =
            Read<CRegistration_DateOffset_STD>("<DateOffset" + unitAttribute + ">" + text + "</DateOffset>");
        if (fits) {
            EXPECT_STREQ(date->Value(), text);
            continue;
        }
        // A text that does not fit leaves the value null and is reported, but the read goes
        // through. The message names TransactionDateOffset even though the element here is
        // DateOffset.
        EXPECT_EQ(date->Value(), nullptr) << text;
        EXPECT_STRNE(date->ErrorMsg(), "");
        EXPECT_THAT(TakeLog(),
                    ElementsAre(std::string("4 ScaleCorvask.CRegistration_DateOffset_STD: Value in "
                                            "TransactionDateOffset can not be realized: ") +
                                text + "\n"));
    }
}

TEST_F(WireSale, WrapperHoldsOffsetsAndPassesOverAnythingElse) {
    const auto wrapper = Read<CRegistration_DateOffset_STD>(R"(
        <TransactionDateOffset UnitOfOffset="hour">
          <DateOffset UnitOfOffset="hour">4<Note/></DateOffset>
          <Note Type="PullBy" UnitOfOffset="date">x<DateOffset>9</DateOffset></Note>
          <DateOffset Type="PackedDate" UnitOfOffset="date">2024-03-05</DateOffset>
          <Remark/>7</TransactionDateOffset>)");
    // Two offsets are counted because the one nested in Note belongs to the passed-over element.
    // Note's own attributes must not leak either: the wrapper keeps Hour although Note says date.
    ASSERT_EQ(wrapper->Offsets()->size(), 2U);
    // Passing over ends with the element that is passed over, so the text after it still counts.
    EXPECT_STREQ(wrapper->Offsets()->at(0)->Value(), "4");
    EXPECT_EQ(wrapper->Offsets()->at(1)->Type(), EPluDateType::PackedDate);
    EXPECT_STREQ(wrapper->Value(), "7");
    EXPECT_EQ(wrapper->UnitOfOffset(), EUnitOfPluDateOffset::Hour);

    // A copy from a wire object takes the nested offsets along. The cast below presents the same
    // object as its native base, and the result holds none, so copying through a native reference
    // loses them.
    const auto copy = New<CRegistration_DateOffset_STD>(*wrapper);
    EXPECT_EQ(copy->Offsets()->size(), 2U);
    EXPECT_THAT(
        *New<CRegistration_DateOffset_STD>(static_cast<const CVQObjectRegistrationDateOffset&>(*wrapper))
             ->Offsets(),
        IsEmpty());
}

// ---- A line ----

const char* const kLineFromScale = R"(
    <Registration>
      <Type>void</Type>
      <PLU UnitOfMeasureCode="PCS" UnitDes="Tray">1001</PLU>
      <DepartmentID>2</DepartmentID>
      <AlternativeItemID>A3</AlternativeItemID>
      <Description>Pears</Description>
      <TradeDate>2024-03-05T08:09:10</TradeDate>
      <GroupID>4</GroupID>
      <Count>5</Count>
      <Weight UnitOfMeasureCode="GRM">1250</Weight>
      <BasePrice UnitPrice="6.5" BasePrice="7.5" ValueTypeName="Member" PriceOverWriteFlag="1" DiscountFlag="0"
        MarkUpFlag="true" UnitOfMeasureCode="KGM">7.5</BasePrice>
      <ExtraText>Ripe</ExtraText>
      <TareWeight Type="ManualTare">0.02</TareWeight>
      <WeightOriginType>ManualInput</WeightOriginType>
      <PriceOriginType>ItemData</PriceOriginType>
      <PriceToPay>9.25</PriceToPay>
      <RoundAmount>9.3</RoundAmount>
      <Discount BaseValue="10" Type="Absolute" DiscountID="11">1.5</Discount>
      <LabelFormatID Index="1">12</LabelFormatID>
      <OriginalCount>13</OriginalCount>
      <OriginalWeight UnitOfMeasureCode="GRM">1300</OriginalWeight>
      <TransactionDateOffset>
        <DateOffset Type="SellBy" UnitOfOffset="hour" IsPrintEnabled="true">14</DateOffset>
        <DateOffset Type="PackedDate" UnitOfOffset="date" IsPrintEnabled="false">2024-03-05</DateOffset>
      </TransactionDateOffset>
      <TransactionDateOffset>
        <DateOffset Type="BestBefore" UnitOfOffset="1/2day">3</DateOffset>
      </TransactionDateOffset>
      <LotNumber>L15</LotNumber>
      <VAT VATID="16" Percent="7">0.6</VAT>
      <MarkUp BaseValue="17" Type="Percent" MarkUpID="18">0.5</MarkUp>
      <PriceRuleType>Promotion</PriceRuleType>
    </Registration>)";

const char* const kLineWritten = R"(
    <Registration>
      <Type>VOID</Type>
      <PLU UnitOfMeasureCode="PCS" UnitDes="Tray">1001</PLU>
      <DepartmentID>2</DepartmentID>
      <AlternativeItemID>A3</AlternativeItemID>
      <Description>Pears</Description>
      <TradeDate>2024-03-05T08:09:10</TradeDate>
      <GroupID>4</GroupID>
      <Count>5</Count>
      <Weight UnitOfMeasureCode="KGM">1.25</Weight>
      <BasePrice UnitPrice="6.5" BasePrice="7.5" ValueTypeName="Member" PriceOverWriteFlag="true"
        DiscountFlag="false" MarkUpFlag="true" UnitOfMeasureCode="KGM">7.5</BasePrice>
      <ExtraText>Ripe</ExtraText>
      <TareWeight Type="ManualTare">0.02</TareWeight>
      <WeightOriginType>ManualInput</WeightOriginType>
      <PriceOriginType>FromItem</PriceOriginType>
      <PriceToPay>9.25</PriceToPay>
      <EffectivePrice>9.25</EffectivePrice>
      <Amount>9.25</Amount>
      <RoundAmount>9.3</RoundAmount>
      <Discount BaseValue="1.5" Type="Absolute" DiscountID="11">1.5</Discount>
      <LabelFormatID Index="1">12</LabelFormatID>
      <OriginalCount>13</OriginalCount>
      <OriginalWeight UnitOfMeasureCode="GRM">1300</OriginalWeight>
      <DateOffset Type="SellBy" UnitOfOffset="hour" IsPrintEnabled="true">14</DateOffset>
      <DateOffset Type="PackedDate" UnitOfOffset="date" IsPrintEnabled="false">2024-03-05</DateOffset>
      <DateOffset Type="BestBefore" UnitOfOffset="1/2day">3</DateOffset>
      <LotNumber>L15</LotNumber>
      <VAT VATID="16" Percent="7">0.6</VAT>
      <MarkUp BaseValue="17" Type="Percent" MarkUpID="18">0.5</MarkUp>
      <PriceRuleType>Promotion</PriceRuleType>
    </Registration>)";

TEST_F(WireSale, LineIsMadeWholeWhenRead) {
    const auto line = Read<CTicket_Registration_STD>(kLineFromScale);
    EXPECT_EQ(Written(*line), Compact(kLineWritten));
    EXPECT_EQ(Written(*New<CTicket_Registration_STD>(*line)), Compact(kLineWritten)) << "as a copy";

    EXPECT_EQ(line->VoidType(), EVoidType::Void);
    EXPECT_EQ(line->Count(), 5.0);
    EXPECT_EQ(line->Weight()->Value(), 1.25);
    EXPECT_EQ(line->Weight()->UnitOfMeasureCode(), EUnitOfMeasure::KGM);
    EXPECT_EQ(line->OriginalWeight()->Value(), 1300.0);
    EXPECT_EQ(line->BasePrice()->UnitPrice(), 6.5);
    EXPECT_EQ(line->PriceOriginType(), EPriceOriginType::FromItem);
    // Both amounts come straight from PriceToPay. The count of 5 is not multiplied in.
    EXPECT_EQ(line->EffectivePrice(), 9.25);
    EXPECT_EQ(line->Amount(), 9.25);
    EXPECT_EQ(line->DiscountType(), ETicketDiscountType::Absolute);
    // An absolute discount takes its size from the element's text, 1.5, and BaseValue 10 is
    // dropped. A percentage mark-up works the other way round: BaseValue 17 is the rate and the
    // text 0.5 the amount.
    EXPECT_EQ(line->DiscountAbsolute(), 1.5);
    EXPECT_FALSE(line->DiscountPercentage().HasValue());
    EXPECT_EQ(line->DiscountID(), 11);
    EXPECT_EQ(line->MarkUpType(), ETicketMarkUpType::Percentage);
    EXPECT_EQ(line->MarkUpPercentage(), 17.0);
    EXPECT_FALSE(line->MarkUpAbsolute().HasValue());
    EXPECT_EQ(line->MarkUpAmount(), 0.5);
    EXPECT_STREQ(line->TraceCode(), "L15");
    ASSERT_EQ(line->DateOffsets()->size(), 3U);
    EXPECT_EQ(line->DateOffsets()->at(2)->UnitOfOffset(), EUnitOfPluDateOffset::HalfDay);
    EXPECT_EQ(line->PriceRuleType(), EPriceRuleType::Promotion);
}

TEST_F(WireSale, LineReadsWhatItWrites) {
    // The offsets stand loose and the item number is native, with its unit description.
    const auto line = Read<CTicket_Registration_STD>(kLineWritten);
    // Reading settled text again changes nothing: 1.25 is already in kilograms and is not
    // converted a second time, and the discount's two numbers agree.
    EXPECT_EQ(Written(*line), Compact(kLineWritten));
    EXPECT_EQ(line->DateOffsets()->size(), 3U);
    EXPECT_STREQ(line->PLU()->UnitDes(), "Tray");
}

TEST_F(WireSale, LineSettlesItsAmounts) {
    auto line = Read<CTicket_Registration_STD>("<Registration/>");
    // A missing count becomes 1, but without PriceToPay there is nothing to take the effective
    // price and the amount from, so they stay unset.
    EXPECT_EQ(line->Count(), 1.0);
    EXPECT_FALSE(line->EffectivePrice().HasValue());
    EXPECT_FALSE(line->Amount().HasValue());

    line = Read<CTicket_Registration_STD>(R"(
        <Registration>
          <Count>2</Count><DiscountType>Coupon</DiscountType><Discount BaseValue="4">0.5</Discount>
          <MarkUp Type="AbsoluteUnit">0.25</MarkUp><MarkUpPercentage>5</MarkUpPercentage>
          <DiscountPercentage>5</DiscountPercentage>
          <Weight UnitOfMeasureCode="LBR">1250</Weight>
          <extratext>lower</extratext><EXTRATEXT>upper</EXTRATEXT>
        </Registration>)");
    // The unknown type Coupon does not stop the line, which ends up with PercentTotal, and the
    // separate DiscountPercentage of 5 prevails over BaseValue 4. For the mark-up, AbsoluteUnit is
    // not a known type; with MarkUpPercentage present it becomes a percentage, and the text 0.25
    // stays the amount.
    EXPECT_EQ(line->DiscountType(), ETicketDiscountType::PercentTotal);
    EXPECT_EQ(line->DiscountPercentage(), 5.0);
    EXPECT_FALSE(line->DiscountAbsolute().HasValue());
    EXPECT_EQ(line->MarkUpType(), ETicketMarkUpType::Percentage);
    EXPECT_EQ(line->MarkUpAmount(), 0.25);
    // The conversion that turns grams into kilograms does not touch LBR, so the number stays 1250.
    EXPECT_EQ(line->Weight()->Value(), 1250.0);
    // This element name is matched by exact case, so neither spelling of ExtraText is found.
    EXPECT_EQ(line->ExtraText(), nullptr);
    EXPECT_THAT(TakeLog(), ElementsAre("4 ScaleCorvask.CTicket_Registration_STD: "
                                       "DiscountType in Registration can not be realized: Coupon\n",
                                       "4 ScaleCorvask.CTicket_Registration_STD: "
                                       "Type in Registration can not be realized: AbsoluteUnit\n"));

    line = Read<CTicket_Registration_STD>(R"(
        <Registration><Discount Type="ABSOLUTEUNIT" BaseValue="4">0.5</Discount></Registration>)");
    // The same word that a mark-up rejects is valid for a discount, and here case does not matter.
    // The amount comes from the text, 0.5, not from BaseValue 4.
    EXPECT_EQ(line->DiscountType(), ETicketDiscountType::Absolute);
    EXPECT_EQ(line->DiscountAbsolute(), 0.5);
    EXPECT_FALSE(line->DiscountPercentage().HasValue());
}

TEST_F(WireSale, LineLeavesOutValuesWithoutText) {
    const auto line = New<CTicket_Registration_STD>();
    // The casts yield numbers that have no text. Void type, weight origin and price origin then
    // lose their elements, Discount loses its Type attribute, and PriceRuleType is written empty.
    line->VoidType(static_cast<EVoidType>(7));
    line->WeightOriginType(static_cast<EWeightOriginType>(8));
    // Unlike the native line, the wire form goes on after a price origin without a text.
    line->PriceOriginType(static_cast<EPriceOriginType>(5));
    line->DiscountType(static_cast<ETicketDiscountType>(9));
    line->DiscountPercentage(1.0);
    line->DiscountAbsolute(2.5);
    line->PriceRuleType(static_cast<EPriceRuleType>(12));
    // A type without a text is not a percentage, so the base value is the absolute one.
    EXPECT_EQ(Written(*line), Compact(R"(
        <Registration>
          <DepartmentID/><TradeDate/><GroupID/><Count>1</Count>
          <PriceToPay/><EffectivePrice/><Amount/><RoundAmount/><Discount BaseValue="2.5"/><OriginalCount/><MarkUp/>
          <PriceRuleType/>
        </Registration>)"));
    const std::string source = "4 ScaleCorvask.CTicket_Registration_STD: ";
    // The messages follow the order of the output. Two of them name Type, the first for the void
    // type with 7 and the later one for the discount with 9.
    EXPECT_THAT(TakeLog(), ElementsAre(source + "Type in Registration is not valid: 7!\n",
                                       source + "WeightOriginType in Registration is not valid: 8!\n",
                                       source + "PriceOriginType in Registration is not valid: 5!\n",
                                       source + "Type in Registration is not valid: 9!\n",
                                       source + "PriceRuleType in Registration is not valid: 12!\n"));
}

// ---- A payment ----

TEST_F(WireSale, PaymentPacksItsCardData) {
    // TransactionInfo packs four fields into one text as pairs of key and value, with a semicolon
    // after each pair. Here 123 lands in the card number, 4.5 in the remaining money, T9 in the
    // trade number and 1 in the confirmation flag.
    const auto payment = RoundTrip<CTicket_Payment_STD>(R"(
        <Payment>
          <PaymentMethodID>2</PaymentMethodID>
          <PaymentName>Card</PaymentName>
          <PaymentValue>12.5</PaymentValue>
          <RefundFlag>true</RefundFlag>
          <TenderValue Currency="EUR" ExchangeRate="7.5">1.75</TenderValue>
          <TransactionInfo>Member ID:123;Balance:4.5;TradeNo:T9;Confirm:1;</TransactionInfo>
          <IsReopened>false</IsReopened>
          <IsVoided>true</IsVoided>
        </Payment>)");
    EXPECT_EQ(payment->PaymentID(), 2);
    EXPECT_STREQ(payment->TenderValue()->Currency(), "EUR");
    EXPECT_STREQ(payment->CardNo(), "123");
    EXPECT_EQ(payment->RemainMoney(), 4.5);
    EXPECT_STREQ(payment->TradeNo(), "T9");
    EXPECT_EQ(payment->ManualConfirmFlag(), 1);
    EXPECT_EQ(payment->IsVoided(), true);

    const struct {
        const char* cardNo;
        CNullable<double> balance;
        int confirm;
        std::string info;
    } cases[] = {
        {"123", {}, 1, "<TransactionInfo>Member ID:123;TradeNo:T9;Confirm:1;</TransactionInfo>"},
        {nullptr, 0.25, 2, "<TransactionInfo>Balance:0.25;TradeNo:T9;</TransactionInfo>"},
    };
    // The same payment is changed in turn, and the trade number T9 from the first read is still
    // there in both cases. A null card number or an unset balance leaves out its pair, and Confirm
    // is written for 1 but not for 2.
    for (const auto& [cardNo, balance, confirm, info] : cases) {
        payment->CardNo(cardNo);
        payment->RemainMoney(balance);
        payment->ManualConfirmFlag(confirm);
        EXPECT_THAT(Written(*payment), HasSubstr("</TenderValue>" + info + "<IsReopened>"));
    }
    // The last case left no card number and a confirmation of 2, so with these two cleared no pair
    // remains and the element itself disappears.
    payment->TradeNo(nullptr);
    payment->RemainMoney({});
    EXPECT_THAT(Written(*payment), Not(HasSubstr("TransactionInfo")));
}

TEST_F(WireSale, TransactionInfoReadsKnownKeysOnly) {
    const auto payment = New<CTicket_Payment_STD>();
    payment->RemainMoney(9.0);
    // Reads go into one payment, so what a text does not set keeps its value from the read before.
    // The expectations below depend on this order.
    const auto read = [&](const std::string& info) {
        EXPECT_TRUE(payment->DeSerializeFromString("<Payment><TransactionInfo>" + info +
                                                   "</TransactionInfo></Payment>"));
    };
    // CardNumber is a second key for the card number. Balance:x is no number and leaves 9.0
    // standing, and after Confirm:2 the flag is 0.
    read("CardNumber:5;Balance:x;Confirm:2");
    EXPECT_STREQ(payment->CardNo(), "5");
    EXPECT_EQ(payment->RemainMoney(), 9.0);
    EXPECT_EQ(payment->ManualConfirmFlag(), 0);

    // Keys are matched by exact case, so neither pair is recognised and card number 5 remains.
    read("member id:77;TRADENO:1");
    EXPECT_STREQ(payment->CardNo(), "5");
    EXPECT_EQ(payment->TradeNo(), nullptr);

    // An empty pair and a key without a colon are skipped. For the balance, reading ends at the
    // second colon, so 1.5:2 yields 1.5.
    read("Member ID:77;;TradeNo;Balance:1.5:2;Confirm:1");
    EXPECT_STREQ(payment->CardNo(), "77");
    EXPECT_EQ(payment->TradeNo(), nullptr);
    EXPECT_EQ(payment->RemainMoney(), 1.5);
    EXPECT_EQ(payment->ManualConfirmFlag(), 1);

    // Card and trade numbers may hold colons of their own.
    read("CardNumber:6222:0001;TradeNo:2024:03:05-17");
    EXPECT_STREQ(payment->CardNo(), "6222:0001");
    EXPECT_STREQ(payment->TradeNo(), "2024:03:05-17");
    // The card number is written under Member ID even though CardNumber brought it. Balance 1.5
    // and Confirm 1 were not in the last text and come from the one before.
    EXPECT_THAT(Written(*payment),
                HasSubstr("<TransactionInfo>Member ID:6222:0001;Balance:1.5;TradeNo:2024:03:05-17;Confirm:1;"
                          "</TransactionInfo>"));
}

TEST_F(WireSale, NumberWithSemicolonIsNotPacked) {
    const auto payment = New<CTicket_Payment_STD>();
    payment->PaymentID(1);
    // A semicolon ends a pair, so this number packed as it stands would read back as card number
    // 123 and a confirmation of 1. The whole TransactionInfo is therefore left out, trade number
    // T9 included, while the other fields are still written.
    payment->CardNo("123;Confirm:1");
    payment->TradeNo("T9");
    EXPECT_EQ(Written(*payment, false), Compact(R"(
        <Payment><PaymentMethodID>1</PaymentMethodID><PaymentValue/><RefundFlag/><IsReopened/><IsVoided/></Payment>)"));
    // The error text must not quote the card number.
    EXPECT_THAT(sax.ErrorMsg(), Not(HasSubstr("123")));
    const std::vector<std::string> line = {
        "5 ScaleCorvask.CTicket_Payment_STD: "
        "TransactionInfo in Payment is not valid: a card or trade number holds a semicolon!\n"};
    EXPECT_EQ(TakeLog(), line);

    // A ticket with such a payment writes the rest, and says that it is incomplete.
    const auto ticket = New<CTicket_STD>();
    vq::Append(*ticket->Payment(), vq::Make<CTicket_Payment_STD>(*payment));
    const std::string written = Written(*ticket, false);
    EXPECT_THAT(written, AllOf(HasSubstr("<PaymentMethodID>1</PaymentMethodID>"), HasSubstr("<MemberInfo>"),
                               Not(HasSubstr("TransactionInfo"))));
    EXPECT_EQ(TakeLog(), line);
}

TEST_F(WireSale, ConfirmationIsAFlagOrATime) {
    EXPECT_EQ(Read<CTicket_Payment_STD>("<Payment><PaymentConfirmed>true</PaymentConfirmed></Payment>")
                  ->PaymentConfirmed(),
              true);
    const auto payment = Read<CTicket_Payment_STD>(
        "<Payment><PaymentConfirmed>2024-03-05 08:09:10</PaymentConfirmed></Payment>");
    // A date and time in place of a flag counts as confirmed. The flag is not part of the output,
    // so the payment read back has none, and a text that is neither flag nor time is refused.
    EXPECT_EQ(payment->PaymentConfirmed(), true);
    EXPECT_FALSE(Read<CTicket_Payment_STD>(Written(*payment))->PaymentConfirmed().HasValue());
    Refuse<CTicket_Payment_STD>("<Payment><PaymentConfirmed>soon</PaymentConfirmed></Payment>");
}

// ---- A ticket ----

const char* const kTicket = R"(
    <Ticket>
      <ID>0</ID>
      <ReceiptID>7045</ReceiptID>
      <ReceiptDate>2024-03-05T08:09:10</ReceiptDate>
      <SalesType>Sales</SalesType>
      <State>on-hold</State>
      <VoidDate>2024-03-06T10:11:12</VoidDate>
      <ReopenedReceiptID>7044</ReopenedReceiptID>
      <UserID>3</UserID>
      <CustomerID>4</CustomerID>
      <BarcodeID>5</BarcodeID>
      <DeviceID>7</DeviceID>
      <Weight UnitOfMeasureCode="KGM">2.5</Weight>
      <Amount>20.5</Amount>
      <PriceToPay>19.5</PriceToPay>
      <Change>0.5</Change>
      <Discount BaseValue="5" Type="Percent" DiscountID="6">1</Discount>
      <Training>false</Training>
      <FiscalExported>true</FiscalExported>
      <LocalStoreID>S8</LocalStoreID>
      <BoothNumber>B9</BoothNumber>
      <CWANID>W10</CWANID>
      <Payment>
        <PaymentMethodID>0</PaymentMethodID><PaymentName>Cash</PaymentName><PaymentValue>20</PaymentValue>
        <RefundFlag>false</RefundFlag><IsReopened>false</IsReopened><IsVoided>false</IsVoided>
      </Payment>
      <Registration>
        <Type>NO_VOID</Type><PLU UnitOfMeasureCode="KGM">1001</PLU><DepartmentID>2</DepartmentID>
        <TradeDate>2024-03-05T08:09:00</TradeDate><GroupID/><Count>1</Count>
        <WeightOriginType>FromWeighingInterface</WeightOriginType><PriceOriginType>FromItem</PriceOriginType>
        <PriceToPay>19.5</PriceToPay><EffectivePrice>19.5</EffectivePrice><Amount>19.5</Amount><RoundAmount/>
        <Discount Type="PercentTotal"/><OriginalCount/><MarkUp Type="PercentTotal"/>
        <PriceRuleType>None</PriceRuleType>
      </Registration>
      <VAT VATID="1" VATValue="7" VATTurnover="18.2">1.3</VAT>
      <MemberInfo>
        <MemberID>M11</MemberID><MemberName>Ann</MemberName><Membership>Gold</Membership>
        <BonusRate>1.5</BonusRate><Balance>40</Balance>
      </MemberInfo>
    </Ticket>)";

TEST_F(WireSale, TicketTravelsAndIsClosed) {
    const auto ticket = RoundTrip<CTicket_STD>(kTicket);
    EXPECT_EQ(ticket->SalesType(), ETicketType::Sales);
    EXPECT_EQ(ticket->State(), ETicketStateType::OnHold);
    // The element DeviceID fills ScaleID and leaves the native DeviceID null. In the same way
    // BoothNumber ends up in StringBak1.
    EXPECT_STREQ(ticket->ScaleID(), "7");
    EXPECT_EQ(ticket->DeviceID(), nullptr);
    EXPECT_EQ(ticket->Weight()->Value(), 2.5);
    EXPECT_EQ(ticket->Amount(), 20.5);
    EXPECT_EQ(ticket->DiscountType(), EDiscountType::Percentage);
    EXPECT_EQ(ticket->DiscountPercentage(), 5.0);
    EXPECT_EQ(ticket->DiscountAmount(), 1.0);
    EXPECT_FALSE(ticket->DiscountAbsolute().HasValue());
    EXPECT_STREQ(ticket->StringBak1(), "B9");
    EXPECT_STREQ(ticket->MemberShip(), "Gold");
    EXPECT_EQ(ticket->Balance(), 40.0);
    EXPECT_EQ(ticket->VAT()->at(0)->VATTurnover(), 18.2);

    // The receipt 7045 begins with the scale's 7, and 045 without it gives 45. The line gets
    // sub-number 1, the payment 2 and the ticket 3.
    EXPECT_EQ(ticket->TicketNo(), 45);
    EXPECT_EQ(ticket->SubNo(), 3);
    EXPECT_EQ(ticket->SellType(), 0);
    // Method 0 is summed as cash, so its 20 is here and the other sum is zero.
    EXPECT_EQ(ticket->CashSum(), 20.0);
    EXPECT_EQ(ticket->NoCashSum(), 0.0);
    // The parts are kind, CWANID, store, scale, date, time, ticket number, sub-number and sequence
    // number. Numbers are padded with zeros, the kind and the sequence number to four digits, the
    // ticket number and sub-number to six.
    EXPECT_STREQ(ticket->FlowNo(), "0001-W10-S8-7-20240305-080910-000045-000003-0000");

    const CVQObjectTicketPayment& payment = *ticket->Payment()->at(0);
    EXPECT_EQ(payment.TicketNo(), 45);
    EXPECT_EQ(payment.SubNo(), 2);
    EXPECT_EQ(payment.SeqNo(), 1);
    EXPECT_EQ(payment.UserID(), 3);
    EXPECT_EQ(payment.TradeTime().GetValueOrDefault(), At(2024, 3, 5, 8, 9, 10));
    // Kind 6 marks a payment, and its sequence number is 1 where the ticket has 0. The payment has
    // no time of its own in the text, so it takes the receipt's.
    EXPECT_STREQ(payment.FlowNo(), "0006-W10-S8-7-20240305-080910-000045-000002-0001");

    const CVQObjectTicketRegistration& line = *ticket->Registration()->at(0);
    EXPECT_EQ(line.TicketNo(), 45);
    EXPECT_EQ(line.SubNo(), 1);
    EXPECT_EQ(line.SalesType(), ETicketType::Sales);
    EXPECT_EQ(line.SellType(), 0);
    EXPECT_STREQ(line.ScaleID(), "7");
    EXPECT_STREQ(line.CWANID(), "W10");
    EXPECT_STREQ(line.LocalStoreID(), "S8");
    EXPECT_STREQ(line.BoothNumber(), "B9");
    EXPECT_EQ(line.UserID(), 3);
    EXPECT_EQ(line.PrintTime().GetValueOrDefault(), At(2024, 3, 5, 8, 9, 10));
    // The line's flow number uses its own TradeDate, 08:09:00, although its print time is the
    // receipt's 08:09:10.
    EXPECT_STREQ(line.FlowNo(), "0000-W10-S8-7-20240305-080900-000045-000001-0000");
}

TEST_F(WireSale, NativeTicketGoesOutInWireForm) {
    const auto native = vq::Make<CVQObjectTicket>();
    CVQObjectTicketRegistration& line =
        vq::Append(*native->Registration(), vq::Make<CVQObjectTicketRegistration>());
    line.VoidType(EVoidType::Subtotal);
    line.Count(2.0);
    const auto price = vq::Make<CVQObjectRegistrationPrice>();
    price->BasePrice(3.5);
    line.BasePrice(price.get());
    vq::Append(*line.DateOffsets(), vq::Make<CVQObjectRegistrationDateOffset>()).Value("2");
    CVQObjectTicketPayment& payment = vq::Append(*native->Payment(), vq::Make<CVQObjectTicketPayment>());
    payment.PaymentID(1);
    payment.CardNo("42");

    // The native line and payment have to come out in wire form too, with the card number packed
    // and the price's value filled in. Payments stand before lines in the output, although the
    // line was appended first here.
    const auto ticket = New<CTicket_STD>(*native);
    EXPECT_EQ(ticket->DataType(), EDataType::Ticket);
    const std::string written = Written(*ticket);
    EXPECT_THAT(written, HasSubstr(Compact(R"(
        <Payment>
          <PaymentMethodID>1</PaymentMethodID><PaymentValue/><RefundFlag/>
          <TransactionInfo>Member ID:42;</TransactionInfo><IsReopened/><IsVoided/>
        </Payment>
        <Registration>
          <Type>Subtotal</Type><DepartmentID/><TradeDate/><GroupID/><Count>2</Count>
          <BasePrice BasePrice="3.5">3.5</BasePrice>)")));
    EXPECT_THAT(written, HasSubstr("<OriginalCount/><DateOffset>2</DateOffset><MarkUp/>"));
    // Written as part of the ticket, the line's own price stays as it was.
    EXPECT_FALSE(ticket->Registration()->at(0)->BasePrice()->Value().HasValue());
}

TEST_F(WireSale, ReceiptNumberFollowsTheScaleIdentifier) {
    const struct {
        const char* receipt;
        bool training;
        const char* scale;
        int number;
    } cases[] = {
        {"745", false, "7", 45}, {"1745", true, "7", 45}, {"91", true, "7", 91},
        {"745", false, "", 745}, {"7A5", false, "7", 0},  {"", false, "7", 0},
    };
    // The scale identifier is taken off the front of the receipt, for a training ticket together
    // with a leading 1: 745 and 1745 both give 45. Without that prefix the whole text counts, as
    // for 91 or with an empty scale. What is left has to be a number, so A5 from 7A5 gives 0, as
    // does an empty receipt.
    for (const auto& [receipt, training, scale, number] : cases) {
        const auto ticket = Read<CTicket_STD>(std::string("<Ticket><ReceiptID>") + receipt +
                                              "</ReceiptID><DeviceID>" + scale + "</DeviceID><Training>" +
                                              (training ? "true" : "false") + "</Training></Ticket>");
        EXPECT_EQ(ticket->TicketNo(), number) << receipt;
    }
}

TEST_F(WireSale, RefundIsNumberedLineByLine) {
    const auto ticket = Read<CTicket_STD>(R"(
        <Ticket>
          <ReceiptID>S745</ReceiptID><ReceiptDate>2024-03-05T08:09:10</ReceiptDate><SalesType>Refund</SalesType>
          <DeviceID>S7</DeviceID><CWANID>W1</CWANID>
          <Payment><PaymentMethodID>0</PaymentMethodID><PaymentValue>10</PaymentValue></Payment>
          <Payment><PaymentMethodID>-1</PaymentMethodID><PaymentValue>5</PaymentValue></Payment>
          <Payment><PaymentMethodID>3</PaymentMethodID><PaymentValue>7.5</PaymentValue></Payment>
          <Payment><PaymentMethodID>-2</PaymentMethodID><PaymentValue>1</PaymentValue></Payment>
          <Registration><Type>NO_VOID</Type></Registration>
          <Registration><Type>Subtotal</Type></Registration>
          <Registration><Type>VOID</Type></Registration>
        </Ticket>)");
    // The ticket's sub-number 6 follows the highest one among the payments, 5. Its own sell type
    // is 0, although the lines of this refund get 1 and 2.
    EXPECT_EQ(ticket->SubNo(), 6);
    EXPECT_EQ(ticket->SellType(), 0);
    // Method 0 goes to cash and method 3 to the other sum. The payment with -1 is removed from the
    // ticket, and the 1 paid with -2 is in neither sum.
    EXPECT_EQ(ticket->CashSum(), 10.0);
    EXPECT_EQ(ticket->NoCashSum(), 7.5);
    EXPECT_STREQ(ticket->FlowNo(), "0001-W1-0-S7-20240305-080910-000045-000006-0000");

    // Three payments remain of four. The sequence number runs through without a gap, but the
    // sub-number does not rise in step with it: the first two share 4 and the one with -2 has 5.
    const struct { int method, subNo, seqNo; } payments[] = {{0, 4, 1}, {3, 4, 2}, {-2, 5, 3}};
    ASSERT_EQ(ticket->Payment()->size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        const CVQObjectTicketPayment& payment = *ticket->Payment()->at(i);
        EXPECT_EQ(payment.PaymentID(), payments[i].method);
        EXPECT_EQ(payment.SubNo(), payments[i].subNo);
        EXPECT_EQ(payment.SeqNo(), payments[i].seqNo);
    }
    EXPECT_STREQ(ticket->Payment()->at(2)->FlowNo(), "0006-W1-0-S7-20240305-080910-000045-000005-0003");

    const struct {
        int subNo, sellType;
        const char* flowNo;
    } lines[] = {
        {1, 2, "0000-W1-0-S7-00000000-000000-000045-000001-0000"},
        {0, 2, "0001-W1-0-S7-00000000-000000-000045-000000-0000"},
        {2, 1, "0000-W1-0-S7-00000000-000000-000045-000002-0000"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const CVQObjectTicketRegistration& line = *ticket->Registration()->at(i);
        EXPECT_EQ(line.SubNo(), lines[i].subNo);
        EXPECT_EQ(line.SellType(), lines[i].sellType);
        EXPECT_EQ(line.SalesType(), ETicketType::Refund);
        EXPECT_STREQ(line.FlowNo(), lines[i].flowNo);
    }
}

TEST_F(WireSale, ClosingEdges) {
    // Without payments the sums are there, and zero.
    auto ticket = Read<CTicket_STD>("<Ticket><Registration/><Registration/></Ticket>");
    EXPECT_EQ(ticket->CashSum(), 0.0);
    EXPECT_EQ(ticket->NoCashSum(), 0.0);
    EXPECT_EQ(ticket->SubNo(), 3);
    EXPECT_EQ(ticket->Registration()->at(1)->SubNo(), 2);

    // An invalid operation keeps the ticket's own flow number and sell type.
    ticket = New<CTicket_STD>();
    // These values are set before the read, so their survival shows that closing did not touch
    // them. AbnormalLog is the wire text for InvalidOperation.
    ticket->FlowNo("F1");
    ticket->SellType(4);
    ASSERT_TRUE(ticket->DeSerializeFromString(
        "<Ticket><SalesType>AbnormalLog</SalesType><DeviceID>7</DeviceID><Registration/></Ticket>"));
    EXPECT_EQ(ticket->SalesType(), ETicketType::InvalidOperation);
    EXPECT_STREQ(ticket->FlowNo(), "F1");
    EXPECT_EQ(ticket->SellType(), 4);
    const CVQObjectTicketRegistration& line = *ticket->Registration()->at(0);
    // The line is still closed: 9 becomes both its sell type and the kind in its flow number. The
    // missing CWANID leaves an empty part, while the missing store reads 0.
    EXPECT_EQ(line.SellType(), 9);
    EXPECT_EQ(line.SalesType(), ETicketType::InvalidOperation);
    EXPECT_STREQ(line.FlowNo(), "0009--0-7-00000000-000000-000000-000001-0000");

    // An empty store is "0" for payments and lines, and stays empty for the ticket.
    ticket = New<CTicket_STD>();
    // The empty store has to be set by hand, as the text below has no LocalStoreID. A store that
    // was not set at all gives 0 for the ticket too, as RefundIsNumberedLineByLine shows.
    ticket->LocalStoreID("");
    ASSERT_TRUE(ticket->DeSerializeFromString(
        "<Ticket><CWANID>W1</CWANID><DeviceID>S7</DeviceID><Payment/><Registration/></Ticket>"));
    EXPECT_STREQ(ticket->FlowNo(), "0001-W1--S7-00000000-000000-000000-000003-0000");
    EXPECT_STREQ(ticket->Payment()->at(0)->FlowNo(), "0006-W1-0-S7-00000000-000000-000000-000002-0001");
    EXPECT_STREQ(ticket->Registration()->at(0)->FlowNo(), "0000-W1-0-S7-00000000-000000-000000-000001-0000");

    // Cash movements keep their own kind.
    ticket = Read<CTicket_STD>("<Ticket><SalesType>SumOut</SalesType><Amount>3</Amount></Ticket>");
    // SumOut gives kind 4 in place of the 1 that a sale has. A missing scale reads 0, like a
    // missing store.
    EXPECT_STREQ(ticket->FlowNo(), "0004--0-0-00000000-000000-000000-000001-0000");
    ticket = Read<CTicket_STD>("<Ticket><PriceToPay>2.5</PriceToPay></Ticket>");
    // With no Amount in the text, the ticket takes PriceToPay for it.
    EXPECT_EQ(ticket->Amount(), 2.5);
}

TEST_F(WireSale, FlowNumberIsNeverCut) {
    // A long identifier has to pass through whole; cutting the result at a fixed length would lose
    // the date and the numbers at its end.
    const std::string cwan(120, 'C');
    const auto ticket =
        Read<CTicket_STD>("<Ticket><CWANID>" + cwan + "</CWANID><DeviceID>7</DeviceID></Ticket>");
    EXPECT_EQ(ticket->FlowNo(), "0001-" + cwan + "-0-7-00000000-000000-000000-000001-0000");

    // A null CWANID gives an empty part, a null store or scale gives 0, and an unset time gives
    // zeros.
    EXPECT_EQ(FormatTicketFlowNo(6, nullptr, nullptr, nullptr, {}, 1, 2, 3),
              "0006--0-0-00000000-000000-000001-000002-0003");
    // An empty store stays empty here. Padding is a minimum width and the sign counts towards it:
    // -5 becomes -00005, while 1234567 and 12345 go beyond their widths and keep their digits.
    EXPECT_EQ(FormatTicketFlowNo(12, "W", "", "S", At(2024, 12, 31, 23, 59, 58), -5, 1234567, 12345),
              "0012-W--S-20241231-235958--00005-1234567-12345");
}

TEST_F(WireSale, FlowNumberPadsSignedNumbersAsPrintfDoes) {
    // Year 99 is padded to 0099 and -7 to -007. INT_MIN and -1234 are already wider than their
    // parts and stay whole. The runs of hyphens are separators around three empty texts and in
    // front of minus signs.
    EXPECT_EQ(FormatTicketFlowNo(-7, "", "", "", At(99, 1, 2, 3, 4, 5), INT_MIN, 0, -1234),
              "-007----00990102-030405--2147483648-000000--1234");
}

TEST_F(WireSale, TicketDiscountAndMember) {
    auto ticket =
        Read<CTicket_STD>(R"(<Ticket><Discount Type="Absolute" BaseValue="2.5">3.0</Discount></Ticket>)");
    // For an absolute discount the text counts, 3.0 here, and is then written as BaseValue too, in
    // place of 2.5. For a percentage BaseValue is the rate and the text the amount.
    EXPECT_EQ(ticket->DiscountType(), EDiscountType::Absolute);
    EXPECT_EQ(ticket->DiscountAbsolute(), 3.0);
    EXPECT_FALSE(ticket->DiscountPercentage().HasValue());
    EXPECT_THAT(Written(*ticket), HasSubstr(R"(<Discount BaseValue="3" Type="Absolute">3</Discount>)"));

    ticket = Read<CTicket_STD>(R"(<Ticket><Discount Type="percent" BaseValue="2.5">3.0</Discount></Ticket>)");
    EXPECT_EQ(ticket->DiscountPercentage(), 2.5);
    EXPECT_EQ(ticket->DiscountAmount(), 3.0);
    EXPECT_FALSE(ticket->DiscountAbsolute().HasValue());

    // With no Type given, the value element that arrives sets the discount type.
    ticket = Read<CTicket_STD>("<Ticket><DiscountAbsolute>2</DiscountAbsolute></Ticket>");
    EXPECT_EQ(ticket->DiscountType(), EDiscountType::Absolute);
    ticket = Read<CTicket_STD>("<Ticket><DiscountPercentage>4</DiscountPercentage></Ticket>");
    EXPECT_EQ(ticket->DiscountType(), EDiscountType::Percentage);

    // Member data is also accepted as attributes of MemberInfo, not just as child elements as in
    // kTicket.
    ticket =
        Read<CTicket_STD>(R"(<Ticket><MemberInfo MemberID="M1" Membership="Silver" Balance="3"/></Ticket>)");
    EXPECT_STREQ(ticket->MemberID(), "M1");
    EXPECT_STREQ(ticket->MemberShip(), "Silver");
    EXPECT_EQ(ticket->Balance(), 3.0);
}

TEST_F(WireSale, EmptyTicketStillHasItsFrame) {
    const auto ticket = New<CTicket_STD>();
    ticket->StringBak1("B1");
    // Unset dates, enumerations and amounts are written as empty elements, while ReceiptID,
    // DeviceID, CWANID and Weight are left out. The ID is written as 0, and MemberInfo stands even
    // without a member.
    EXPECT_EQ(Written(*ticket), Compact(R"(
        <Ticket>
          <ID>0</ID><ReceiptDate/><SalesType/><State/><VoidDate/><UserID/><CustomerID/><BarcodeID/>
          <Amount/><PriceToPay/><Change/><Discount/><Training/><FiscalExported/><LocalStoreID/>
          <BoothNumber>B1</BoothNumber><MemberInfo><BonusRate/><Balance/></MemberInfo>
        </Ticket>)"));
}

TEST_F(WireSale, TicketEnumerationsOutsideTheirTables) {
    const auto ticket =
        Read<CTicket_STD>("<Ticket><SalesType>Lunch</SalesType><State>gone</State>"
                          "<DiscountAbsolute>2</DiscountAbsolute><Discount Type='Coupon'/></Ticket>");
    EXPECT_FALSE(ticket->SalesType().HasValue());
    EXPECT_FALSE(ticket->State().HasValue());
    // DiscountAbsolute comes first and by itself makes the type absolute; the unknown Coupon after
    // it clears the type again.
    EXPECT_FALSE(ticket->DiscountType().HasValue());
    EXPECT_EQ(ticket->ErrorMsg(), std::string());
    const std::string source = "4 ScaleCorvask.CTicket_STD: ";
    EXPECT_THAT(TakeLog(), ElementsAre(source + "Type in Ticket can not be realized: Lunch\n",
                                       source + "State in Ticket can not be realized: gone\n",
                                       source + "Type in Ticket can not be realized: Coupon\n"));

    ticket->SalesType(static_cast<ETicketType>(77));
    ticket->State(static_cast<ETicketStateType>(9));
    ticket->DiscountType(static_cast<EDiscountType>(5));
    // Sales type and state without a text keep an empty element, unlike the void type of a line,
    // which is dropped. Discount stands without attributes.
    EXPECT_THAT(Written(*ticket),
                HasSubstr("<SalesType/><State/><VoidDate/><UserID/><CustomerID/><BarcodeID/><Amount/>"
                          "<PriceToPay/><Change/><Discount/>"));
    EXPECT_THAT(TakeLog(), ElementsAre(source + "Type in Ticket is not valid: 77!\n",
                                       source + "State in Ticket is not valid: 9!\n",
                                       source + "Type in Ticket is not valid: 5!\n"));

    char* text = nullptr;
    EXPECT_TRUE(TicketStateTypeToStdString(ETicketStateType::OnHold, text));
    EXPECT_STREQ(text, "on-hold");
    // On failure the text pointer is set to null, so the earlier on-hold does not remain in it.
    EXPECT_FALSE(TicketStateTypeToStdString(static_cast<ETicketStateType>(6), text));
    EXPECT_EQ(text, nullptr);
    CNullable<ETicketStateType> state;
    EXPECT_TRUE(ParseStdTicketStateType("OPEN", state));
    EXPECT_EQ(state, ETicketStateType::Open);
    // The two conversions are not interchangeable: OPEN is accepted by the one above, whereas this
    // one rejects open. Starting from Closed shows that the final VoidReopen was written by the
    // call.
    ETicketStateType plain = ETicketStateType::Closed;
    EXPECT_FALSE(StdStringToTicketStateType("open", plain));
    EXPECT_TRUE(StdStringToTicketStateType("voidreopen", plain));
    EXPECT_EQ(plain, ETicketStateType::VoidReopen);
}

} // namespace
