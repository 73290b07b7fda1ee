/*
 * Checks how the label, barcode, ingredient, nutrition and trace records are read from XML and
 * written back as XML. The first tests send one well-filled document per record through RoundTrip
 * and compare the getters with the values in the text. The later ones are tables of cases: Reread
 * feeds documents one after another into one record, After changes a record in code, and Expect
 * compares the outcome with the XML, log lines, read result and error text noted in the case. A
 * last test calls the enum converters directly, since their rules on failure differ from family to
 * family.
 */
#include <tests/support/quirks.h>

#include <vqrecords/records/labels/barcode.h>
#include <vqrecords/records/labels/barcode_match.h>
#include <vqrecords/records/labels/ingredients.h>
#include <vqrecords/records/labels/label_format.h>
#include <vqrecords/records/labels/nutrition.h>
#include <vqrecords/records/labels/trace_info.h>

#include <initializer_list>

namespace {

// Adds nothing to QuirkTest and only gives the tests below a common suite name.
class LabelRecordsTest : public QuirkTest {};

// ---- Each record, fully populated, in the order in which it is written ----

TEST_F(LabelRecordsTest, FullBarcode) {
    // The numbers in this document are all different, so a getter that returns its neighbour's
    // value fails: StartPosition is 10 in the data element and 13 in the checksum, Length 11 and
    // 14. TotalShift is negative to show that the sign survives. The second DataElement and the
    // second BarcodeElement are nearly bare, which covers children whose other parts are missing.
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
              <DataElement Shift="15"/>
              <ChecksumElement DataElement="PR2" Position="12" StartPosition="13" Length="14"/>
            </BarcodeElement>
            <BarcodeElement ApplicationID="3103" Sequence="16"/>
          </BarcodeElements>)" + kTail + "</Barcode>");

    // The text in the document has a plus sign, EAN13+5, which an enumerator cannot carry, so the
    // two spellings differ and only the converter links them.
    EXPECT_EQ(barcode->Symbology(), EBarcodeSymbologyType::EAN13Plus5);
    EXPECT_STREQ(barcode->Style(), "Tall");
    EXPECT_EQ(barcode->BarcodeID(), 1);
    EXPECT_STREQ(barcode->Description(), "Counter");
    EXPECT_STREQ(barcode->Definition(), "2AAAAABBBBB");
    EXPECT_EQ(barcode->Parity(), EBarcodeParity::Reverse);
    EXPECT_EQ(barcode->ItemNoShift(), 2);
    EXPECT_EQ(barcode->TotalShift(), -3);
    EXPECT_EQ(barcode->WeightShift(), 4);
    EXPECT_EQ(barcode->CountShift(), 5);
    EXPECT_EQ(barcode->PriceShift(), 6);
    // An ASSERT rather than an EXPECT, because the lines below index entries 0 and 1; with a
    // shorter list the test has to end here instead of running on into at().
    ASSERT_EQ(barcode->BarcodeElements()->size(), 2u);

    // The references taken from here on point into the barcode's own lists, so they hold only as
    // long as barcode lives and its lists are not changed.
    const CVQObjectBarcodeElement& element = *barcode->BarcodeElements()->at(0);
    EXPECT_STREQ(element.ApplicationID(), "01");
    EXPECT_EQ(element.Sequence(), 7);
    ASSERT_EQ(element.DataElement()->size(), 2u);
    const CVQObjectBarcodeDataElement& data = *element.DataElement()->at(0);
    EXPECT_EQ(data.Shift(), 8);
    EXPECT_EQ(data.Sequence(), 9);
    EXPECT_STREQ(data.Prefix(), "p");
    EXPECT_STREQ(data.Suffix(), "s");
    EXPECT_STREQ(data.FillChar(), "0");
    // Justification and FillChar come back as plain texts, while Parity above and the checksum's
    // DataElement below are turned into enum values.
    EXPECT_STREQ(data.Justification(), "Right");
    EXPECT_EQ(data.StartPosition(), 10);
    EXPECT_EQ(data.Length(), 11);
    // The getter returns a pointer that is null for an element without a checksum, so it may be
    // dereferenced here only because the document gives the first element one.
    const CVQObjectBarcodeChecksumElement& checksum = *element.ChecksumElement();
    EXPECT_EQ(checksum.DataElement(), EDataElement::PR2);
    EXPECT_EQ(checksum.Position(), 12);
    EXPECT_EQ(checksum.StartPosition(), 13);
    EXPECT_EQ(checksum.Length(), 14);
    // Element 3103 has no ChecksumElement child. Reading must leave the pointer null rather than
    // create an empty checksum, which would then be written out as an extra tag.
    EXPECT_EQ(barcode->BarcodeElements()->at(1)->ChecksumElement(), nullptr);
}

// Three small records share one test. Each is read from its own document and none depends on the
// one before.
TEST_F(LabelRecordsTest, FullBarcodeMatchIngredientsAndAllergen) {
    const auto match = RoundTrip<CVQObjectBarcodeMatch>(R"(
        <BarcodeMatch>
          <BarcodeMatchID>1</BarcodeMatchID><BarcodeID>2</BarcodeID><Context>Reopen</Context>
          <BookMode>Manual</BookMode><VendorKey>V3</VendorKey>)" +
                                                        kTail + "</BarcodeMatch>");
    EXPECT_EQ(match->BarcodeMatchID(), 1);
    EXPECT_EQ(match->BarcodeID(), 2);
    EXPECT_EQ(match->Context(), EBarcodeMatchContextType::Reopen);
    EXPECT_EQ(match->BookMode(), EBarcodeMatchBookMode::Manual);
    // The getter is spelled Vendorkey with a small k, although the tag in the document and the
    // texts in the log say VendorKey.
    EXPECT_EQ(match->Vendorkey(), EBarcodeMatchVKey::V3);

    const auto ingredients = RoundTrip<CVQObjectIngredients>(
        "<Ingredients><ID>3</ID><Name>Bread</Name><Language>eng</Language><Text>Flour, salt</Text>" + kTail +
        "</Ingredients>");
    // The getters carry a prefix that the tags lack: ID is read by IngID and Name by IngName,
    // while Language and Text keep their names.
    EXPECT_EQ(ingredients->IngID(), 3);
    EXPECT_STREQ(ingredients->IngName(), "Bread");
    EXPECT_EQ(ingredients->Language(), ELanguage::English);
    EXPECT_STREQ(ingredients->Text(), "Flour, salt");

    const auto allergen =
        RoundTrip<CVQObjectAllergy>("<Allergy><AllergyNo>4</AllergyNo><AllergyName>Nuts</AllergyName>"
                                    "<Bold>true</Bold><Italic>false</Italic>" +
                                    kTail + "</Allergy>");
    EXPECT_EQ(allergen->AllergyNo(), 4);
    EXPECT_STREQ(allergen->AllergyName(), "Nuts");
    // One flag is true and the other false, so swapped flags would fail. Both can also be null,
    // which BarcodeMatch's neighbour test on quirks covers with an empty Allergy document.
    EXPECT_EQ(allergen->Bold(), true);
    EXPECT_EQ(allergen->Italic(), false);
}

