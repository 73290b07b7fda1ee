/*
 * Checks the XML forms of barcodes, nutrition tables and trace batches. A barcode's digit shifts
 * are separate fields in memory but markers inside the definition text in XML, so reading takes
 * them out and writing puts them back. Nutrition and batch tests deal mainly with wrappers: which
 * entries count, what a later wrapper replaces, and where upper and lower case matter. Several
 * tests alter a record between reading and writing to show which members the XML carries.
 */
#include <tests/support/documents.h>

#include <vqrecords/standard/barcode_std.h>
#include <vqrecords/standard/nutrition_std.h>
#include <vqrecords/standard/trace_info_std.h>

#include <array>
#include <climits>

namespace {

using namespace VQOltrin;
using LabelWireFormsTest = DocumentTest;

// One definition in both forms. The wire text is XML, so the marker signs > and < appear as &gt;
// and &lt; in it.
struct MarkerCase {
    std::string definition;
    std::array<int, 5> shifts; // Item number, total, weight, count, price.
    std::string wire;
    // Set where reading accepts a text that writing would not produce in the same form; the
    // comparison of the written text is then skipped.
    bool onlyRead = false;
};

TEST_F(LabelWireFormsTest, ShiftsTravelAsMarkers) {
    MarkerCase manyRuns{"", {1000, 0, 0, 0, 0}, ""};
    // One shift applies to each run of its letter, so all 200 runs of A carry the same marker.
    for (int run = 0; run < 200; ++run) {
        manyRuns.definition += "AX";
        manyRuns.wire += "A&gt;1000X";
    }
    // A marker follows a run of its letter: A for the item number, B for the total, Q for weight
    // and count, M for the price; > adds and < subtracts. After Q, N means weight and Q count, so
    // "QQQQQ>N3<Q2" is weight 3 and count -2, while ">4" alone sets both to 4. "< -7" negates
    // twice and gives 7. Markers remain plain text at the start, with N after A, beyond the range
    // of int or without a number, and in a definition holding "$d".
    const MarkerCase cases[] = {
        {"AAAAABBBBBX", {2, -1, 0, 0, 0}, "AAAAA&gt;2BBBBB&lt;1X"},
        {"QQQQQMMMM", {0, 0, 3, 0, 5}, "QQQQQ&gt;N3MMMM&gt;5"},
        {"QQQQQ", {0, 0, 0, -2, 0}, "QQQQQ&lt;Q2"},
        {"QQQQQ", {0, 0, 3, -2, 0}, "QQQQQ&gt;N3&lt;Q2"},
        {"AAAaaa", {4, 0, 0, 0, 0}, "AAA&gt;4aaa"},
        {"B", {0, INT_MIN, 0, 0, 0}, "B&lt;2147483648"},
        manyRuns,
        {"QQQQQ", {0, 0, 4, 4, 0}, "QQQQQ&gt;4", true},
        {"AAAC", {5, 0, 0, 0, 0}, "AAAC&gt;5", true},
        {"AAMX", {5, 0, 0, 0, 7}, "AA&gt;05M&lt; -7X", true},
        {">1A>N2B>2147483648<", {}, "&gt;1A&gt;N2B&gt;2147483648&lt;", true},
        {"A>1$d", {}, "A&gt;1$d", true},
    };
    for (const MarkerCase& test : cases) {
        SCOPED_TRACE(test.wire);
        const std::string element = "<Definition>" + test.wire + "</Definition>";
        const auto barcode = Read<CBarcode_STD>("<Barcode>" + element + "</Barcode>");

        EXPECT_EQ(barcode->Definition(), test.definition);
        // The extra parentheses keep the macro from splitting its argument at the commas within
        // the braces. An unset shift counts as 0 here, so the two are not told apart.
        EXPECT_EQ(
            (std::array{barcode->ItemNoShift().GetValueOrDefault(), barcode->TotalShift().GetValueOrDefault(),
                        barcode->WeightShift().GetValueOrDefault(), barcode->CountShift().GetValueOrDefault(),
                        barcode->PriceShift().GetValueOrDefault()}),
            test.shifts);
        if (!test.onlyRead) {
            EXPECT_THAT(Written(*barcode), HasSubstr(element));
        }
    }
}

TEST_F(LabelWireFormsTest, BarcodeRenamesSymbologiesAndLeavesVerbatimDefinitions) {
    const std::string body =
        "<ID>1</ID><Description>Deli</Description><Definition>$DAAA</Definition></Barcode>";
    // Several native names share one wire name, so the written text does not tell which of them
    // was read: Code25N and Code25W both become Interleaved2Of5.
    const std::pair<std::string, std::string> names[] = {
        {"Code25N", "Interleaved2Of5"}, {"Code25W", "Interleaved2Of5"}, {"EAN-128", "Code128"},
        {"EAN13+5", "EAN13"},           {"qrcode", "QRCode"},
    };
    for (const auto& [native, wire] : names) {
        const auto barcode = Read<CBarcode_STD>("<Barcode Style='Tall' Symbology='" + native + "'>" + body);
        // A shift of 3 would normally give a marker after AAA. The leading "$D" keeps the
        // definition as it is, and the shift is not written.
        barcode->ItemNoShift(3);

        EXPECT_STREQ(barcode->Style(), "Tall");
        EXPECT_EQ(Written(*barcode), "<Barcode Symbology=\"" + wire + "\">" + body);
    }
}

TEST_F(LabelWireFormsTest, UnknownSymbologyLogsItsErrorText) {
    // Case is ignored, but the blank in "EAN 13" makes it unknown. The message quotes the
    // attribute name as the document spells it, and reading still succeeds.
    const auto barcode = Read<CBarcode_STD>(R"(<Barcode SYMBOLOGY="EAN 13"/>)");

    const std::string message = "SYMBOLOGY in Barcode can not be gained, content = EAN 13";
    EXPECT_EQ(barcode->ErrorMsg(), message);
    EXPECT_THAT(TakeLog(), ElementsAre("4 ScaleCorvask.CBarcode_STD: " + message));
}

TEST_F(LabelWireFormsTest, BarcodeKeepsWhatTheWireDoesNotCarry) {
    const auto barcode = New<CBarcode_STD>();
    // 25 has no wire name, so writing logs it and leaves the attribute out.
    barcode->Symbology(EBarcodeSymbologyType(25));
    barcode->Parity(EBarcodeParity::Reverse);
    barcode->CountShift(7);
    barcode->BarcodeElements()->push_back(CVQObjectBarcodeElement::CreateInstance());
    // The document carries only a weight marker. It sets the weight to 2 and does not reset the
    // count of 7, so the next text holds both, weight first. Parity and barcode elements survive
    // reading but are not written.
    ASSERT_TRUE(barcode->DeSerializeFromString("<Barcode><Definition>QQQ&gt;N2</Definition></Barcode>"));

    EXPECT_EQ(barcode->WeightShift(), 2);
    EXPECT_EQ(barcode->CountShift(), 7);
    EXPECT_EQ(barcode->Parity(), EBarcodeParity::Reverse);
    EXPECT_EQ(barcode->BarcodeElements()->size(), 1U);
    EXPECT_EQ(Written(*barcode), "<Barcode><ID/><Definition>QQQ&gt;N2&gt;Q7</Definition></Barcode>");
    EXPECT_STREQ(barcode->ErrorMsg(), "");
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 ScaleCorvask.CBarcode_STD: Symbology in Barcode is not valid: 25!\n"));
}

TEST_F(LabelWireFormsTest, NutritionAlwaysWritesItsWrappers) {
    RoundTrip<CNutrition_STD>(R"(
        <NutritionInformation>
          <ID>1</ID><TemplateType>EU</TemplateType>
          <ServingLines Action="Create">
            <ServingLine Language="eng" LineSize="2" LineNumber="3">Per slice</ServingLine>
            <ServingSize UnitOfMeasureCode="GRM">40</ServingSize>
          </ServingLines>
          <NutrientNames Action="Create">
            <NutrientName NutrientValue="5.5" UnitOfMeasureCode="mg">Iron</NutrientName>
          </NutrientNames>
          <NutrientLines Action="Create"><NutrientLine Index="6" NutrientName="Iron">Fe</NutrientLine></NutrientLines>
          <FooterText>Typical</FooterText>
        </NutritionInformation>)");

    // The ID is found in lower case. Unset texts are left out, while the three wrappers are
    // written even when empty.
    EXPECT_EQ(Written(*Read<CNutrition_STD>("<NutritionInformation><id>7</id></NutritionInformation>")),
              Compact(R"(
        <NutritionInformation>
          <ID>7</ID><ServingLines Action="Create"/><NutrientNames Action="Create"/><NutrientLines Action="Create"/>
        </NutritionInformation>)"));
}

TEST_F(LabelWireFormsTest, NutritionTakesEntriesOnlyInsideTheirWrappers) {
    // Wrapper names are matched in any case, entry names are not: "servinglines" replaces the
    // earlier ServingLines, but "nutrientname" and "nutrientline" are dropped. An entry outside
    // its wrapper is dropped too.
    const auto nutrition = Read<CNutrition_STD>(R"(
        <NutritionInformation>
          <NutrientName>Loose</NutrientName>
          <NutrientNames><nutrientname>Lower</nutrientname><NutrientName>Iron</NutrientName></NutrientNames>
          <NutrientLines><NutrientLine>First</NutrientLine></NutrientLines>
          <NutrientLines><NutrientLine>Second</NutrientLine><nutrientline>Lower</nutrientline></NutrientLines>
          <ServingLines><ServingSize>40</ServingSize></ServingLines>
          <servinglines><ServingSize>50</ServingSize></servinglines>
        </NutritionInformation>)");
    ASSERT_EQ(nutrition->NutrientNames()->size(), 1U);
    EXPECT_STREQ(nutrition->NutrientNames()->at(0)->Value(), "Iron");
    ASSERT_EQ(nutrition->NutrientLines()->size(), 1U);
    EXPECT_STREQ(nutrition->NutrientLines()->at(0)->Value(), "Second");
    EXPECT_THAT(Written(*nutrition),
                HasSubstr(R"(<ServingLines Action="Create"><ServingSize>50</ServingSize>)"
                          "</ServingLines>"));

    // Without wrappers, a further document leaves the lists as they are.
    ASSERT_TRUE(nutrition->DeSerializeFromString("<NutritionInformation><ID>2</ID></NutritionInformation>"));
    EXPECT_EQ(nutrition->NutrientNames()->size(), 1U);
    EXPECT_EQ(nutrition->NutrientLines()->size(), 1U);
    ASSERT_NE(nutrition->ServingLines(), nullptr);
    EXPECT_EQ(nutrition->ServingLines()->ServingSize()->size(), 1U);
}

TEST_F(LabelWireFormsTest, PrivateBatchBecomesAPublicOne) {
    // Starts behind ID and type, the two elements that differ between a private and a public
    // batch, so the same text serves as input and as expected output.
    const std::string batch = R"(
          <ShortCode>N-1</ShortCode><LotNumber>Beef</LotNumber><CreationDate>2024-01-02T03:04:05</CreationDate>
          <Fields Action="Create"><Field Index="1" Header="Origin" Language="fra">Limousin</Field></Fields>
          <ControlData>
            <ControlType>Deny</ControlType><TotalAmount>2.5</TotalAmount><UsedAmount>1.5</UsedAmount>
            <Limit>9</Limit><FirstDate>2024-01-04T00:00:01</FirstDate><LastDate>2024-01-05T00:00:02</LastDate>
          </ControlData>
        </TraceInfo>)";
    const auto own = RoundTrip<CPrivateTraceInfo_STD>("<TraceInfo><ID>T-7</ID><Type>Private</Type>" + batch);
    EXPECT_STREQ(own->TraceType(), "Private");
    // A copy does not take over the type text that was read.
    EXPECT_EQ(New<CPrivateTraceInfo_STD>(*own)->TraceType(), nullptr);

    // Set only to show that the conversion leaves it behind.
    own->ExpiredDate(At(2025, 1, 1));
    // The public batch gets an ID and type of its own instead of T-7 and Private; the remaining
    // elements of the text are taken over.
    const auto shared = New<CPublicTraceInfo_STD>(*own);
    EXPECT_EQ(Written(*shared), Compact("<TraceInfo><ID>PublicTraceInfoID1</ID><Type>Public</Type>" + batch));
    EXPECT_EQ(shared->DataType(), EDataType::PublicTraceInfo);
    EXPECT_FALSE(shared->ExpiredDate().HasValue());
}

TEST_F(LabelWireFormsTest, PublicBatchMindsCaseAndFillsGaps) {
    // "shortcode" in lower case is not taken, so ShortCode is written empty, yet "fields" and
    // "field" are. A line without a header is written under "Remark".
    const auto batch = Read<CPublicTraceInfo_STD>(
        "<TraceInfo><shortcode>N-1</shortcode><fields><field>Organic</field></fields></TraceInfo>");

    EXPECT_THAT(Written(*batch), testing::AllOf(HasSubstr("<ShortCode/>"),
                                                HasSubstr(R"(<Field Header="Remark">Organic</Field>)")));
}

TEST_F(LabelWireFormsTest, BatchLinesComeOnlyFromTheLatestWrapper) {
    // The second wrapper replaces the first in spite of its upper case, and the Field outside a
    // wrapper is not taken. The unknown language "xx" costs that line only its language, not its
    // text.
    const auto batch = Read<CPrivateTraceInfo_STD>(R"(
        <TraceInfo>
          <Field>Loose</Field>
          <Fields><Field Index="1">Old</Field></Fields>
          <ControlData><Limit>1</Limit></ControlData>
          <FIELDS><field Index="2" Language="xx">Farm</field><Field Index="3" Language="deu">Hof</Field></FIELDS>
          <controldata><Limit>2</Limit></controldata>
        </TraceInfo>)");
    ASSERT_EQ(batch->Descriptions()->size(), 2U);
    EXPECT_STREQ(batch->Descriptions()->at(0)->Text(), "Farm");
    EXPECT_FALSE(batch->Descriptions()->at(0)->Language().HasValue());
    EXPECT_EQ(batch->Descriptions()->at(1)->Language(), ELanguage::German);
    // The control data follow the same rule: the later element's 2 replaces the 1.
    EXPECT_EQ(batch->ControlData()->Limit(), 2);
    EXPECT_THAT(TakeLog(), ElementsAre("4 ScaleCorvask.CTraceInfo_Field_STD: Language in Field can not be "
                                       "realized: xx\n"));

    // 4 has no language text, so the line is written without the attribute and a message is
    // logged.
    batch->Descriptions()->at(1)->Language(ELanguage(4));
    EXPECT_THAT(Written(*batch), HasSubstr(R"(<Field Index="3" Header="Remark">Hof</Field>)"));
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 ScaleCorvask.CTraceInfo_Field_STD: Language in Field is not valid: 4!\n"));
    // An index that is no number makes the whole document fail, unlike an unknown language, which
    // is only logged.
    Refuse<CPrivateTraceInfo_STD>(R"(<TraceInfo><Fields><Field Index="one"/></Fields></TraceInfo>)");
}

} // namespace
