/*
 * Checks how master data records are read from XML and written back. A text goes into a record
 * through Read or RoundTrip, its getters are compared, and Written gives the text that the record
 * produces. Messages collect in a log that TakeLog returns, so a test that provokes one has to
 * name the complete line. Records differ in what an unknown text or an invalid value leaves
 * behind, and the expectations follow that record by record.
 */
#include <tests/support/documents.h>

#include <vqrecords/standard/barcode_match_std.h>
#include <vqrecords/standard/classification_std.h>
#include <vqrecords/standard/config_value_std.h>
#include <vqrecords/standard/device_time_std.h>
#include <vqrecords/standard/discount_std.h>
#include <vqrecords/standard/ingredients_std.h>
#include <vqrecords/standard/label_format_std.h>
#include <vqrecords/standard/tare_std.h>
#include <vqrecords/standard/tax_rule_std.h>
#include <vqrecords/standard/user_std.h>

#include <vqrecords/platform/os/clock.h>

using namespace VQOltrin;

namespace {

using WireMasterRecord = DocumentTest;

TEST_F(WireMasterRecord, EveryFieldTravels) {
    const auto match = RoundTrip<CBarcodeMatch_STD>(R"(
        <BarcodeMatch>
          <ID>1</ID><BarcodeID>2</BarcodeID>
          <Context>Reopen</Context><BookMode>Manual</BookMode><VendorKey>Current Vendor</VendorKey>
        </BarcodeMatch>)");
    EXPECT_EQ(match->BarcodeID(), 2);

    const auto group = RoundTrip<CItemGroup_STD>(R"(
        <ItemGroup>
          <ID>1</ID><DepartmentID>2</DepartmentID><Name>Fruit</Name>
          <TaxRuleIDs Action="Create"><TaxRuleID>3</TaxRuleID><TaxRuleID>4</TaxRuleID></TaxRuleIDs>
          <TraceMandatory>true</TraceMandatory><TraceInfoID>T5</TraceInfoID>
        </ItemGroup>)");
    EXPECT_EQ(group->DepartmentID(), 2);
    EXPECT_STREQ(group->TraceInfoID(), "T5");

    const auto department = RoundTrip<CDepartment_STD>(R"(
        <Department>
          <ID>1</ID><Name>Deli</Name><TraceMandatory>false</TraceMandatory><TraceInfoID>T2</TraceInfoID>
        </Department>)");
    EXPECT_STREQ(department->DeptName(), "Deli");

    const auto setting =
        RoundTrip<CConfigValue_STD>("<ConfigValue><Name>Beep</Name><Value>on</Value></ConfigValue>");
    EXPECT_STREQ(setting->ConfigName(), "Beep");

    // The wire text Percent stands for EDiscountType::Percentage. The enumerator's own name is not
    // accepted as a text, as UnknownTextsAreLoggedAndReadingGoesOn shows.
    const auto discount = RoundTrip<CDiscount_STD>(
        "<Discount><ID>1</ID><Name>Staff</Name><Value>7.5</Value><Type>Percent</Type></Discount>");
    EXPECT_EQ(discount->Type(), EDiscountType::Percentage);

    const auto ingredients = RoundTrip<CIngredients_STD>(
        "<Ingredients><ID>1</ID><Language>deu</Language><Text>Mehl</Text><Name>Brot</Name></Ingredients>");
    EXPECT_STREQ(ingredients->IngName(), "Brot");

    const auto user = RoundTrip<CUser_STD>(
        "<User><ID>1</ID><Name>Ann</Name><Password>42</Password><AccessDomains>2,3</AccessDomains></User>");
    EXPECT_EQ(user->Password(), 42);
    EXPECT_STREQ(user->UserName(), "Ann");

    RoundTrip<CCategory_STD>("<Category><ID>1</ID><Name>Organic</Name></Category>");
    RoundTrip<CMarkUp_STD>(
        "<MarkUp><ID>1</ID><Name>Gift</Name><Value>2</Value><Type>Percent</Type></MarkUp>");
    RoundTrip<CTare_STD>(R"(<Tare><ID>1</ID><TareWeight UnitOfMeasureCode="GRM">12</TareWeight></Tare>)");
    RoundTrip<CTaxRule_STD>(R"(<TaxRule><ID>1</ID><Name/><TaxPercent Type="ToGo">7</TaxPercent></TaxRule>)");
}

// A data file and a delete flag are set too, yet the output holds the label number as ID and
// nothing else, even with the Delete action.
TEST_F(WireMasterRecord, LabelFormatIsItsNumberAlone) {
    const auto native = New<CVQObjectLabelFormat>();
    native->LabelNo(3);
    native->DataFile("three.lbl");
    native->DeleteFlag(true);
    EXPECT_EQ(Written(*New<CLabelFormat_STD>(*native, EDataAction::Delete)), "<Label><ID>3</ID></Label>");
}

// The ID stands after the unknown BookMode, so its value 1 shows that the rest of the element is
// still read. The two records report differently: the barcode match also names BookMode in
// ErrorMsg, while the discount keeps ErrorMsg empty and leaves its type unset.
TEST_F(WireMasterRecord, UnknownTextsAreLoggedAndReadingGoesOn) {
    const auto match =
        Read<CBarcodeMatch_STD>("<BarcodeMatch><BookMode>Never</BookMode><ID>1</ID></BarcodeMatch>");
    EXPECT_EQ(match->BarcodeMatchID(), 1);
    EXPECT_THAT(match->ErrorMsg(), HasSubstr("BookMode"));
    const auto discount = Read<CDiscount_STD>("<Discount><Type>Percentage</Type></Discount>");
    EXPECT_FALSE(discount->Type().HasValue());
    EXPECT_STREQ(discount->ErrorMsg(), "");
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 ScaleCorvask.CBarcodeMatch_STD: BookMode in BarcodeMatch can not be realized: Never\n",
                    "4 ScaleCorvask.CDiscount_STD: Type in Discount can not be realized: Percentage\n"));
}

