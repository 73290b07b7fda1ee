/*
 * Checks the XML form of payment methods, tenders and fast tenders. Records are filled from text
 * or through setters and then compared by getter and by the text that Written returns. Several
 * tests keep using one record for a second read or a later write, so values from the earlier step
 * are part of the later expectation.
 */
#include <tests/support/documents.h>

#include <vqrecords/standard/payment_method_std.h>
#include <vqrecords/standard/tender_std.h>

using namespace VQOltrin;

namespace {

using WirePaymentRecord = DocumentTest;

TEST_F(WirePaymentRecord, PaymentMethodTravels) {
    const auto method = RoundTrip<CPaymentMethod_STD>(R"(
        <PaymentMethod>
          <ID>3</ID><Name>Card</Name><DriverName>IC Balance</DriverName>
          <AmountInputType>FixToOpenAmount</AmountInputType><AllowChange>true</AllowChange>
          <AllowGroupInPrinting>false</AllowGroupInPrinting><AllowInRefundMode>true</AllowInRefundMode>
          <PayTimesLimit>4</PayTimesLimit><AllowCancel>Allow Delete</AllowCancel><AllowInTopUp>false</AllowInTopUp>
          <DefaultAmount>OpenAmount</DefaultAmount><MaxAmount>500.5</MaxAmount><MinAmount>0.5</MinAmount>
          <IsEnabled>true</IsEnabled>
        </PaymentMethod>)");
    EXPECT_EQ(method->DriverName(), EPaymentDriverName::ICBalance);
    EXPECT_EQ(method->AmountInputType(), EAmountInputType::FixToOpenAmount);
    EXPECT_EQ(method->AllowCancel(), EPaymentModifyType::AllowDelete);
    EXPECT_EQ(method->DefaultAmount(), EDefaultAmount::OpenAmount);
    EXPECT_EQ(method->PayTimesLimit(), 4);
    EXPECT_EQ(method->MinAmount(), 0.5);
    // HasValue is part of these flag checks so that an unset flag fails even where false is
    // expected.
    EXPECT_TRUE(method->Enabled().HasValue() && method->Enabled());
    EXPECT_TRUE(method->AllowInRefundMode().HasValue() && method->AllowInRefundMode());
    EXPECT_TRUE(method->AllowChange().HasValue() && method->AllowChange());
    EXPECT_TRUE(method->AllowGroupInPrinting().HasValue() && !method->AllowGroupInPrinting());
    EXPECT_TRUE(method->AllowInTopUp().HasValue() && !method->AllowInTopUp());
}

TEST_F(WirePaymentRecord, PaymentMethodOddities) {
    const auto method = Read<CPaymentMethod_STD>(R"(
        <PaymentMethod>
          <DriverName>Union Payment</DriverName><DriverName/><AllowCancel>uNKNOWN</AllowCancel>
          <DefaultAmount>Half</DefaultAmount><KeyNo>7</KeyNo><Storage>Card</Storage>
        </PaymentMethod>)");
    // The empty DriverName that follows does not erase Union Payment, and uNKNOWN maps to No
    // regardless of its case. KeyNo and Storage stay unset without a message, unlike Half, which
    // is logged.
    EXPECT_EQ(method->DriverName(), EPaymentDriverName::UnionPayment);
    EXPECT_EQ(method->AllowCancel(), EPaymentModifyType::No);
    EXPECT_FALSE(method->DefaultAmount().HasValue());
    EXPECT_FALSE(method->KeyNo().HasValue());
    EXPECT_FALSE(method->Storage().HasValue());
    EXPECT_THAT(method->ErrorMsg(), HasSubstr("DefaultAmount"));
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 ScaleCorvask.CPaymentMethod_STD: DefaultAmount in PaymentMethod can "
                            "not be realized: Half\n"));

    // Driver 6 has no text, so its element is missing from the output, while the unset
    // DefaultAmount is written empty. KeyNo is set here and still does not appear, since this form
    // neither reads nor writes it.
    method->DriverName(EPaymentDriverName(6));
    method->KeyNo(7);
    EXPECT_EQ(Written(*method), Compact(R"(
        <PaymentMethod>
          <ID/><AmountInputType/><AllowChange/><AllowGroupInPrinting/><AllowInRefundMode/><PayTimesLimit/>
          <AllowCancel>No</AllowCancel><AllowInTopUp/><DefaultAmount/><MaxAmount/><MinAmount/><IsEnabled/>
        </PaymentMethod>)"));
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 ScaleCorvask.CPaymentMethod_STD: DriverName in PaymentMethod is not valid: 6!\n"));

    // A number that cannot be read fails the document, where an unknown enumeration text was
    // merely logged.
    Refuse<CPaymentMethod_STD>("<PaymentMethod><MaxAmount>lots</MaxAmount></PaymentMethod>");
}