TEST_F(LabelRecordsTest, FullLabelFormats) {
    // A DataFile of 1024 bytes is the longest that reads without an error.
    // IngredientsAndLabelFormatQuirks tries 1025 bytes, which is logged and ends the read, so the
    // two tests together fix the limit from both sides.
    const auto label =
        RoundTrip<CVQObjectLabelFormat>("<LabelFormat><LabelNo>7</LabelNo><DataFile>" +
                                        std::string(1024, 'f') + "</DataFile>" + kTail + "</LabelFormat>");
    EXPECT_EQ(label->LabelNo(), 7);
    // The std::string on the right makes this a comparison of the contents and not of addresses.
    EXPECT_EQ(label->DataFile(), std::string(1024, 'f'));

    // The numbers run from 1 to 7 without a repeat, and the two dates differ in type, prompt, flag
    // and format, so mixed-up fields or entries show up in the checks.
    const auto format = RoundTrip<CVQObjectGeneralLabelFormat>(R"(
        <GeneralLabelFormat>
          <LabelNo>1</LabelNo><AdvNo>2</AdvNo><ETFont>3</ETFont><PLUNameFont>4</PLUNameFont>
          <PLUName2Font>5</PLUName2Font><PrintStoreName>true</PrintStoreName>
          <LabelType>TotalLabel2</LabelType><Align>Auto</Align>
          <PrintDates>
            <PrintDate Type="PullBy" PrintPrompt="6" PrintEnabled="false">MMDD</PrintDate>
            <PrintDate Type="SellBy" PrintPrompt="7" PrintEnabled="true">YYMMDD</PrintDate>
          </PrintDates>)" + kTail + "</GeneralLabelFormat>");
    EXPECT_EQ(format->LabelNo(), 1);
    EXPECT_EQ(format->AdvNo(), 2);
    EXPECT_EQ(format->ETFont(), 3);
    EXPECT_EQ(format->PLUNameFont(), 4);
    EXPECT_EQ(format->PLUName2Font(), 5);
    EXPECT_EQ(format->PrintStoreName(), true);
    EXPECT_EQ(format->LabelType(), ELabelType::TotalLabel2);
    EXPECT_EQ(format->Align(), ELabelAlign::Auto);
    // Stops the test when a date is missing, because at(0) is dereferenced next.
    ASSERT_EQ(format->PrintDates()->size(), 2u);
    const CVQObjectGeneralLabelFormatPrintDate& date = *format->PrintDates()->at(0);
    EXPECT_EQ(date.Type(), EPluDateType::PullBy);
    EXPECT_EQ(date.PrintPrompt(), 6);
    // The format is the text inside the PrintDate tag, whereas type, prompt and flag are
    // attributes of that tag.
    EXPECT_EQ(date.PrintFormat(), EPrintDateFormat::MMDD);
    EXPECT_EQ(date.PrintEnabled(), false);
}

TEST_F(LabelRecordsTest, FullNutrition) {
    // ServingLines holds two kinds of children side by side, lines and sizes, while NutrientNames
    // and NutrientLines hold one kind each. A NutrientLine has an attribute called NutrientName,
    // which repeats the text of an entry in NutrientNames: the line Brennwert carries Energy.
    const auto nutrition = RoundTrip<CVQObjectNutrition>(R"(
        <NutritionInformation>
          <ID>1</ID><TemplateType>EU</TemplateType>
          <ServingLines>
            <ServingLine Language="deu" LineSize="2" LineNumber="3">Je Scheibe</ServingLine>
            <ServingLine Language="eng" LineSize="4" LineNumber="5">Per slice</ServingLine>
            <ServingSize UnitOfMeasureCode="GRM">40</ServingSize>
            <ServingSize UnitOfMeasureCode="PCS">1</ServingSize>
          </ServingLines>
          <NutrientNames>
            <NutrientName NutrientValue="5.5" UnitOfMeasureCode="kcal">Energy</NutrientName>
            <NutrientName NutrientValue="0.25" UnitOfMeasureCode="GRM">Salt</NutrientName>
          </NutrientNames>
          <NutrientLines>
            <NutrientLine Index="6" NutrientName="Energy">Brennwert</NutrientLine>
            <NutrientLine Index="7" NutrientName="Salt">Salz</NutrientLine>
          </NutrientLines>
          <FooterText>Typical</FooterText>)" + kTail + "</NutritionInformation>");
    EXPECT_EQ(nutrition->NutritionID(), 1);
    EXPECT_STREQ(nutrition->TemplateType(), "EU");
    EXPECT_STREQ(nutrition->FooterText(), "Typical");

    // Serving lines are a single child object with two lists inside, not a list of their own,
    // hence the extra step through this reference before any size can be checked.
    const CVQObjectServingLines& serving = *nutrition->ServingLines();
    ASSERT_EQ(serving.ServingLine()->size(), 2u);
    const CVQObjectServingLine& line = *serving.ServingLine()->at(0);
    EXPECT_EQ(line.Language(), ELanguage::German);
    EXPECT_EQ(line.LineSize(), 2);
    EXPECT_EQ(line.LineNumber(), 3);
    EXPECT_STREQ(line.Value(), "Je Scheibe");
    ASSERT_EQ(serving.ServingSize()->size(), 2u);
    // Serving sizes use EUnitOfMeasure, while the nutrients below use the separate
    // EUnitOfMeasureNutrient. The text GRM occurs in both places in this document, so the two must
    // not be mixed up.
    EXPECT_EQ(serving.ServingSize()->at(0)->UnitOfMeasureCode(), EUnitOfMeasure::GRM);
    EXPECT_EQ(serving.ServingSize()->at(0)->Value(), 40);

    ASSERT_EQ(nutrition->NutrientNames()->size(), 2u);
    const CVQObjectNutrientName& name = *nutrition->NutrientNames()->at(0);
    // An exact comparison is sound here because 5.5 has an exact binary form; a value such as 0.1
    // would depend on the type and on rounding.
    EXPECT_EQ(name.NutrientValue(), 5.5);
    EXPECT_EQ(name.UnitOfMeasureCode(), EUnitOfMeasureNutrient::Kilocalories);
    EXPECT_STREQ(name.Value(), "Energy");
    ASSERT_EQ(nutrition->NutrientLines()->size(), 2u);
    // Takes the second line this time, so a reader that gave every entry the values of the first
    // would return 6 and Energy instead of 7 and Salt.
    const CVQObjectNutrientLine& printed = *nutrition->NutrientLines()->at(1);
    EXPECT_EQ(printed.Index(), 7);
    EXPECT_STREQ(printed.NutrientName(), "Salt");
    EXPECT_STREQ(printed.Value(), "Salz");
}

