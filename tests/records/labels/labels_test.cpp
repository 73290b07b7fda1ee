#include <tests/support/documents.h>

#include <vqrecords/records/labels/barcode.h>
#include <vqrecords/records/labels/barcode_match.h>
#include <vqrecords/records/labels/ingredients.h>
#include <vqrecords/records/labels/label_format.h>
#include <vqrecords/records/labels/nutrition.h>
#include <vqrecords/records/labels/trace_info.h>

namespace {

using LabelRecordsTest = DocumentTest;

const std::string kTail = "<LocalStoreID>S1</LocalStoreID><CWANID>W2</CWANID>"
                          "<DeleteFlag>true</DeleteFlag><ReadOnlyFlag>false</ReadOnlyFlag>";

TEST_F(LabelRecordsTest, FullBarcode) {
    const auto barcode = RoundTrip<CVQObjectBarcode>(R"(
        <Barcode Symbology="EAN13+5" Style="Tall">
          <ID>1</ID><Description>Counter</Description><Definition>2AAAAABBBBB</Definition>
          <Parity>Reverse</Parity>
          <ItemNoShift>2</ItemNoShift><TotalShift>-3</TotalShift><WeightShift>4</WeightShift>
          <CountShift>5</CountShift><PriceShift>6</PriceShift>
          <BarcodeElements>
            <BarcodeElement ApplicationID="01" Sequence="7">
              <DataElement Shift="8" Sequence="9" Prefix="p" Suffix="s" FillChar="0" Justification="Right"
                           StartPosition="10" Length="11"><DataSource>PLU</DataSource></DataElement>
              <ChecksumElement DataElement="PR2" Position="12" StartPosition="13" Length="14"/>
            </BarcodeElement>
          </BarcodeElements>)" + kTail + "</Barcode>");

    EXPECT_EQ(barcode->Symbology(), EBarcodeSymbologyType{5});
    EXPECT_EQ(barcode->TotalShift(), -3);
    EXPECT_EQ(barcode->BarcodeElements()->at(0)->ChecksumElement()->DataElement(), EDataElement{4});
}

TEST_F(LabelRecordsTest, UnknownSymbologySetsTheErrorTextWithoutLogging) {
    const auto barcode = Read<CVQObjectBarcode>(R"(<Barcode symbology="EAN 13"><ID>1</ID></Barcode>)");

    EXPECT_FALSE(barcode->Symbology().HasValue());
    EXPECT_STREQ(barcode->ErrorMsg(), "symbology in Barcode can not be gained, content = EAN 13");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(LabelRecordsTest, InvalidSymbologyIsLeftOutAndInvalidParityWrittenEmpty) {
    const auto barcode = New<CVQObjectBarcode>();
    barcode->Symbology(EBarcodeSymbologyType{25});
    barcode->Parity(EBarcodeParity{7});

    EXPECT_THAT(Written(*barcode), testing::AllOf(HasSubstr("<Barcode>"), HasSubstr("<Parity/>")));
    EXPECT_THAT(TakeLog(), ElementsAre("4 Tavrin.CVQObjectBarcode: Symbology in Barcode is not valid: 25!\n",
                                       "4 Tavrin.CVQObjectBarcode: Parity in Barcode is not valid: 7!\n"));
}

TEST_F(LabelRecordsTest, BarcodeMatchStopsAtAnUnknownText) {
    const auto match = RoundTrip<CVQObjectBarcodeMatch>(R"(
        <BarcodeMatch>
          <BarcodeMatchID>1</BarcodeMatchID><BarcodeID>2</BarcodeID><Context>Reopen</Context>
          <BookMode>Manual</BookMode><VendorKey>Current Vendor</VendorKey>)" +
                                                        kTail + "</BarcodeMatch>");
    EXPECT_EQ(match->Vendorkey(), EBarcodeMatchVKey{0});

    EXPECT_FALSE(match->DeSerializeFromString("<BarcodeMatch><VendorKey>V5</VendorKey></BarcodeMatch>"));
    EXPECT_FALSE(match->Vendorkey().HasValue());
    EXPECT_THAT(TakeLog(), ElementsAre("5 Tavrin.CVQObjectBarcodeMatch: "
                                       "VendorKey in BarcodeMatch can not be realized: V5\n"));
}

TEST_F(LabelRecordsTest, FullIngredientsAndAllergen) {
    const auto ingredients = RoundTrip<CVQObjectIngredients>(
        "<Ingredients><ID>1</ID><Name>Bread</Name><Language>eng</Language><Text>Flour, salt</Text>" + kTail +
        "</Ingredients>");
    const auto allergen = RoundTrip<CVQObjectAllergy>(
        "<Allergy><AllergyNo>2</AllergyNo><AllergyName>Nuts</AllergyName><Bold>true</Bold>"
        "<Italic>false</Italic>" +
        kTail + "</Allergy>");

    EXPECT_STREQ(ingredients->IngName(), "Bread");
    EXPECT_EQ(allergen->Bold(), true);
}

TEST_F(LabelRecordsTest, LabelFormatLimitsItsDataFile) {
    const auto document = [](std::size_t length) {
        return "<LabelFormat><LabelNo>1</LabelNo><DataFile>" + std::string(length, 'f') + "</DataFile>" +
               kTail + "</LabelFormat>";
    };
    RoundTrip<CVQObjectLabelFormat>(document(1024));

    EXPECT_EQ(Refuse<CVQObjectLabelFormat>(document(1025))->DataFile(), std::string(1025, 'f'));
    EXPECT_THAT(TakeLog(), ElementsAre("5 Tavrin.CVQObjectLabelFormat: DataFile over length!\n"));
}

TEST_F(LabelRecordsTest, FullGeneralLabelFormat) {
    const auto format = RoundTrip<CVQObjectGeneralLabelFormat>(R"(
        <GeneralLabelFormat>
          <LabelNo>1</LabelNo><AdvNo>2</AdvNo><ETFont>3</ETFont><PLUNameFont>4</PLUNameFont>
          <PLUName2Font>5</PLUName2Font><PrintStoreName>true</PrintStoreName>
          <LabelType>TotalLabel2</LabelType><Align>Auto</Align>
          <PrintDates>
            <PrintDate Type="PullBy" PrintPrompt="6" PrintEnabled="false">MMDD</PrintDate>
          </PrintDates>)" + kTail + "</GeneralLabelFormat>");

    EXPECT_EQ(format->PLUName2Font(), 5);
    EXPECT_EQ(format->LabelType(), ELabelType{6});
    EXPECT_EQ(New<CVQObjectGeneralLabelFormat>()->LabelType(), ELabelType{1});
}

TEST_F(LabelRecordsTest, NutritionKeepsItsListsUntilTheirWrapperAndMindsCase) {
    const auto nutrition = RoundTrip<CVQObjectNutrition>(R"(
        <NutritionInformation>
          <ID>1</ID><TemplateType>EU</TemplateType>
          <ServingLines>
            <ServingLine Language="deu" LineSize="2" LineNumber="3">Je Scheibe</ServingLine>
            <ServingSize UnitOfMeasureCode="GRM">40</ServingSize>
          </ServingLines>
          <NutrientNames>
            <NutrientName NutrientValue="5.5" UnitOfMeasureCode="kcal">Energy</NutrientName>
          </NutrientNames>
          <NutrientLines><NutrientLine Index="6" NutrientName="Energy">Brennwert</NutrientLine></NutrientLines>
          <FooterText>Typical</FooterText>)" + kTail + "</NutritionInformation>");

    ASSERT_TRUE(nutrition->DeSerializeFromString(
        "<NutritionInformation><id>9</id><nutrientlines><nutrientline/></nutrientlines></NutritionInformation>"));
    EXPECT_EQ(nutrition->NutritionID(), 1);
    EXPECT_EQ(nutrition->NutrientNames()->at(0)->UnitOfMeasureCode(), EUnitOfMeasureNutrient{4});
    EXPECT_THAT(*nutrition->NutrientLines(), IsEmpty());
}

TEST_F(LabelRecordsTest, FullTraceRecords) {
    const std::string batch = R"(
        <TraceNo>N-1</TraceNo><CreationDate>2024-01-02T03:04:05</CreationDate><TraceText>Beef</TraceText>
        <ExpiredDate>2024-02-03T04:05:06</ExpiredDate>
        <Description Index="1" Header="Origin" Language="fra">Limousin</Description>
        <ControlData>
          <ControlType>Warn</ControlType><TotalAmount>20.5</TotalAmount><UsedAmount>3.25</UsedAmount>
          <Limit>90</Limit><FirstDate>2024-01-04T00:00:01</FirstDate><LastDate>2024-01-05T00:00:02</LastDate>
        </ControlData>)";
    RoundTrip<CVQObjectPublicTraceInfo>("<PublicTraceInfo>" + batch + kTail + "</PublicTraceInfo>");
    RoundTrip<CVQObjectTraceDescription>("<TraceDescription><TraceInfoTraceText>Lot</TraceInfoTraceText>"
                                         "<TraceInfoDescription>Farm</TraceInfoDescription>" +
                                         kTail + "</TraceDescription>");
    const auto trace = RoundTrip<CVQObjectPrivateTraceInfo>(R"(
        <PrivateTraceInfo>
          <ID>T-7</ID><PLU>8</PLU><DepartmentID>9</DepartmentID><ItemGroupID>10</ItemGroupID>)" +
                                                            batch + R"(
          <LocalStoreID>S1</LocalStoreID><CWANID>W2</CWANID>
          <DepartmentIDs>11,12</DepartmentIDs><ItemGroupIDs>13,14</ItemGroupIDs>
          <DeleteFlag>true</DeleteFlag><ReadOnlyFlag>false</ReadOnlyFlag>
        </PrivateTraceInfo>)");

    ASSERT_TRUE(trace->DeSerializeFromString("<PrivateTraceInfo/>"));
    EXPECT_THAT(*trace->Descriptions(), IsEmpty());
    EXPECT_EQ(trace->ControlData()->UsedAmount(), 3.25);
    EXPECT_EQ(testing::PrintToString(trace->ExpiredDate()), testing::PrintToString(At(2024, 2, 3, 4, 5, 6)));
}

} // namespace