// An enumeration value without a text does not stop the output. Vendor key 7 drops its element,
// whereas mark-up type 2 still writes an empty Type.
TEST_F(WireMasterRecord, InvalidValuesAreLeftOutOrWrittenEmpty) {
    const auto match = New<CBarcodeMatch_STD>();
    match->Vendorkey(EBarcodeMatchVKey(7));
    EXPECT_EQ(Written(*match), "<BarcodeMatch><ID/><BarcodeID/><Context/><BookMode/></BarcodeMatch>");
    const auto markUp = New<CMarkUp_STD>();
    markUp->Type(EMarkUpType(2));
    EXPECT_EQ(Written(*markUp), "<MarkUp><ID/><Value/><Type/></MarkUp>");
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 ScaleCorvask.CBarcodeMatch_STD: VendorKey in BarcodeMatch is not valid: 7!\n",
                            "4 ScaleCorvask.CMarkUp_STD: Type in MarkUp is not valid: 2!\n"));
}

TEST_F(WireMasterRecord, ListsAreReplacedByTheirNextElement) {
    // A later list takes the place of an earlier one: the loose 1 and the list with 2 are gone
    // once the list with 3 is read.
    const auto group = Read<CItemGroup_STD>(R"(
        <ItemGroup>
          <TaxRuleID>1</TaxRuleID><TaxRuleIDs><TaxRuleID>2</TaxRuleID></TaxRuleIDs>
          <TaxRuleIDs><TaxRuleID>3</TaxRuleID></TaxRuleIDs>
        </ItemGroup>)");
    EXPECT_THAT(*group->TaxRuleIDs(), ElementsAre(3));

    // Element names match here regardless of case, so taxpercent replaces TaxPercent and one entry
    // is left. Reading into the same record again also replaces the entry, giving the single value
    // 5 instead of a longer list.
    const auto rule =
        Read<CTaxRule_STD>("<TaxRule><TaxPercent>1</TaxPercent><taxpercent>2</taxpercent></TaxRule>");
    EXPECT_EQ(rule->TaxPercent()->size(), 1U);
    ASSERT_TRUE(rule->DeSerializeFromString("<TaxRule><TaxPercent>5</TaxPercent></TaxRule>"));
    ASSERT_EQ(rule->TaxPercent()->size(), 1U);
    EXPECT_EQ(rule->TaxPercent()->at(0)->Value(), 5.0);

    const auto tare = Read<CTare_STD>(
        R"(<Tare><TareWeight>1</TareWeight><tareweight UnitOfMeasureCode="GRM">2</tareweight></Tare>)");
    EXPECT_EQ(tare->TareWeight()->Weight(), 2.0);
}

TEST_F(WireMasterRecord, TareWithoutUnitReadsAsKilograms) {
    const auto tare = Read<CTare_STD>("<Tare><TareWeight>0.1</TareWeight></Tare>");
    EXPECT_THAT(Written(*tare), HasSubstr(R"(<TareWeight UnitOfMeasureCode="KGM">0.1<)"));
}

TEST_F(WireMasterRecord, AdjustingAClockSendsThePresentTime) {
    const auto clock = New<CDeviceTime_STD>();
    EXPECT_EQ(Written(*clock), "<DeviceTime/>");

    clock->DeviceTime(At(2001, 2, 3, 4, 5, 6));
    const auto received = Read<CDeviceTime_STD>(Written(*clock));
    EXPECT_EQ(received->DeviceTime().GetValueOrDefault(), At(2001, 2, 3, 4, 5, 6));
    // The flag was not set before writing, but it arrives with a value, false. HasValue is asked
    // as well so that an unset flag cannot pass for false.
    EXPECT_TRUE(received->AdjustTime().HasValue() && !received->AdjustTime());

    // The record still holds 2001, so a year not below the present one proves that the stored time
    // was not sent. The year is taken before writing, which keeps the comparison true when the
    // year changes in between.
    clock->AdjustTime(true);
    const int year = COsSystemTime::GetSystemTime().Year;
    EXPECT_GE(Read<CDeviceTime_STD>(Written(*clock))->DeviceTime().GetValueOrDefault().Year, year);
}

} // namespace