TEST_F(LabelRecordsTest, FullTraceRecords) {
    // The public and the private trace record have these fields in common, in the same order, so
    // one text serves both. The private record puts its own IDs before it and writes its tail
    // after it.
    const std::string batch = R"(
        <TraceNo>N-1</TraceNo><CreationDate>2024-01-02T03:04:05</CreationDate><TraceText>Beef</TraceText>
        <ExpiredDate>2024-02-03T04:05:06</ExpiredDate>
        <Description Index="1" Header="Origin" Language="fra">Limousin</Description>
        <Description Index="2" Header="Farm" Language="deu">Hof</Description>
        <ControlData>
          <ControlType>Warn</ControlType><TotalAmount>20.5</TotalAmount><UsedAmount>3.25</UsedAmount>
          <Limit>90</Limit><FirstDate>2024-01-04T00:00:01</FirstDate><LastDate>2024-01-05T00:00:02</LastDate>
        </ControlData>)";
    const auto open =
        RoundTrip<CVQObjectPublicTraceInfo>("<PublicTraceInfo>" + batch + kTail + "</PublicTraceInfo>");
    EXPECT_STREQ(open->TraceNo(), "N-1");
    // The parts of this date are all different, so exchanged fields cannot go unnoticed: with day
    // and month swapped, 2 January would come back as 1 February.
    EXPECT_EQ(At(2024, 1, 2, 3, 4, 5), open->CreationDate());
    EXPECT_STREQ(open->TraceText(), "Beef");
    EXPECT_EQ(At(2024, 2, 3, 4, 5, 6), open->ExpiredDate());
    // Descriptions stand directly in the record without a wrapper tag, so the count also shows
    // that repeated tags are gathered into one list.
    ASSERT_EQ(open->Descriptions()->size(), 2u);
    const CVQObjectTraceInfoDescription& description = *open->Descriptions()->at(0);
    EXPECT_EQ(description.Index(), 1);
    EXPECT_STREQ(description.Header(), "Origin");
    EXPECT_EQ(description.Language(), ELanguage::French);
    EXPECT_STREQ(description.Text(), "Limousin");
    const CVQObjectTraceInfoControlData& control = *open->ControlData();
    EXPECT_EQ(control.ControlType(), ETraceInfoControlData::Warn);
    // The amounts 20.5 and 3.25 can be stored exactly in binary, which allows a plain comparison.
    EXPECT_EQ(control.TotalAmount(), 20.5);
    EXPECT_EQ(control.UsedAmount(), 3.25);
    EXPECT_EQ(control.Limit(), 90);
    EXPECT_EQ(At(2024, 1, 4, 0, 0, 1), control.FirstDate());
    EXPECT_EQ(At(2024, 1, 5, 0, 0, 2), control.LastDate());

    // The two lists of IDs stand in the middle of the tail.
    const auto trace = RoundTrip<CVQObjectPrivateTraceInfo>(R"(
        <PrivateTraceInfo>
          <ID>T-7</ID><PLU>8</PLU><DepartmentID>9</DepartmentID><ItemGroupID>10</ItemGroupID>)" +
                                                            batch + R"(
          <LocalStoreID>S1</LocalStoreID><CWANID>W2</CWANID>
          <DepartmentIDs>11,12</DepartmentIDs><ItemGroupIDs>13,14</ItemGroupIDs>
          <DeleteFlag>true</DeleteFlag><ReadOnlyFlag>false</ReadOnlyFlag>
        </PrivateTraceInfo>)");
    // The ID of a trace record is a text, unlike the numeric IDs of the barcode and nutrition
    // records, so T-7 is a valid value.
    EXPECT_STREQ(trace->TraceID(), "T-7");
    EXPECT_EQ(trace->PluNo(), 8);
    EXPECT_EQ(trace->DepartmentID(), 9);
    EXPECT_EQ(trace->ItemGroupID(), 10);
    // The list of departments is kept as one text with its comma and is not split into numbers. It
    // stands apart from the single DepartmentID, which is 9 here.
    EXPECT_STREQ(trace->DepartmentIDs(), "11,12");
    EXPECT_STREQ(trace->ItemGroupIDs(), "13,14");
    // Builds a second record from the first and checks that a field which only the private record
    // has, not the part shared with the public one, is copied as well.
    EXPECT_EQ(New<CVQObjectPrivateTraceInfo>(*trace)->DepartmentID(), 9);

    const auto texts =
        RoundTrip<CVQObjectTraceDescription>("<TraceDescription><TraceInfoTraceText>Lot</TraceInfoTraceText>"
                                             "<TraceInfoDescription>Farm</TraceInfoDescription>" +
                                             kTail + "</TraceDescription>");
    EXPECT_STREQ(texts->TraceInfoTraceText(), "Lot");
    EXPECT_STREQ(texts->TraceInfoDescription(), "Farm");
}

// ---- What the format makes odd ----