TEST_F(WirePaymentRecord, TenderMindsTheCaseOfAllButItsPosition) {
    const auto tender = RoundTrip<CTender_STD>(R"(
        <Tender>
          <ID>1</ID><Description>Euro</Description><ShortName>EU</ShortName><Decimals>2</Decimals>
          <ExchangeRate>7.5</ExchangeRate><Resolution>5</Resolution><CurrencyPosition>Postfix</CurrencyPosition>
          <CurrencySymbol>€</CurrencySymbol>
        </Tender>)");
    EXPECT_EQ(tender->Decimals(), 2);
    EXPECT_EQ(tender->Resolution(), 5);
    EXPECT_STREQ(tender->ShortName(), "EU");

    // The record keeps its earlier values during this read. The lower-case id and currencysymbol
    // are not recognised, so 1 and € stay, but currencyposition is matched in lower case, both as
    // a name and in its value prefix.
    tender->LocalStoreID("9");
    ASSERT_TRUE(tender->DeSerializeFromString(
        "<Tender><id>8</id><currencysymbol>$</currencysymbol><currencyposition>prefix</currencyposition></Tender>"));
    EXPECT_EQ(tender->TenderID(), 1);
    EXPECT_STREQ(tender->CurrencySymbol(), "€");
    EXPECT_EQ(tender->CurrencyPosition(), ECurrencyPositionType::Prefix);
    EXPECT_STREQ(tender->LocalStoreID(), "9");

    // A position without a text drops the element, and an unset one writes it empty. Written is
    // called twice before the log is taken, hence two equal messages.
    tender->CurrencyPosition(ECurrencyPositionType(2));
    EXPECT_THAT(Written(*tender), Not(HasSubstr("CurrencyPosition")));
    EXPECT_THAT(Written(*tender), Not(HasSubstr("LocalStoreID")));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("CurrencyPosition in Tender is not valid: 2!\n"),
                                       HasSubstr("CurrencyPosition in Tender is not valid: 2!\n")));
    tender->CurrencyPosition(CNullable<ECurrencyPositionType>());
    EXPECT_THAT(Written(*tender), HasSubstr("<CurrencyPosition/>"));
}

TEST_F(WirePaymentRecord, FastTenderTakesItsCurrencyFromTheAmount) {
    const auto fast = RoundTrip<CFastTender_STD>(
        R"(<FastTender><ID>2</ID><Amount Currency="USD">20</Amount></FastTender>)");
    EXPECT_EQ(fast->Currency(), ECurrency::USD);
    EXPECT_EQ(fast->Amount(), 20.0);

    // The currency on the amount prevails over the one on FastTender itself: gbp decides and EUR
    // does not, and lower case is accepted for both name and value.
    const auto other =
        Read<CFastTender_STD>(R"(<FastTender Currency="EUR"><amount currency="gbp"/></FastTender>)");
    EXPECT_EQ(other->Currency(), ECurrency::GBP);
    // An invalid currency leaves the attribute out, but the Amount element is still written.
    other->Currency(ECurrency(9));
    other->Amount(CNullable<double>());
    EXPECT_EQ(Written(*other), "<FastTender><ID/><Amount/></FastTender>");
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 ScaleCorvask.CFastTender_STD: Currency in FastTender is not valid: 9!\n"));

    Read<CFastTender_STD>(R"(<FastTender><Amount Currency="Yen">1</Amount></FastTender>)");
    EXPECT_THAT(TakeLog(), ElementsAre("4 ScaleCorvask.CFastTender_STD: Currency in FastTender can not be "
                                       "realized: Yen\n"));
}

} // namespace
