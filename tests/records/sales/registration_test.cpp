#include <tests/records/sales/sales_documents.h>
#include <tests/support/documents.h>

#include <vqrecords/records/sales/registration.h>

#include <functional>

namespace {

using RegistrationTest = DocumentTest;
using Line = CVQObjectTicketRegistration;

TEST_F(RegistrationTest, WholeLineSurvivesReadCopyAndWrite) {
    const auto line = RoundTrip<Line>(kFullRegistration);

    EXPECT_STREQ(line->FlowNo(), "F1");
    EXPECT_STREQ(line->IPPoint(), "10.0.0.2");
    EXPECT_STREQ(line->DeviceID(), "D3");
    EXPECT_STREQ(line->ScaleType(), "SM-4");
    EXPECT_STREQ(line->ScaleID(), "S5");
    EXPECT_STREQ(line->LocalStoreID(), "L6");
    EXPECT_STREQ(line->CWANID(), "W7");
    EXPECT_EQ(line->TicketNo(), 8);
    EXPECT_EQ(line->SubNo(), 9);
    EXPECT_EQ(line->SellType(), 10);
    EXPECT_EQ(line->UserID(), 11);
    EXPECT_EQ(line->SalesType(), ETicketType::Prepack);
    EXPECT_EQ(line->DepartmentID(), 13);
    EXPECT_STREQ(line->AlternativeItemID(), "A14");
    EXPECT_STREQ(line->Description(), "Apples");
    EXPECT_EQ(At(2024, 3, 5, 8, 9, 10), line->TradeDate());
    EXPECT_EQ(line->GroupID(), 15);
    EXPECT_EQ(line->Count(), 16.5);
    EXPECT_STREQ(line->ExtraText(), "Fresh");
    EXPECT_EQ(line->PaperType(), 17);
    EXPECT_EQ(line->VoidType(), EVoidType::Void);
    EXPECT_EQ(line->WeightOriginType(), EWeightOriginType::ManualInput);
    EXPECT_EQ(line->PriceOriginType(), EPriceOriginType::FreeBasePrice);
    EXPECT_EQ(line->PriceToPay(), 18.5);
    EXPECT_EQ(line->EffectivePrice(), 19.5);
    EXPECT_EQ(line->Amount(), 20.5);
    EXPECT_EQ(line->RoundAmount(), 0.05);
    EXPECT_EQ(line->DiscountAmount(), 21.5);
    EXPECT_EQ(line->DiscountID(), 22);
    EXPECT_EQ(line->DiscountPercentage(), 23.5);
    EXPECT_EQ(line->DiscountAbsolute(), 24.5);
    EXPECT_EQ(line->DiscountType(), ETicketDiscountType::AbsoluteTotal);
    EXPECT_EQ(line->PromotionID(), 27);
    EXPECT_EQ(line->PromotionType(), ETargetPromotionType::BuyXGetY);
    EXPECT_EQ(line->OriginalCount(), 28.5);
    EXPECT_STREQ(line->TraceCode(), "T29");
    EXPECT_STREQ(line->BoothNumber(), "B30");
    EXPECT_EQ(At(2024, 3, 5, 8, 10), line->PrintTime());
    EXPECT_EQ(At(2024, 3, 1, 0, 0, 1), line->DateBak1());
    EXPECT_EQ(At(2024, 3, 2, 0, 0, 2), line->DateBak2());
    EXPECT_EQ(At(2024, 3, 3, 0, 0, 3), line->DateBak3());
    EXPECT_EQ(line->NumberBak1(), 31.5);
    EXPECT_EQ(line->NumberBak2(), 32.5);
    EXPECT_EQ(line->NumberBak3(), 33.5);
    EXPECT_STREQ(line->StringBak1(), "X1");
    EXPECT_STREQ(line->StringBak2(), "X2");
    EXPECT_STREQ(line->StringBak3(), "X3");
    EXPECT_EQ(line->MarkUpAmount(), 34.5);
    EXPECT_EQ(line->MarkUpID(), 35);
    EXPECT_EQ(line->MarkUpPercentage(), 36.5);
    EXPECT_EQ(line->MarkUpAbsolute(), 37.5);
    EXPECT_EQ(line->MarkUpType(), ETicketMarkUpType::PercentTotal);
    EXPECT_STREQ(line->OutTraceCode(), "O38");
    EXPECT_EQ(line->StoreType(), 39);
    EXPECT_EQ(line->GrossWeight(), 1.3);
    EXPECT_STREQ(line->SubShopNo(), "N40");
    EXPECT_EQ(line->PriceRuleType(), EPriceRuleType::StaggerPrice);

    EXPECT_EQ(line->PLU()->Value(), 12);
    EXPECT_EQ(line->PLU()->UnitOfMeasureCode(), EUnitOfMeasure::GRM);
    EXPECT_STREQ(line->PLU()->UnitDes(), "g");
    EXPECT_EQ(line->Weight()->Value(), 1.25);
    EXPECT_EQ(line->Weight()->UnitOfMeasureCode(), EUnitOfMeasure::KGM);
    EXPECT_STREQ(line->Weight()->UnitDes(), "kg");
    const CVQObjectRegistrationPrice& price = *line->BasePrice();
    EXPECT_EQ(price.UnitPrice(), 2.5);
    EXPECT_EQ(price.BasePrice(), 3.5);
    EXPECT_EQ(price.Value(), 4.5);
    EXPECT_STREQ(price.ValueTypeName(), "Net");
    EXPECT_EQ(price.UnitOfMeasureCode(), EUnitOfMeasure::LBR);
    EXPECT_STREQ(price.UnitDes(), "lb");
    EXPECT_EQ(price.PriceOverWriteFlag(), true);
    EXPECT_EQ(price.DiscountFlag(), false);
    EXPECT_EQ(price.MarkUpFlag(), true);
    EXPECT_EQ(line->TareWeight()->Type(), ETicketTareType::ManualTare);
    EXPECT_EQ(line->TareWeight()->UnitOfMeasureCode(), EUnitOfMeasureTare::GRM);
    EXPECT_EQ(line->TareWeight()->Value(), 0.02);
    EXPECT_EQ(line->OriginalWeight()->UnitOfMeasureCode(), EUnitOfMeasure::Grams500);
    EXPECT_EQ(line->OriginalWeight()->Value(), 1.5);
    EXPECT_STREQ(line->OriginalWeight()->UnitDes(), "half");
    EXPECT_EQ(line->LabelFormatIDs()->at(0)->Index(), 1);
    EXPECT_EQ(line->LabelFormatIDs()->at(0)->LabelFormatID(), 25);
    EXPECT_EQ(line->LabelFormatIDs()->at(1)->Index(), 2);
    EXPECT_EQ(line->LabelFormatIDs()->at(1)->LabelFormatID(), 26);
    const CVQObjectRegistrationDateOffset& first = *line->DateOffsets()->at(0);
    EXPECT_STREQ(first.Value(), "36");
    EXPECT_EQ(first.Type(), EPluDateType::BestBefore);
    EXPECT_EQ(first.UnitOfOffset(), EUnitOfPluDateOffset::Hour);
    EXPECT_EQ(first.PrintEnabled(), true);
    const CVQObjectRegistrationDateOffset& offset = *line->DateOffsets()->at(1);
    EXPECT_STREQ(offset.Value(), "2024-03-05");
    EXPECT_EQ(offset.Type(), EPluDateType::PackedDate);
    EXPECT_EQ(offset.UnitOfOffset(), EUnitOfPluDateOffset::Date);
    EXPECT_EQ(offset.PrintEnabled(), false);
    EXPECT_EQ(line->VAT()->at(0)->VATID(), 3);
    EXPECT_EQ(line->VAT()->at(0)->Percent(), 7.5);
    EXPECT_EQ(line->VAT()->at(0)->Value(), 0.15);
    EXPECT_EQ(line->VAT()->at(1)->VATID(), 4);
    EXPECT_EQ(line->VAT()->at(1)->Percent(), 19);
    EXPECT_EQ(line->VAT()->at(1)->Value(), 0.5);
}

TEST_F(RegistrationTest, AnEmptyLineHandsOverItsValuesButNoTextOrPart) {
    EXPECT_EQ(Written(*New<Line>()), Compact(R"(<Registration>
        <ScaleID/><TicketNo/><SubNo/><SellType/><UserID/><SalesType/><DepartmentID/><TradeDate/><GroupID/>
        <Count/><PaperType/><VoidType/><WeightOriginType/><PriceOriginType/><PriceToPay/><EffectivePrice/>
        <Amount/><RoundAmount/><DiscountAmount/><DiscountID/><DiscountPercentage/><DiscountAbsolute/>
        <DiscountType/><PromotionID/><PromotionType/><OriginalCount/><PrintTime/><DateBak1/><DateBak2/>
        <DateBak3/><NumberBak1/><NumberBak2/><NumberBak3/><MarkUpAmount/><MarkUpID/><MarkUpPercentage/>
        <MarkUpAbsolute/><MarkUpType/><StoreType/><GrossWeight/><PriceRuleType/></Registration>)"));
}

TEST_F(RegistrationTest, TextsThatReadOtherwiseThanTheyAreWritten) {
    const struct {
        const char* element;
        const char* read;
        const char* written;
    } cases[] = {
        {"VoidType", "No_Void", "NO_VOID"},
        {"VoidType", "void", "VOID"},
        {"VoidType", "SUBTOTAL", "Subtotal"},
        {"PriceOriginType", "ItemData", "FromItem"},
        {"PriceOriginType", "fromitem", "FromItem"},
        {"PriceOriginType", "manualinput", "ManualInput"},
        {"WeightOriginType", "fixedweight", "FixedWeight"},
        {"WeightOriginType", "FROMWEIGHINGINTERFACE", "FromWeighingInterface"},
        {"PriceRuleType", "none", "None"},
        {"PriceRuleType", "overwriteunitprice", "OverwriteUnitPrice"},
        {"PriceRuleType", "overwritetotalprice", "OverwriteTotalPrice"},
        {"PriceRuleType", "DISCOUNT", "Discount"},
        {"PriceRuleType", "markup", "Markup"},
        {"PriceRuleType", "promotion", "Promotion"},
        {"PriceRuleType", "scannedprice", "ScannedPrice"},
        {"DiscountType", "absolute", "Absolute"},
        {"DiscountType", "PERCENTAGE", "Percentage"},
        {"MarkUpType", "absolutetotal", "AbsoluteTotal"},
        {"SalesType", "abnormallog", "InvalidOperation"},
    };
    for (const auto& c : cases) {
        const std::string element = c.element;
        const auto line =
            Read<Line>("<Registration><" + element + ">" + c.read + "</" + element + "></Registration>");
        EXPECT_THAT(Written(*line), HasSubstr("<" + element + ">" + c.written + "</" + element + ">"))
            << c.read;
    }
}

TEST_F(RegistrationTest, AnEnumerationTextOutsideItsTableIsLoggedAndTheRestIsRead) {
    for (const std::string field : {"SalesType", "VoidType", "WeightOriginType", "PriceOriginType",
                                    "PromotionType", "DiscountType", "MarkUpType", "PriceRuleType"}) {
        const auto line =
            Read<Line>("<Registration><" + field + ">Odd</" + field + "><GroupID>4</GroupID></Registration>");
        EXPECT_EQ(line->GroupID(), 4);
        EXPECT_THAT(Written(*line), HasSubstr("<" + field + "/>"));
        EXPECT_EQ(line->ErrorMsg(), field + " in Registration can not be gained, content = Odd");
        EXPECT_THAT(TakeLog(), ElementsAre("4 Tavrin.CVQObjectTicketRegistration: " + field +
                                           " in Registration can not be realized: Odd\n"));
    }

    const auto line = New<Line>();
    line->MarkUpType(ETicketMarkUpType::Absolute);
    ASSERT_TRUE(line->DeSerializeFromString("<Registration><MarkUpType/></Registration>"));
    EXPECT_EQ(line->MarkUpType(), ETicketMarkUpType::Absolute);
}

TEST_F(RegistrationTest, AValueWithoutATextIsLeftOut) {
    const struct {
        const char* field;
        std::function<void(Line&)> set;
    } cases[] = {
        {"SalesType", [](Line& l) { l.SalesType(static_cast<ETicketType>(9999)); }},
        {"VoidType", [](Line& l) { l.VoidType(static_cast<EVoidType>(9999)); }},
        {"WeightOriginType", [](Line& l) { l.WeightOriginType(static_cast<EWeightOriginType>(9999)); }},
        {"DiscountType", [](Line& l) { l.DiscountType(static_cast<ETicketDiscountType>(9999)); }},
        {"PromotionType", [](Line& l) { l.PromotionType(static_cast<ETargetPromotionType>(9999)); }},
        {"MarkUpType", [](Line& l) { l.MarkUpType(static_cast<ETicketMarkUpType>(9999)); }},
        {"PriceRuleType", [](Line& l) { l.PriceRuleType(static_cast<EPriceRuleType>(9999)); }},
    };
    for (const auto& c : cases) {
        const auto line = New<Line>();
        c.set(*line);
        const std::string written = Written(*line);
        EXPECT_THAT(written, Not(HasSubstr(std::string("<") + c.field)));
        EXPECT_THAT(written, HasSubstr("<GrossWeight/>")) << "the line is written to its end";
        EXPECT_EQ(line->ErrorMsg(), std::string(c.field) + " in Registration is not valid");
        EXPECT_THAT(TakeLog(), ElementsAre("4 Tavrin.CVQObjectTicketRegistration: " + std::string(c.field) +
                                           " in Registration is not valid: 9999!\n"));
    }
}

TEST_F(RegistrationTest, APriceOriginWithoutATextStopsTheLine) {
    const auto line = New<Line>();
    line->PriceOriginType(static_cast<EPriceOriginType>(3));
    line->PriceToPay(2.5);
    EXPECT_EQ(Written(*line, false), Compact(R"(<Registration>
        <ScaleID/><TicketNo/><SubNo/><SellType/><UserID/><SalesType/><DepartmentID/><TradeDate/><GroupID/>
        <Count/><PaperType/><VoidType/><WeightOriginType/></Registration>)"));
    EXPECT_EQ(line->ErrorMsg(), std::string("PriceOriginType in Registration is not valid"));
    EXPECT_THAT(TakeLog(), ElementsAre("5 Tavrin.CVQObjectTicketRegistration: PriceOriginType in "
                                       "Registration is not valid: 3!\n"));
}

TEST_F(RegistrationTest, ReadingAgainReplacesTheListsAndKeepsWhatTheDocumentLeavesOut) {
    const auto line = Read<Line>(kFullRegistration);
    ASSERT_TRUE(line->DeSerializeFromString(R"(<Registration>
        <PLU>1</PLU><PLU>2</PLU><Weight>3</Weight><TareWeight>4</TareWeight><TareWeight>5</TareWeight>
        <VAT>6</VAT><VAT>7</VAT><ValueTypeName>Brutto</ValueTypeName><SyncFlag>x</SyncFlag>
        </Registration>)"));

    EXPECT_EQ(line->PLU()->Value(), 2);
    EXPECT_FALSE(line->PLU()->UnitOfMeasureCode().HasValue());
    EXPECT_EQ(line->Weight()->Value(), 3);
    EXPECT_EQ(line->TareWeight()->Value(), 5);
    EXPECT_EQ(line->BasePrice()->Value(), 4.5);
    EXPECT_THAT(*line->LabelFormatIDs(), IsEmpty());
    EXPECT_THAT(*line->DateOffsets(), IsEmpty());
    ASSERT_EQ(line->VAT()->size(), 2u);
    EXPECT_EQ(line->VAT()->at(1)->Value(), 7);
    EXPECT_EQ(line->SubShopNo(), std::string("N40"));
    EXPECT_EQ(line->SyncFlag(), nullptr);

    // The value type's name is taken but never written; the sync flag is only copied.
    EXPECT_STREQ(line->ValueTypeName(), "Brutto");
    line->SyncFlag("synced");
    const auto copy = New<Line>(*line);
    EXPECT_STREQ(copy->ValueTypeName(), "Brutto");
    EXPECT_STREQ(copy->SyncFlag(), "synced");
    const std::string written = Written(*copy);
    EXPECT_THAT(written, Not(HasSubstr("Brutto")));
    EXPECT_THAT(written, Not(HasSubstr("synced")));
}

TEST_F(RegistrationTest, AnEmptyStoreIsZeroToHostsButWrittenAsItIs) {
    const auto line = New<Line>();
    line->LocalStoreID("");
    EXPECT_STREQ(line->LocalStoreID(), "0");
    EXPECT_THAT(Written(*line), HasSubstr("<ScaleID/><LocalStoreID/><TicketNo/>"));
}

TEST_F(RegistrationTest, ParseTheLinesTypes) {
    auto rule = EPriceRuleType::Markup;
    EXPECT_FALSE(StringToPriceRuleType("None", rule));
    EXPECT_TRUE(StringToPriceRuleType("memberprice", rule));
    EXPECT_EQ(rule, EPriceRuleType::MemberPrice);
    char* text = nullptr;
    EXPECT_TRUE(PriceRuleTypeToString(EPriceRuleType::None, text));
    EXPECT_STREQ(text, "None");
    EXPECT_FALSE(PriceRuleTypeToString(static_cast<EPriceRuleType>(9), text));
    EXPECT_EQ(text, nullptr);

    CNullable<ETicketMarkUpType> markUp;
    EXPECT_TRUE(ParseTicketDiscountType("PercentTotal", markUp));
    EXPECT_EQ(markUp, ETicketMarkUpType::PercentTotal);
    CNullable<EVoidType> voided = EVoidType::Void;
    EXPECT_FALSE(ParseVoidType("Voided", voided));
    EXPECT_FALSE(voided.HasValue());
}

// ---- The parts of a line ----

TEST_F(RegistrationTest, TareIsOnThePlatterUntilToldOtherwise) {
    const auto tare = New<CVQObjectRegistrationTare>();
    EXPECT_EQ(Written(*tare), R"(<TareWeight Type="PlatterTare"/>)");

    tare->UnitOfMeasureCode(EUnitOfMeasureTare::PCT);
    tare->Value(2.5);
    EXPECT_EQ(Written(*tare), R"(<TareWeight Type="PlatterTare" UnitOfMeasureCode="PCT">2.5</TareWeight>)");
    ASSERT_TRUE(tare->DeSerializeFromString(R"(<TareWeight Type="notare" UnitOfMeasureCode="pct"/>)"));
    EXPECT_EQ(tare->UnitOfMeasureCode(), EUnitOfMeasureTare::PCT);
    EXPECT_EQ(tare->Type(), ETicketTareType::NoTare);
    ASSERT_TRUE(tare->DeSerializeFromString(R"(<TareWeight Type="presettare"/>)"));
    EXPECT_EQ(Written(*tare), R"(<TareWeight Type="PresetTare" UnitOfMeasureCode="PCT"/>)");

    ASSERT_TRUE(tare->DeSerializeFromString(R"(<TareWeight Type="Scale" UnitOfMeasureCode="OZ"/>)"));
    EXPECT_FALSE(tare->Type().HasValue() || tare->UnitOfMeasureCode().HasValue());
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 Tavrin.CVQObjectRegistrationTare: Type in TareWeight can not be realized: Scale\n",
                    "4 Tavrin.CVQObjectRegistrationTare: UnitOfMeasureCode in TareWeight can not be "
                    "realized: OZ\n"));

    tare->Type(static_cast<ETicketTareType>(4));
    EXPECT_EQ(Written(*tare), "<TareWeight/>");
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectRegistrationTare: Type in TareWeight is not valid: 4!\n"));
}

TEST_F(RegistrationTest, PriceFlagsAreNumbersOrBooleans) {
    const struct {
        const char* text;
        bool read;
        CNullable<bool> flag;
    } cases[] = {
        {"5", true, true},    {"-1", true, true},     {"0", true, false},
        {"true", true, true}, {"FALSE", true, false}, {"", true, {}},
        {" ", true, {}},      {"yes", false, true},   {"1.5", false, true},
    };
    for (const auto& c : cases) {
        const auto price = New<CVQObjectRegistrationPrice>();
        price->DiscountFlag(true);
        EXPECT_EQ(
            price->DeSerializeFromString(std::string(R"(<BasePrice DiscountFlag=")") + c.text + R"("/>)"),
            c.read)
            << c.text;
        EXPECT_EQ(price->DiscountFlag(), c.flag) << c.text;
    }

    for (const std::string flag : {"PriceOverWriteFlag", "DiscountFlag", "MarkUpFlag"}) {
        const auto price = Read<CVQObjectRegistrationPrice>("<BasePrice " + flag + R"(="1"/>)");
        const std::pair<const char*, CNullable<bool>> fields[] = {
            {"PriceOverWriteFlag", price->PriceOverWriteFlag()},
            {"DiscountFlag", price->DiscountFlag()},
            {"MarkUpFlag", price->MarkUpFlag()},
        };
        for (const auto& [name, value] : fields)
            EXPECT_EQ(value.HasValue(), name == flag) << flag << " reached " << name;
    }
}

TEST_F(RegistrationTest, AnUnknownUnitFailsOnlyTheChargedWeight) {
    const auto weight = Refuse<CVQObjectRegistrationWeight>(R"(<Weight UnitOfMeasureCode="kg">2</Weight>)");
    EXPECT_FALSE(weight->UnitOfMeasureCode().HasValue());
    EXPECT_STREQ(weight->ErrorMsg(), "UnitOfMeasureCode in Weight can not be gained, content = kg");
    EXPECT_THAT(TakeLog(),
                ElementsAre("5 Tavrin.CVQObjectRegistrationWeight: UnitOfMeasureCode in Weight can "
                            "not be realized: kg\n"));

    const auto original = Read<CVQObjectRegistrationOriginalWeight>(
        R"(<OriginalWeight UnitOfMeasureCode="kg">2</OriginalWeight>)");
    EXPECT_EQ(original->Value(), 2);
    const auto plu = Read<CVQObjectRegistrationPLU>(R"(<PLU UnitOfMeasureCode="kg">3</PLU>)");
    EXPECT_EQ(plu->Value(), 3);
    const auto price = Read<CVQObjectRegistrationPrice>(R"(<BasePrice UnitOfMeasureCode="kg">4</BasePrice>)");
    EXPECT_EQ(price->Value(), 4);
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 Tavrin.CVQObjectRegistrationOriginalWeight: UnitOfMeasureCode in OriginalWeight "
                    "can not be realized: kg\n",
                    "4 Tavrin.CVQObjectRegistrationPLU: UnitOfMeasureCode in PLU can not be realized: kg\n",
                    "4 Tavrin.CVQObjectRegistrationPrice: UnitOfMeasureCode in BasePrice can not be "
                    "realized: kg\n"));

    plu->UnitOfMeasureCode(static_cast<EUnitOfMeasure>(8));
    plu->UnitDes("box");
    EXPECT_EQ(Written(*plu), R"(<PLU UnitDes="box">3</PLU>)");
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 Tavrin.CVQObjectRegistrationPLU: UnitOfMeasureCode in PLU is not valid: 8!\n"));
}

TEST_F(RegistrationTest, APartGoesByItsClassTag) {
    const auto weight = New<CVQObjectRegistrationWeight>("Net");
    ASSERT_TRUE(weight->DeSerializeFromString("<Net>2</Net>"));
    EXPECT_FALSE(weight->Value().HasValue());
    ASSERT_TRUE(weight->DeSerializeFromString("<Weight>2</Weight>"));
    EXPECT_EQ(weight->Value(), 2);
    EXPECT_EQ(Written(*weight), "<Weight>2</Weight>");
}

TEST_F(RegistrationTest, DateOffsetKeepsItsPrintFormatOnlyInCopies) {
    const auto offset = Read<CVQObjectRegistrationDateOffset>(
        R"(<DateOffset Type="SellBy" UnitOfOffset="1/2day" PrintEnabled="true" PrintFormat="MMDD">+3</DateOffset>)");
    EXPECT_EQ(offset->Type(), EPluDateType::SellBy);
    EXPECT_FALSE(offset->PrintEnabled().HasValue());
    EXPECT_FALSE(offset->PrintFormat().HasValue());
    EXPECT_STREQ(offset->Value(), "+3");

    offset->PrintFormat(EPrintDateFormat::MMDD);
    const auto line = New<Line>();
    line->DateOffsets()->push_back(CVQObjectRegistrationDateOffset::CreateInstance(*offset));
    const auto copy = New<Line>(*line);
    EXPECT_EQ(copy->DateOffsets()->front()->PrintFormat(), EPrintDateFormat::MMDD);
    const auto reread = Read<Line>(Written(*copy));
    EXPECT_FALSE(reread->DateOffsets()->front()->PrintFormat().HasValue());
    EXPECT_THAT(Written(*reread),
                HasSubstr(R"(<DateOffset Type="SellBy" UnitOfOffset="1/2day">+3</DateOffset>)"));

    ASSERT_TRUE(offset->DeSerializeFromString(R"(<DateOffset Type="Eaten" UnitOfOffset="week"/>)"));
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectRegistrationDateOffset: Type in DateOffset can not be "
                            "realized: Eaten\n",
                            "4 Tavrin.CVQObjectRegistrationDateOffset: UnitOfOffset in DateOffset can "
                            "not be realized: week\n"));
    offset->Type(static_cast<EPluDateType>(6));
    offset->UnitOfOffset(static_cast<EUnitOfPluDateOffset>(5));
    offset->PrintEnabled(true);
    EXPECT_EQ(Written(*offset), R"(<DateOffset IsPrintEnabled="true"/>)");
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectRegistrationDateOffset: Type in DateOffset is not valid: 6!\n",
                            "4 Tavrin.CVQObjectRegistrationDateOffset: UnitOfOffset in DateOffset is not "
                            "valid: 5!\n"));
}

TEST_F(RegistrationTest, VATAndLabelFormatParts) {
    EXPECT_EQ(Written(*Read<CVQObjectRegistrationLabelFormatID>("<LabelFormatID>5</LabelFormatID>")),
              "<LabelFormatID>5</LabelFormatID>");
    Refuse<CVQObjectRegistrationLabelFormatID>(R"(<LabelFormatID Index="x">5</LabelFormatID>)");
    Refuse<CVQObjectRegistrationVAT>(R"(<VAT Percent="seven">1</VAT>)");
}

} // namespace