TEST_F(LabelRecordsTest, BarcodeQuirks) {
    // These tags are written even when their values are null, so they appear in every expected
    // barcode below. Style, Description and Definition do not: they are left out when nothing is
    // set.
    const std::string body =
        "<ID/><Parity/><ItemNoShift/><TotalShift/><WeightShift/><CountShift/><PriceShift/>";
    // Everything after the opening tag of a barcode without elements. The opening tag is left to
    // each case, since the symbology is an attribute inside it.
    const std::string empty = body + kFlags + "</Barcode>";
    // Builds the same ending with a filled wrapper, which belongs between PriceShift and the
    // flags. An empty list writes no wrapper at all, so cases without elements use the text above
    // instead.
    const auto elements = [&](const std::string& inside) {
        return body + "<BarcodeElements>" + inside + "</BarcodeElements>" + kFlags + "</Barcode>";
    };
    // A case holds a sentence, the actual outcome and the expected one: XML, log lines, read
    // result, error text, with later parts left out where not needed. An unknown symbology or
    // parity becomes null, sets the error text and still lets the read succeed, but only the
    // parity is logged. The wrapper decides about the list: a document with one empties it first,
    // so of the entries 3 and 4 in two wrappers only 4 remains, while a document without one keeps
    // what was there.
    const Case cases[] = {
        {"symbologies are read in any case",
         Reread<CVQObjectBarcode>({R"(<Barcode Symbology="gs1databarexpandedstacked"/>)"}),
         {R"(<Barcode Symbology="GS1DataBarExpandedStacked">)" + empty}},
        {"the first symbology too",
         Reread<CVQObjectBarcode>({R"(<Barcode Symbology="ean8"/>)"}),
         {R"(<Barcode Symbology="EAN8">)" + empty}},
        {"an unknown symbology sets the error text as the document spells it, and logs nothing",
         Reread<CVQObjectBarcode>({R"(<Barcode Symbology="QRCode"/>)", R"(<Barcode SYMBOLOGY="EAN 13"/>)"}),
         {"<Barcode>" + empty, {}, true, "SYMBOLOGY in Barcode can not be gained, content = EAN 13"}},
        {"an empty symbology changes nothing",
         Reread<CVQObjectBarcode>({R"(<Barcode Symbology="QRCode"/>)", R"(<Barcode Symbology=""/>)"}),
         {R"(<Barcode Symbology="QRCode">)" + empty}},
        {"an unknown parity is logged",
         Reread<CVQObjectBarcode>(
             {"<Barcode><Parity>none</Parity></Barcode>", "<Barcode><Parity>Odd</Parity></Barcode>"}),
         {"<Barcode>" + empty,
          {"4 Tavrin.CVQObjectBarcode: Parity in Barcode can not be realized: Odd\n"},
          true,
          "Parity in Barcode can not be gained, content = Odd"}},
        {"elements count only inside the wrapper and spelled as they are; the wrapper in any case",
         Reread<CVQObjectBarcode>({R"(<Barcode><BarcodeElement Sequence="1"/><barcodeelements>
             <barcodeElement Sequence="2"/><BarcodeElement Sequence="3"/></barcodeelements></Barcode>)"}),
         {"<Barcode>" + elements(R"(<BarcodeElement Sequence="3"/>)")}},
        {"a document without the wrapper keeps the elements",
         Reread<CVQObjectBarcode>(
             {R"(<Barcode><BarcodeElements><BarcodeElement Sequence="1"/></BarcodeElements>
                                      </Barcode>)",
              "<Barcode><BarcodeElement Sequence='2'/></Barcode>"}),
         {"<Barcode>" + elements(R"(<BarcodeElement Sequence="1"/>)")}},
        {"and each wrapper empties them",
         Reread<CVQObjectBarcode>(
             {R"(<Barcode><BarcodeElements><BarcodeElement Sequence="3"/></BarcodeElements>
                                      <BarcodeElements><BarcodeElement Sequence="4"/></BarcodeElements></Barcode>)"}),
         {"<Barcode>" + elements(R"(<BarcodeElement Sequence="4"/>)")}},
        {"data elements accumulate, and a further checksum replaces the first",
         Reread<CVQObjectBarcode>({R"(<Barcode><BarcodeElements><BarcodeElement>
             <DataElement Shift="1"/><ChecksumElement Position="1"/><DataElement Shift="2"/>
             <ChecksumElement Position="2" DataElement="cnt"/></BarcodeElement></BarcodeElements></Barcode>)"}),
         {"<Barcode>" + elements(R"(<BarcodeElement><DataElement Shift="1"/><DataElement Shift="2"/>
             <ChecksumElement DataElement="CNT" Position="2"/></BarcodeElement>)")}},
        {"read on its own, a barcode element adds to its data elements",
         Reread<CVQObjectBarcodeElement>({R"(<BarcodeElement><DataElement Shift="1"/></BarcodeElement>)",
                                          R"(<BarcodeElement><DataElement Shift="2"/></BarcodeElement>)"}),
         {R"(<BarcodeElement><DataElement Shift="1"/><DataElement Shift="2"/></BarcodeElement>)"}},
        {"an unknown checksum code is logged under the checksum's tag",
         Reread<CVQObjectBarcode>({R"(<Barcode><BarcodeElements><BarcodeElement>
             <ChecksumElement DataElement="XYZ" Length="3"/></BarcodeElement></BarcodeElements></Barcode>)"}),
         {"<Barcode>" + elements(R"(<BarcodeElement><ChecksumElement Length="3"/></BarcodeElement>)"),
          {"4 Tavrin.CVQObjectBarcodeChecksumElement: DataElement in ChecksumElement can not be realized: XYZ\n"}}},
        {"a wrapper around null entries alone is written, empty",
         After<CVQObjectBarcode>(
             [](CVQObjectBarcode& barcode) { barcode.BarcodeElements()->push_back(nullptr); }),
         {"<Barcode>" + body + "<BarcodeElements/>" + kFlags + "</Barcode>"}},
        {"a symbology without a text is left out, a parity and a checksum code handed over without one",
         After<CVQObjectBarcode>([](CVQObjectBarcode& barcode) {
             // The value 25 has no text, so writing logs it and drops the attribute; the opening
             // tag is then a bare Barcode.
             barcode.Symbology(EBarcodeSymbologyType{25});
             // Unlike the symbology, a parity without a text keeps its tag: the expected body
             // still contains an empty Parity.
             barcode.Parity(EBarcodeParity{7});
             // The inner call appends a barcode element, the outer one appends a data element to
             // that new element. Nothing is set on the data element, and it is still written, as
             // an empty tag.
             Added(*Added(*barcode.BarcodeElements())->DataElement());
             CVQObjectBarcodeElement& element = *barcode.BarcodeElements()->front();
             // The temporary made here ends with this statement, so the lines below reach the
             // checksum through the element's getter and not through a pointer kept from here.
             element.ChecksumElement(vq::Make<CVQObjectBarcodeChecksumElement>().get());
             element.ChecksumElement()->DataElement(EDataElement{9});
             // Position is the one valid value in the checksum. It shows that a code without a
             // text costs only its own attribute and not the whole tag.
             element.ChecksumElement()->Position(1);
         }),
         {"<Barcode>" +
              elements(R"(<BarcodeElement><DataElement/><ChecksumElement Position="1"/></BarcodeElement>)"),
          {"4 Tavrin.CVQObjectBarcode: Symbology in Barcode is not valid: 25!\n",
           "4 Tavrin.CVQObjectBarcode: Parity in Barcode is not valid: 7!\n",
           "4 Tavrin.CVQObjectBarcodeChecksumElement: DataElement in ChecksumElement is not valid: 9!\n"}}},
    };
    // The reads and changes have already run while the table was being built; this loop only
    // compares. The sentence goes along so that a failure can name its case.
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);
}

// Copying must duplicate the whole tree. The test changes the copy at two places below the top and
// then looks at the source, which would show the new values if the two records shared any of these
// objects.
TEST_F(LabelRecordsTest, BarcodeCopiesAreDeep) {
    const auto barcode = Read<CVQObjectBarcode>(R"(<Barcode><BarcodeElements><BarcodeElement>
        <DataElement Prefix="a"><DataSource>PLU</DataSource></DataElement><ChecksumElement Position="1"/>
        </BarcodeElement></BarcodeElements></Barcode>)");
    const auto copy = New<CVQObjectBarcode>(*barcode);
    CVQObjectBarcodeElement& copied = *copy->BarcodeElements()->at(0);
    // The two changes cover both kinds of child: the data element is an entry in a list, the
    // checksum a single object behind a pointer. A copy could handle one correctly and share the
    // other.
    copied.DataElement()->at(0)->Prefix("b");
    copied.ChecksumElement()->Position(2);

    const CVQObjectBarcodeElement& source = *barcode->BarcodeElements()->at(0);
    EXPECT_STREQ(source.DataElement()->at(0)->Prefix(), "a");
    EXPECT_EQ(source.ChecksumElement()->Position(), 1);
    // Compares addresses, which settles that the lists hold different element objects and not just
    // equal values.
    EXPECT_NE(&copied, &source);
    // The data source was never touched in the copy, so finding it next to the new prefix b shows
    // that the copy took the deeper children along and is itself written in full.
    EXPECT_THAT(Written(*copy),
                HasSubstr(R"(<DataElement Prefix="b"><DataSource>PLU</DataSource></DataElement>)"));
}

// This record is stricter than the barcode: an unknown text is logged at level 5 instead of 4 and
// makes the read return false. Values read before that point stay, as BarcodeID 4 does in the case
// with the unknown context.
TEST_F(LabelRecordsTest, BarcodeMatchStopsAtAnUnknownText) {
    const std::string ids = "<BarcodeMatch><BarcodeMatchID/><BarcodeID/>";
    // Reading ignores case and the order of tags, while writing uses the fixed spelling and order:
    // Membership becomes MemberShip, and a VendorKey that came first is written last. An unknown
    // key also clears an older one, so V1 from the first document is gone after V5. A null book
    // mode is written as an empty tag, but one without a text, such as 2, loses its tag
    // altogether.
    const Case cases[] = {
        {"texts are read in any case",
         Reread<CVQObjectBarcodeMatch>(
             {"<BarcodeMatch><VendorKey>current vendor</VendorKey>"
              "<BookMode>manual</BookMode><Context>Membership</Context></BarcodeMatch>"}),
         {ids +
          "<Context>MemberShip</Context><BookMode>Manual</BookMode><VendorKey>Current Vendor</VendorKey>" +
          kFlags + "</BarcodeMatch>"}},
        {"an unknown vendor key stops the read and leaves the key null",
         Reread<CVQObjectBarcodeMatch>({"<BarcodeMatch><VendorKey>v1</VendorKey></BarcodeMatch>",
                                        "<BarcodeMatch><VendorKey>V5</VendorKey></BarcodeMatch>"}),
         {ids + "<Context/><BookMode/><VendorKey/>" + kFlags + "</BarcodeMatch>",
          {"5 Tavrin.CVQObjectBarcodeMatch: VendorKey in BarcodeMatch can not be realized: V5\n"},
          false,
          "VendorKey in BarcodeMatch can not be gained, content = V5"}},
        {"so does an unknown context",
         Reread<CVQObjectBarcodeMatch>({"<BarcodeMatch><BarcodeID>4</BarcodeID><Context>Sale</Context>"
                                        "</BarcodeMatch>"}),
         {"<BarcodeMatch><BarcodeMatchID/><BarcodeID>4</BarcodeID><Context/><BookMode/><VendorKey/>" +
              kFlags + "</BarcodeMatch>",
          {"5 Tavrin.CVQObjectBarcodeMatch: Context in BarcodeMatch can not be realized: Sale\n"},
          false}},
        {"and an unknown book mode",
         Reread<CVQObjectBarcodeMatch>({"<BarcodeMatch><BookMode>Later</BookMode></BarcodeMatch>"}),
         {ids + "<Context/><BookMode/><VendorKey/>" + kFlags + "</BarcodeMatch>",
          {"5 Tavrin.CVQObjectBarcodeMatch: BookMode in BarcodeMatch can not be realized: Later\n"},
          false}},
        {"a book mode without a text is left out",
         After<CVQObjectBarcodeMatch>(
             [](CVQObjectBarcodeMatch& match) { match.BookMode(EBarcodeMatchBookMode{2}); }),
         {ids + "<Context/><VendorKey/>" + kFlags + "</BarcodeMatch>",
          {"4 Tavrin.CVQObjectBarcodeMatch: BookMode in BarcodeMatch is not valid: 2!\n"}}},
    };
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);
}

// Covers three records in one table, so the expected texts begin with different root tags.
TEST_F(LabelRecordsTest, IngredientsAndLabelFormatQuirks) {
    // This ending fits the ingredients only; the allergy and label format cases add their own
    // closing tags to kFlags.
    const std::string flags = kFlags + "</Ingredients>";
    // An unknown language leaves an empty Language tag and the read goes on to the text, whereas a
    // language set in code without a text, here 4, drops the tag. In the DataFile case LabelNo
    // comes after the long name and stays null, which proves that the read stopped there; the 1025
    // bytes themselves were stored and are written again.
    const Case cases[] = {
        {"a language is read in any case",
         Reread<CVQObjectIngredients>({"<Ingredients><Language>ENG</Language></Ingredients>"}),
         {"<Ingredients><ID/><Language>eng</Language>" + flags}},
        {"an unknown language is logged, and the rest read",
         Reread<CVQObjectIngredients>({"<Ingredients><Language>en</Language><Text>Rye</Text></Ingredients>"}),
         {"<Ingredients><ID/><Language/><Text>Rye</Text>" + flags,
          {"4 Tavrin.CVQObjectIngredients: Language in Ingredients can not be realized: en\n"}}},
        {"a language without a text is left out",
         After<CVQObjectIngredients>(
             [](CVQObjectIngredients& ingredients) { ingredients.Language(ELanguage{4}); }),
         {"<Ingredients><ID/>" + flags,
          {"4 Tavrin.CVQObjectIngredients: Language in Ingredients is not valid: 4!\n"}}},
        {"an allergen hands its numbers and flags over even when null",
         Reread<CVQObjectAllergy>({"<Allergy/>"}),
         {"<Allergy><AllergyNo/><Bold/><Italic/>" + kFlags + "</Allergy>"}},
        {"a data file name above 1024 bytes is kept and stops the read",
         Reread<CVQObjectLabelFormat>({"<LabelFormat><DataFile>" + std::string(1025, 'g') +
                                       "</DataFile><LabelNo>3</LabelNo></LabelFormat>"}),
         {"<LabelFormat><LabelNo/><DataFile>" + std::string(1025, 'g') + "</DataFile>" + kFlags +
              "</LabelFormat>",
          {"5 Tavrin.CVQObjectLabelFormat: DataFile over length!\n"},
          false,
          "DataFile over length"}},
    };
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);
}

// A new record of this type is not empty, since its label type starts as ServiceCount. The
// expected texts therefore need two beginnings, one with that default and one that stops before
// the label type.
TEST_F(LabelRecordsTest, GeneralLabelFormatQuirks) {
    // These six tags are written even when null. The text ends before LabelType so that cases can
    // choose what follows.
    const std::string numbers = "<GeneralLabelFormat><LabelNo/><AdvNo/><ETFont/><PLUNameFont/><PLUName2Font/>"
                                "<PrintStoreName/>";
    // What a new format writes up to its alignment: the default label type with its text, and an
    // empty Align because that value starts as null.
    const std::string fresh = numbers + "<LabelType>ServiceCount</LabelType><Align/>";
    const std::string end = kFlags + "</GeneralLabelFormat>";
    // Unknown texts clear the value and the read goes on: Big removes the default label type, yet
    // AdvNo after it is still read. Whether the PrintDates wrapper is written depends on the list
    // having entries, not on what they are: after an empty wrapper the list is empty and no tag
    // appears, but a single null entry gives an empty tag.
    const Case cases[] = {
        {"a new format is a counted service label", Reread<CVQObjectGeneralLabelFormat>({}), {fresh + end}},
        {"the types 0 and 9 have no text",
         After<CVQObjectGeneralLabelFormat>(
             [](CVQObjectGeneralLabelFormat& format) { format.LabelType(ELabelType{0}); }),
         {numbers + "<Align/>" + end,
          {"4 Tavrin.CVQObjectGeneralLabelFormat: LabelType in GeneralLabelFormat is not valid: 0!\n"}}},
        {"nor does the alignment 3",
         After<CVQObjectGeneralLabelFormat>([](CVQObjectGeneralLabelFormat& format) {
             // Neither 9 nor the alignment 3 has a text, so both tags disappear and the expected
             // XML goes straight from the numbers to the flags. A null value would have left an
             // empty tag.
             format.LabelType(ELabelType{9});
             format.Align(ELabelAlign{3});
         }),
         {numbers + end,
          {"4 Tavrin.CVQObjectGeneralLabelFormat: LabelType in GeneralLabelFormat is not valid: 9!\n",
           "4 Tavrin.CVQObjectGeneralLabelFormat: Align in GeneralLabelFormat is not valid: 3!\n"}}},
        {"texts are read in any case, and unknown ones logged",
         Reread<CVQObjectGeneralLabelFormat>(
             {"<GeneralLabelFormat><Align>center</Align><LabelType>Big</LabelType>"
              "<AdvNo>2</AdvNo></GeneralLabelFormat>"}),
         {"<GeneralLabelFormat><LabelNo/><AdvNo>2</AdvNo><ETFont/><PLUNameFont/><PLUName2Font/><PrintStoreName/>"
          "<LabelType/><Align>Center</Align>" +
              end,
          {"4 Tavrin.CVQObjectGeneralLabelFormat: LabelType in GeneralLabelFormat can not be realized: Big\n"}}},
        {"a label is aligned by its own texts, not a store text's",
         Reread<CVQObjectGeneralLabelFormat>(
             {"<GeneralLabelFormat><Align>auto</Align></GeneralLabelFormat>",
              "<GeneralLabelFormat><Align>Right</Align></GeneralLabelFormat>"}),
         {fresh + end,
          {"4 Tavrin.CVQObjectGeneralLabelFormat: Align in GeneralLabelFormat can not be realized: Right\n"}}},
        {"dates count only inside the wrapper and spelled as they are; the wrapper in any case",
         Reread<CVQObjectGeneralLabelFormat>({R"(<GeneralLabelFormat><PrintDate PrintPrompt="1"/>
             <printdates><printDate PrintPrompt="2"/><PrintDate Type="sellby" PrintPrompt="3">days</PrintDate>
             </printdates></GeneralLabelFormat>)"}),
         {fresh + R"(<PrintDates><PrintDate Type="SellBy" PrintPrompt="3">Days</PrintDate></PrintDates>)" +
          end}},
        {"an empty wrapper empties the list",
         Reread<CVQObjectGeneralLabelFormat>(
             {"<GeneralLabelFormat><PrintDates><PrintDate/></PrintDates></GeneralLabelFormat>",
              "<GeneralLabelFormat><PrintDates/></GeneralLabelFormat>"}),
         {fresh + end}},
        {"a wrapper around null dates alone is written, empty",
         After<CVQObjectGeneralLabelFormat>(
             [](CVQObjectGeneralLabelFormat& format) { format.PrintDates()->push_back(nullptr); }),
         {fresh + "<PrintDates/>" + end}},
        {"a print date's unknown texts are logged under its tag",
         Reread<CVQObjectGeneralLabelFormat>({R"(<GeneralLabelFormat><PrintDates>
             <PrintDate Type="Today" PrintEnabled="true">DDMM</PrintDate></PrintDates></GeneralLabelFormat>)"}),
         {fresh + R"(<PrintDates><PrintDate PrintEnabled="true"/></PrintDates>)" + end,
          {"4 Tavrin.CVQObjectGeneralLabelFormatPrintDate: Type in PrintDate can not be realized: Today\n",
           "4 Tavrin.CVQObjectGeneralLabelFormatPrintDate: PrintFormat in PrintDate can not be realized: DDMM\n"}}},
        {"a print format without a text writes no text",
         After<CVQObjectGeneralLabelFormat>([](CVQObjectGeneralLabelFormat& format) {
             // The new entry is changed in place through this reference, so no setter call on the
             // format is needed afterwards.
             CVQObjectGeneralLabelFormatPrintDate& date = *Added(*format.PrintDates());
             // The format is set before the type, but the expected log names the type first: the
             // messages arise while writing and follow the order of output, not that of the
             // setters.
             date.PrintFormat(EPrintDateFormat{3});
             date.Type(EPluDateType{6});
             // Gives the date one valid value, so the case shows that the tag is still written
             // when its type and its text are both dropped.
             date.PrintPrompt(4);
         }),
         {fresh + R"(<PrintDates><PrintDate PrintPrompt="4"/></PrintDates>)" + end,
          {"4 Tavrin.CVQObjectGeneralLabelFormatPrintDate: Type in PrintDate is not valid: 6!\n",
           "4 Tavrin.CVQObjectGeneralLabelFormatPrintDate: PrintFormat in PrintDate is not valid: 3!\n"}}},
    };
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);
}

// In this record the spelling of tags matters more than elsewhere: id, templatetype and footerText
// are ignored, while localstoreid from the tail and the wrappers servinglines and nutrientlines
// are accepted in any case.
TEST_F(LabelRecordsTest, NutritionQuirks) {
    // ID is the only one of the table's own tags that is written when null; the template type,
    // footer, serving and both lists are left out.
    const std::string start = "<NutritionInformation><ID/>";
    const std::string end = kFlags + "</NutritionInformation>";
    // The serving is replaced as a whole, so an empty second one wipes the first and is still
    // written. The two nutrient lists change only when their wrapper occurs. In the two-document
    // case the loose Sugar is ignored and Fat stays, whereas the wrapper nutrientlines empties its
    // list and its entry nutrientline does not count, so Fett is lost and nothing is written for
    // the lines.
    const Case cases[] = {
        {"a new table writes its number and its tail", Reread<CVQObjectNutrition>({}), {start + end}},
        {"its own names count only as spelled, the tail's in any case",
         Reread<CVQObjectNutrition>({"<NutritionInformation><id>1</id><templatetype>US</templatetype>"
                                     "<footerText>F</footerText><localstoreid>5</localstoreid>"
                                     "</NutritionInformation>"}),
         {start + "<LocalStoreID>5</LocalStoreID>" + end}},
        {"a further serving replaces the first; an empty one is still written",
         Reread<CVQObjectNutrition>({"<NutritionInformation><ServingLines><ServingSize>1</ServingSize>"
                                     "</ServingLines><servinglines/></NutritionInformation>"}),
         {start + "<ServingLines/>" + end}},
        {"lists are emptied only by their wrappers, whose entries are spelled as they are",
         Reread<CVQObjectNutrition>(
             {R"(<NutritionInformation><NutrientNames><NutrientName>Fat</NutrientName></NutrientNames>
                 <NutrientLines><NutrientLine>Fett</NutrientLine></NutrientLines></NutritionInformation>)",
              R"(<NutritionInformation><NutrientName>Sugar</NutrientName>
                 <nutrientlines><nutrientline>Zucker</nutrientline></nutrientlines></NutritionInformation>)"}),
         {start + "<NutrientNames><NutrientName>Fat</NutrientName></NutrientNames>" + end}},
        {"a nutrient hands its name over even when null, a line only its attribute",
         After<CVQObjectNutrition>([](CVQObjectNutrition& table) {
             // Only the value is set, not the text of the nutrient, and the entry must still come
             // out as a tag with the one attribute.
             Added(*table.NutrientNames())->NutrientValue(1.5);
             Added(*table.NutrientLines())->Index(2);
         }),
         {start +
          R"(<NutrientNames><NutrientName NutrientValue="1.5"/></NutrientNames>)"
          R"(<NutrientLines><NutrientLine Index="2"/></NutrientLines>)" +
          end}},
        {"units are read in any case, and an unknown one logged",
         Reread<CVQObjectNutrition>({R"(<NutritionInformation><NutrientNames>
             <NutrientName UnitOfMeasureCode="KCAL">A</NutrientName>
             <NutrientName UnitOfMeasureCode="cal">B</NutrientName></NutrientNames></NutritionInformation>)"}),
         {start +
              R"(<NutrientNames><NutrientName UnitOfMeasureCode="kcal">A</NutrientName>)"
              R"(<NutrientName>B</NutrientName></NutrientNames>)" +
              end,
          {"4 Tavrin.CVQObjectNutrientName: UnitOfMeasureCode in NutrientName can not be realized: cal\n"}}},
        {"a unit without a text is left out",
         After<CVQObjectNutrition>([](CVQObjectNutrition& table) {
             // Sets a unit without a text and a valid name on the same entry. The attribute is
             // dropped and logged once, and Iron is still written, so the bad unit does not cost
             // the entry.
             CVQObjectNutrientName& name = *Added(*table.NutrientNames());
             name.UnitOfMeasureCode(EUnitOfMeasureNutrient{8});
             name.Value("Iron");
         }),
         {start + "<NutrientNames><NutrientName>Iron</NutrientName></NutrientNames>" + end,
          {"4 Tavrin.CVQObjectNutrientName: UnitOfMeasureCode in NutrientName is not valid: 8!\n"}}},
    };
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);
}

// The serving has no document of its own here; it is read and written as a child of a nutrition
// table, so each expected text includes the table around it.
TEST_F(LabelRecordsTest, ServingQuirks) {
    // Leaves the ServingLines tag open, and the text below closes it, so a case only spells out
    // the children in between.
    const std::string start = "<NutritionInformation><ID/><ServingLines>";
    const std::string end = "</ServingLines>" + kFlags + "</NutritionInformation>";
    // Lines and sizes are held in two lists, so their mutual order is lost: size 1, line L, size 2
    // is written as L, 1, 2. A line nested in another tag is not picked up. An unknown unit is
    // only logged and its number 4 kept, but a size that is no number ends the read with false;
    // its entry has already been added by then and is written as an empty tag.
    const Case cases[] = {
        {"lines come before sizes, each list in its own order, and only directly inside",
         Reread<CVQObjectNutrition>({R"(<NutritionInformation><ServingLines>
             <ServingSize>1</ServingSize><ServingLine Language="ENG">L</ServingLine><ServingSize>2</ServingSize>
             <x><ServingLine>deeper</ServingLine></x></ServingLines></NutritionInformation>)"}),
         {start +
          R"(<ServingLine Language="eng">L</ServingLine><ServingSize>1</ServingSize><ServingSize>2</ServingSize>)" +
          end}},
        {"unknown texts are logged under each part's tag",
         Reread<CVQObjectNutrition>({R"(<NutritionInformation><ServingLines>
             <ServingLine Language="en" LineSize="3"/><ServingSize UnitOfMeasureCode="kg">4</ServingSize>
             </ServingLines></NutritionInformation>)"}),
         {start + R"(<ServingLine LineSize="3"/><ServingSize>4</ServingSize>)" + end,
          {"4 Tavrin.CVQObjectServingLine: Language in ServingLine can not be realized: en\n",
           "4 Tavrin.CVQObjectServingSize: UnitOfMeasureCode in ServingSize can not be realized: kg\n"}}},
        {"values without a text are left out",
         After<CVQObjectNutrition>([](CVQObjectNutrition& table) {
             // A new table has no serving, so one has to be set before its lists can be filled.
             // The next line fetches it back from the table, as the temporary is gone after this
             // statement.
             table.ServingLines(vq::Make<CVQObjectServingLines>().get());
             CVQObjectServingLines& serving = *table.ServingLines();
             CVQObjectServingLine& line = *Added(*serving.ServingLine());
             line.Language(ELanguage{4});
             // The line number is valid and must survive next to the language 4, which has no text
             // and is dropped.
             line.LineNumber(5);
             // Two sizes are added, one with a unit that has no text and one left untouched. Both
             // are written as the same empty tag, and only the first causes a log line.
             Added(*serving.ServingSize())->UnitOfMeasureCode(EUnitOfMeasure{8});
             Added(*serving.ServingSize());
         }),
         {start + R"(<ServingLine LineNumber="5"/><ServingSize/><ServingSize/>)" + end,
          {"4 Tavrin.CVQObjectServingLine: Language in ServingLine is not valid: 4!\n",
           "4 Tavrin.CVQObjectServingSize: UnitOfMeasureCode in ServingSize is not valid: 8!\n"}}},
        {"a size that is no number stops the read",
         Reread<CVQObjectNutrition>({"<NutritionInformation><ServingLines><ServingSize>many</ServingSize>"
                                     "</ServingLines></NutritionInformation>"}),
         {start + "<ServingSize/>" + end, {}, false}},
    };
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);
}

// The cases switch between the public and the private record to show which rules the two share,
// such as the handling of dates, descriptions and control data.
TEST_F(LabelRecordsTest, TraceQuirks) {
    // Both dates are written even when null, so each expected trace record contains them, the
    // public as well as the private one.
    const std::string dates = "<CreationDate/><ExpiredDate/>";
    // A private record adds three numbers that are written when null, but its ID, a text, is left
    // out until set. In the case with two documents the descriptions of the first are dropped,
    // while its control data stays with Limit 5 because the second document has none. A second
    // ControlData within one document replaces the first. Once control data exists, its six tags
    // are written even when empty.
    const Case cases[] = {
        {"a new public record writes its dates and its tail",
         Reread<CVQObjectPublicTraceInfo>({}),
         {"<PublicTraceInfo>" + dates + kFlags + "</PublicTraceInfo>"}},
        {"a new private one its numbers too",
         Reread<CVQObjectPrivateTraceInfo>({}),
         {"<PrivateTraceInfo><PLU/><DepartmentID/><ItemGroupID/>" + dates + kFlags + "</PrivateTraceInfo>"}},
        {"a new read replaces the descriptions and keeps the control data; the ID is any text",
         Reread<CVQObjectPrivateTraceInfo>({R"(<PrivateTraceInfo><Description Index="1"/>
             <ControlData><Limit>5</Limit></ControlData></PrivateTraceInfo>)",
                                            R"(<PrivateTraceInfo><ID>lot A</ID><description Index="2"/>
             </PrivateTraceInfo>)"}),
         {"<PrivateTraceInfo><ID>lot A</ID><PLU/><DepartmentID/><ItemGroupID/>" + dates +
          R"(<Description Index="2"/><ControlData><ControlType/><TotalAmount/><UsedAmount/><Limit>5</Limit>)"
          "<FirstDate/><LastDate/></ControlData>" +
          kFlags + "</PrivateTraceInfo>"}},
        {"control types are read in any case",
         Reread<CVQObjectPublicTraceInfo>({"<PublicTraceInfo><ControlData><ControlType>DENY</ControlType>"
                                           "</ControlData></PublicTraceInfo>"}),
         {"<PublicTraceInfo>" + dates +
          "<ControlData><ControlType>Deny</ControlType><TotalAmount/><UsedAmount/><Limit/><FirstDate/><LastDate/>"
          "</ControlData>" +
          kFlags + "</PublicTraceInfo>"}},
        {"a further control data replaces the first, and an unknown type is logged",
         Reread<CVQObjectPublicTraceInfo>({"<PublicTraceInfo><ControlData><ControlType>Log</ControlType>"
                                           "</ControlData><ControlData><ControlType>Stop</ControlType>"
                                           "<Limit>6</Limit></ControlData></PublicTraceInfo>"}),
         {"<PublicTraceInfo>" + dates +
              "<ControlData><ControlType/><TotalAmount/><UsedAmount/><Limit>6</Limit><FirstDate/><LastDate/>"
              "</ControlData>" +
              kFlags + "</PublicTraceInfo>",
          {"4 Tavrin.CVQObjectTraceInfoControlData: ControlType in ControlData can not be realized: Stop\n"}}},
        {"a description's unknown language is logged",
         Reread<CVQObjectPublicTraceInfo>(
             {R"(<PublicTraceInfo><Description Language="xx" Header="H">T</Description>
             </PublicTraceInfo>)"}),
         {"<PublicTraceInfo>" + dates + R"(<Description Header="H">T</Description>)" + kFlags +
              "</PublicTraceInfo>",
          {"4 Tavrin.CVQObjectTraceInfoDescription: Language in Description can not be realized: xx\n"}}},
        {"a description's language without a text is handed over without one; a control type is left out",
         After<CVQObjectPublicTraceInfo>([](CVQObjectPublicTraceInfo& trace) {
             // The description keeps its tag and loses only the attribute, since the language 5
             // has no text. Its message comes first in the expected log because descriptions are
             // written before the control data.
             Added(*trace.Descriptions())->Language(ELanguage{5});
             // As with the serving above, the record is given a temporary, and the next line goes
             // through the getter again to reach the object that the record holds.
             trace.ControlData(vq::Make<CVQObjectTraceInfoControlData>().get());
             // A control type without a text loses its tag, which is why the expected ControlData
             // starts with TotalAmount. A null type, as in the earlier cases, would be written as
             // an empty ControlType.
             trace.ControlData()->ControlType(ETraceInfoControlData{5});
         }),
         {"<PublicTraceInfo>" + dates +
              "<Description/><ControlData><TotalAmount/><UsedAmount/><Limit/><FirstDate/><LastDate/></ControlData>" +
              kFlags + "</PublicTraceInfo>",
          {"4 Tavrin.CVQObjectTraceInfoDescription: Language in Description is not valid: 5!\n",
           "4 Tavrin.CVQObjectTraceInfoControlData: ControlType in ControlData is not valid: 5!\n"}}},
    };
    for (const Case& c : cases)
        Expect(c.what, c.actual, c.expected);
}

// Three families of converters are compared here. The Parse functions fill a CNullable and empty
// it on an unknown text, the StringTo functions return false and leave the variable as it was, and
// the ToString functions set the pointer to null when a value has no text.
TEST_F(LabelRecordsTest, Converters) {
    CNullable<EBarcodeSymbologyType> symbology;
    EXPECT_TRUE(ParseBarcodeSymbologyType("EAN8", symbology));
    EXPECT_EQ(symbology, EBarcodeSymbologyType::EAN8);
    // Case is ignored but punctuation is not: upc-e is recognised, while UPCE without the hyphen
    // fails even though the enumerator is spelled that way.
    EXPECT_TRUE(ParseBarcodeSymbologyType("upc-e", symbology));
    EXPECT_EQ(symbology, EBarcodeSymbologyType::UPCE);
    EXPECT_FALSE(ParseBarcodeSymbologyType("UPCE", symbology));
    // The variable still held UPCE from the call before, so this shows that a failed parse clears
    // the old value instead of leaving it.
    EXPECT_FALSE(symbology.HasValue());

    // The first text of these is known only to the full parser.
    auto symbol = EBarcodeSymbologyType::GM;
    EXPECT_FALSE(StringToBarcodeSymbologyType("EAN8", symbol));
    // The longer text is found in lower case. The variable started as GM, so the check below
    // proves that the function really assigned it.
    EXPECT_TRUE(StringToBarcodeSymbologyType("gs1databarstackedomnidirectional", symbol));
    EXPECT_EQ(symbol, EBarcodeSymbologyType::GS1DataBarStackedOmnidirectional);
    // Starts with a value other than LOT, so that the check after the failed call can tell an
    // untouched variable from one that was set.
    auto code = EDataElement::CNT;
    EXPECT_FALSE(StringToDataElement("LOT", code));
    EXPECT_EQ(code, EDataElement::CNT);
    auto key = EBarcodeMatchVKey::V4;
    EXPECT_FALSE(StringToBarcodeMatchVKey("Current Vendor", key));
    // The same variable is used after a failed call, which shows that the failure has no lasting
    // effect and that V2 is read in any case.
    EXPECT_TRUE(StringToBarcodeMatchVKey("v2", key));
    EXPECT_EQ(key, EBarcodeMatchVKey::V2);
    auto type = ELabelType::TotalLabel;
    EXPECT_FALSE(StringToLabelType("ServiceCount", type));
    EXPECT_EQ(type, ELabelType::TotalLabel);
    // Portion is an arbitrary start that differs from grams; it must still be there after GRM is
    // refused.
    auto unit = EUnitOfMeasureNutrient::Portion;
    EXPECT_FALSE(StringToUnitOfMeasureNutrient("GRM", unit));
    EXPECT_EQ(unit, EUnitOfMeasureNutrient::Portion);

    // One pointer is reused for all the calls below. Each failing call comes after a successful
    // one, so the null found afterwards must have been set by the failing call and is not left
    // over from this line.
    char* text = nullptr;
    EXPECT_TRUE(BarcodeSymbologyTypeToString(EBarcodeSymbologyType::EAN8, text));
    EXPECT_STREQ(text, "EAN8");
    // The same value 25 that BarcodeQuirks puts into a record, where it causes a log line and a
    // missing attribute.
    EXPECT_FALSE(BarcodeSymbologyTypeToString(EBarcodeSymbologyType{25}, text));
    EXPECT_EQ(text, nullptr);
    // LOT can be turned into text although StringToDataElement refused it above, so the two
    // directions do not cover the same set. ServiceCount behaves the same way below.
    EXPECT_TRUE(DataElementToString(EDataElement::LOT, text));
    EXPECT_STREQ(text, "LOT");
    EXPECT_TRUE(LabelTypeToString(ELabelType::ServiceCount, text));
    EXPECT_STREQ(text, "ServiceCount");
    EXPECT_FALSE(LabelTypeToString(ELabelType{0}, text));
    EXPECT_EQ(text, nullptr);
    EXPECT_TRUE(UnitOfMeasureNutrientToString(EUnitOfMeasureNutrient::Kilojoules, text));
    // The texts of the units follow no common pattern: kilojoules are written kjoules, but
    // kilocalories kcal, as in FullNutrition.
    EXPECT_STREQ(text, "kjoules");
    EXPECT_FALSE(UnitOfMeasureNutrientToString(EUnitOfMeasureNutrient{8}, text));
    EXPECT_EQ(text, nullptr);

    // None is a parity with a text of its own and differs from a null parity, which has no value
    // at all.
    CNullable<EBarcodeParity> parity;
    EXPECT_TRUE(ParseBarcodeParity("NONE", parity));
    EXPECT_EQ(parity, EBarcodeParity::None);
    CNullable<EBarcodeMatchContextType> context;
    EXPECT_TRUE(ParseBarcodeMatchContextType("reopen", context));
    EXPECT_EQ(context, EBarcodeMatchContextType::Reopen);
    CNullable<EBarcodeMatchBookMode> mode;
    EXPECT_FALSE(ParseBarcodeMatchBookMode("Automatic", mode));
    // The variable was empty from the start, so this only shows that the refused text did not put
    // a value into it.
    EXPECT_FALSE(mode.HasValue());
    CNullable<ELabelAlign> align;
    // Right is a valid justification text in the barcode's data element, but not an alignment of a
    // label. GeneralLabelFormatQuirks shows the same refusal inside a record, with its log line.
    EXPECT_FALSE(ParseLabelAlign("Right", align));
    CNullable<ETraceInfoControlData> control;
    EXPECT_TRUE(ParseTraceInfoControlData("log", control));
    EXPECT_EQ(control, ETraceInfoControlData::Log);
}

} // namespace
