#include <tests/records/sales/sales_documents.h>
#include <tests/support/documents.h>

#include <vqrecords/records/sales/payment_method.h>
#include <vqrecords/records/sales/tender.h>
#include <vqrecords/records/sales/ticket_payment.h>

#include <functional>
#include <map>
#include <string>

namespace {

using PaymentTest = DocumentTest;

TEST_F(PaymentTest, WholePaymentSurvivesReadCopyAndWrite) {
    const auto payment = RoundTrip<CVQObjectTicketPayment>(kFullPayment);

    EXPECT_EQ(payment->PaymentID(), 1);
    EXPECT_STREQ(payment->PaymentName(), "Card");
    EXPECT_EQ(At(2024, 3, 5, 8, 11, 12), payment->TradeTime());
    EXPECT_EQ(payment->PaymentValue(), 20.5);
    EXPECT_EQ(payment->RefundFlag(), false);
    EXPECT_EQ(payment->PaymentConfirmed(), true);
    EXPECT_EQ(payment->RemainMoney(), 0.5);
    EXPECT_STREQ(payment->CardNo(), "6222020000000001");
    EXPECT_EQ(payment->SeqNo(), 2);
    EXPECT_EQ(payment->UserID(), 3);
    EXPECT_STREQ(payment->FlowNo(), "F4");
    EXPECT_STREQ(payment->ScaleID(), "S5");
    EXPECT_STREQ(payment->LocalStoreID(), "L6");
    EXPECT_STREQ(payment->CWANID(), "W7");
    EXPECT_STREQ(payment->ScaleType(), "SM-8");
    EXPECT_EQ(payment->TicketNo(), 9);
    EXPECT_EQ(payment->SubNo(), 10);
    EXPECT_STREQ(payment->DeviceID(), "D11");
    EXPECT_STREQ(payment->IPPoint(), "10.0.0.12");
    EXPECT_EQ(At(2024, 3, 1, 0, 0, 1), payment->DateBak1());
    EXPECT_EQ(At(2024, 3, 2, 0, 0, 2), payment->DateBak2());
    EXPECT_EQ(At(2024, 3, 3, 0, 0, 3), payment->DateBak3());
    EXPECT_EQ(payment->NumberBak1(), 13.5);
    EXPECT_EQ(payment->NumberBak2(), 14.5);
    EXPECT_EQ(payment->NumberBak3(), 15.5);
    EXPECT_STREQ(payment->StringBak1(), "X1");
    EXPECT_STREQ(payment->StringBak2(), "X2");
    EXPECT_STREQ(payment->StringBak3(), "X3");
    EXPECT_EQ(payment->IsReopened(), true);
    EXPECT_EQ(payment->IsVoided(), false);
    EXPECT_EQ(payment->PosTotalAmount(), 16.5);
    EXPECT_EQ(payment->PosDiscountAmount(), 17.5);
    EXPECT_EQ(payment->PosBonusAmount(), 18.25);
    EXPECT_EQ(payment->PosBonus(), 19);
    EXPECT_EQ(payment->PosMemberLevel(), 20);
    EXPECT_STREQ(payment->PosFlowNo(), "PF");
    EXPECT_STREQ(payment->PosTransNo(), "PT");
    EXPECT_STREQ(payment->PosMerchantNo(), "PM");
    EXPECT_STREQ(payment->PosTerminalNo(), "PX");
    EXPECT_STREQ(payment->PosBatchNo(), "PB");
    EXPECT_STREQ(payment->PosVoucherNo(), "PV");
    EXPECT_STREQ(payment->PosDate(), "20240305");
    EXPECT_STREQ(payment->PosTime(), "081112");
    EXPECT_STREQ(payment->PosRefNo(), "PR");
    EXPECT_EQ(payment->CancelFlag(), false);
    EXPECT_EQ(payment->ManualConfirmFlag(), 21);
    EXPECT_STREQ(payment->TradeNo(), "TN");
    EXPECT_STREQ(payment->TenderValue()->Currency(), "EUR");
    EXPECT_EQ(payment->TenderValue()->ExchangeRate(), 1.1);
    EXPECT_EQ(payment->TenderValue()->Value(), 18.5);
}

// One document cannot tell two flags of the same value apart, so each is set alone.
TEST_F(PaymentTest, EachFlagReachesItsOwnField) {
    for (const std::string flag :
         {"RefundFlag", "PaymentConfirmed", "IsReopened", "IsVoided", "CancelFlag"}) {
        const auto payment =
            Read<CVQObjectTicketPayment>("<Payment><" + flag + ">true</" + flag + "></Payment>");
        const std::pair<const char*, CNullable<bool>> fields[] = {
            {"RefundFlag", payment->RefundFlag()}, {"PaymentConfirmed", payment->PaymentConfirmed()},
            {"IsReopened", payment->IsReopened()}, {"IsVoided", payment->IsVoided()},
            {"CancelFlag", payment->CancelFlag()},
        };
        for (const auto& [name, value] : fields)
            EXPECT_EQ(value.HasValue(), name == flag) << flag << " reached " << name;
    }
}

TEST_F(PaymentTest, AnEmptyPaymentHandsOverItsValuesButNoText) {
    const auto payment = New<CVQObjectTicketPayment>();
    EXPECT_EQ(Written(*payment), Compact(R"(<Payment>
        <PaymentID/><TradeTime/><PaymentValue/><RefundFlag/><PaymentConfirmed/><RemainMoney/><SeqNo/>
        <UserID/><TicketNo/><SubNo/><DateBak1/><DateBak2/><DateBak3/><NumberBak1/><NumberBak2/>
        <NumberBak3/><IsReopened/><IsVoided/><PosTotalAmount/><PosDiscountAmount/><PosBonusAmount/>
        <PosBonus/><PosMemberLevel/><CancelFlag/><ManualConfirmFlag/></Payment>)"));
    EXPECT_STREQ(payment->LocalStoreID(), "0");
    payment->LocalStoreID("");
    EXPECT_STREQ(payment->LocalStoreID(), "0");
    EXPECT_THAT(Written(*payment), HasSubstr("<UserID/><LocalStoreID/><TicketNo/>"));
}

TEST_F(PaymentTest, TheLaterTenderValueWinsAndTheSyncFlagStaysOut) {
    const auto payment = Read<CVQObjectTicketPayment>(R"(<Payment Currency="USD">
        <TenderValue Currency="HKD">1</TenderValue><TenderValue Currency="Shells">2</TenderValue>
        <SyncFlag>x</SyncFlag><PaymentID>5</PaymentID></Payment>)");
    EXPECT_STREQ(payment->TenderValue()->Currency(), "Shells");
    EXPECT_FALSE(payment->TenderValue()->ExchangeRate().HasValue());
    EXPECT_EQ(payment->SyncFlag(), nullptr);

    payment->SyncFlag("synced");
    const auto copy = New<CVQObjectTicketPayment>(*payment);
    EXPECT_STREQ(copy->SyncFlag(), "synced");
    EXPECT_THAT(Written(*copy), Not(HasSubstr("synced")));

    payment->TenderValue(nullptr);
    EXPECT_EQ(payment->TenderValue(), nullptr);
    EXPECT_STREQ(copy->TenderValue()->Currency(), "Shells");
}

TEST_F(PaymentTest, AmountsInAnyCurrency) {
    const auto tender = Read<CVQObjectPaymentTenderValue>(R"(<TenderValue Currency="xau">3</TenderValue>)");
    EXPECT_STREQ(tender->Currency(), "xau");
    Refuse<CVQObjectPaymentTenderValue>(R"(<TenderValue ExchangeRate="high"/>)");

    const auto value = RoundTrip<CVQObjectPaymentValue>(R"(<PaymentValue Currency="JPY">500</PaymentValue>)");
    EXPECT_EQ(value->Currency(), ECurrency::JPY);
    ASSERT_TRUE(value->DeSerializeFromString(R"(<PaymentValue Currency="eur">2</PaymentValue>)"));
    EXPECT_EQ(value->Currency(), ECurrency::EUR);
    ASSERT_TRUE(value->DeSerializeFromString(R"(<PaymentValue Currency="">3</PaymentValue>)"));
    EXPECT_EQ(value->Currency(), ECurrency::EUR);

    ASSERT_TRUE(value->DeSerializeFromString(R"(<PaymentValue Currency="xau">4</PaymentValue>)"));
    EXPECT_EQ(value->Value(), 4);
    EXPECT_FALSE(value->Currency().HasValue());
    EXPECT_STREQ(value->ErrorMsg(), "Currency in PaymentValue can not be gained, content = xau");
    EXPECT_THAT(TakeLog(), ElementsAre("4 Tavrin.CVQObjectPaymentValue: Currency in PaymentValue can not be "
                                       "realized: xau\n"));

    value->Currency(static_cast<ECurrency>(6));
    EXPECT_EQ(Written(*value), "<PaymentValue>4</PaymentValue>");
    EXPECT_STREQ(value->ErrorMsg(), "Currency in PaymentValue is not valid");
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectPaymentValue: Currency in PaymentValue is not valid: 6!\n"));

    // The amount is only the text of an element of the class's own name.
    const auto renamed = New<CVQObjectPaymentValue>("Paid");
    ASSERT_TRUE(renamed->DeSerializeFromString("<Paid>5</Paid>"));
    EXPECT_FALSE(renamed->Value().HasValue());
    const auto tendered = New<CVQObjectPaymentTenderValue>("Given");
    ASSERT_TRUE(tendered->DeSerializeFromString("<TenderValue>6</TenderValue>"));
    EXPECT_EQ(tendered->Value(), 6);
}

TEST_F(PaymentTest, TicketDiscount) {
    const auto discount = RoundTrip<CVQObjectTicketDiscount>(
        R"(<Discount ID="3" Name="Staff" Type="Percentage" Value="12.5"/>)");
    EXPECT_EQ(discount->DiscountID(), 3);
    EXPECT_STREQ(discount->DiscountName(), "Staff");
    EXPECT_EQ(discount->Type(), EDiscountType::Percentage);
    EXPECT_EQ(discount->Value(), 12.5);
    EXPECT_STREQ(CVQObjectTicketDiscount::NodeTag(), "Discount");

    ASSERT_TRUE(discount->DeSerializeFromString(R"(<Discount Type="ABSOLUTE"><ID>9</ID>4</Discount>)"));
    EXPECT_EQ(discount->Type(), EDiscountType::Absolute);
    EXPECT_EQ(discount->DiscountID(), 3);
    EXPECT_EQ(discount->Value(), 12.5);

    ASSERT_TRUE(discount->DeSerializeFromString(R"(<Discount Type="Free"/>)"));
    EXPECT_FALSE(discount->Type().HasValue());
    EXPECT_STREQ(discount->ErrorMsg(), "Type in Discount can not be gained, content = Free");
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 Tavrin.CVQObjectTicketDiscount: Type in Discount can not be realized: Free\n"));
    Refuse<CVQObjectTicketDiscount>(R"(<Discount ID="three"/>)");
    Refuse<CVQObjectTicketDiscount>(R"(<Discount Value="much"/>)");

    const auto empty = New<CVQObjectTicketDiscount>();
    EXPECT_EQ(Written(*empty), "<Discount/>");
    empty->Type(static_cast<EDiscountType>(2));
    empty->DiscountID(1);
    EXPECT_EQ(Written(*empty), R"(<Discount ID="1"/>)");
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectTicketDiscount: Type in Discount is not valid: 2!\n"));
}

// ---- Payment methods ----

TEST_F(PaymentTest, WholePaymentMethodSurvivesReadCopyAndWrite) {
    const auto method = RoundTrip<CVQObjectPaymentMethod>(R"(<PaymentMethod>
        <ID>1</ID><Name>Member card</Name><DriverName>Magnet Balance</DriverName>
        <AmountInputType>FixToOpenAmount</AmountInputType><AllowChange>true</AllowChange>
        <AllowGroupInPrinting>false</AllowGroupInPrinting><AllowInRefundMode>true</AllowInRefundMode>
        <PayTimesLimit>2</PayTimesLimit><AllowCancel>Allow Delete</AllowCancel><AllowInTopUp>false</AllowInTopUp>
        <DefaultAmount>OpenAmount</DefaultAmount><MaxAmount>500.5</MaxAmount><MinAmount>0.5</MinAmount>
        <PasswordInputType>CardReader</PasswordInputType><PrintCardNumber>true</PrintCardNumber>
        <PrintCardRemain>false</PrintCardRemain><CardNoType>Integer</CardNoType><Storage>Card</Storage>
        <KeyNo>3</KeyNo><Enabled>true</Enabled>
        <LocalStoreID>S</LocalStoreID><CWANID>W</CWANID><DeleteFlag>false</DeleteFlag>
        <ReadOnlyFlag>true</ReadOnlyFlag></PaymentMethod>)");
    EXPECT_EQ(method->PaymentID(), 1);
    EXPECT_STREQ(method->PaymentName(), "Member card");
    EXPECT_EQ(method->DriverName(), EPaymentDriverName::MagnetBalance);
    EXPECT_EQ(method->AmountInputType(), EAmountInputType::FixToOpenAmount);
    EXPECT_EQ(method->AllowChange(), true);
    EXPECT_EQ(method->AllowGroupInPrinting(), false);
    EXPECT_EQ(method->AllowInRefundMode(), true);
    EXPECT_EQ(method->AllowInTopUp(), false);
    EXPECT_EQ(method->PayTimesLimit(), 2);
    EXPECT_EQ(method->AllowCancel(), EPaymentModifyType::AllowDelete);
    EXPECT_EQ(method->DefaultAmount(), EDefaultAmount::OpenAmount);
    EXPECT_EQ(method->MaxAmount(), 500.5);
    EXPECT_EQ(method->MinAmount(), 0.5);
    EXPECT_EQ(method->PasswordInputType(), EPasswordInputType::CardReader);
    EXPECT_EQ(method->PrintCardNumber(), true);
    EXPECT_EQ(method->PrintCardRemain(), false);
    EXPECT_EQ(method->CardNoType(), ECardNoType::Integer);
    EXPECT_EQ(method->Storage(), ECardStorageType::Card);
    EXPECT_EQ(method->KeyNo(), 3);
    EXPECT_EQ(method->Enabled(), true);

    EXPECT_EQ(Written(*New<CVQObjectPaymentMethod>()), Compact(R"(<PaymentMethod>
        <ID/><DriverName/><AmountInputType/><AllowChange/><AllowGroupInPrinting/><AllowInRefundMode/>
        <PayTimesLimit/><AllowCancel/><AllowInTopUp/><DefaultAmount/><MaxAmount/><MinAmount/>
        <PasswordInputType/><PrintCardNumber/><PrintCardRemain/><CardNoType/><Storage/><KeyNo/><Enabled/>
        <DeleteFlag/><ReadOnlyFlag/></PaymentMethod>)"));

    // A copy is a payment method whatever a host has made of its source.
    method->DataType(EDataType::Tender);
    EXPECT_EQ(New<CVQObjectPaymentMethod>(*method)->DataType(), EDataType::PaymentMethod);
    EXPECT_EQ(New<CVQObjectPaymentMethod>(*method, "Method")->DataType(), EDataType::PaymentMethod);
}

TEST_F(PaymentTest, AllowCancelMayComeAsAFlag) {
    const struct {
        const char* text;
        CNullable<EPaymentModifyType> value;
        const char* written;
    } cases[] = {
        {"true", EPaymentModifyType::AllowModifyAndDelete,
         "<AllowCancel>Allow Modify and Delete</AllowCancel>"},
        {"1", EPaymentModifyType::AllowModifyAndDelete, "<AllowCancel>Allow Modify and Delete</AllowCancel>"},
        {"FALSE", EPaymentModifyType::No, "<AllowCancel>No</AllowCancel>"},
        {"allow modify", EPaymentModifyType::AllowModify, "<AllowCancel>Allow Modify</AllowCancel>"},
        {"", EPaymentModifyType::AllowDelete, "<AllowCancel>Allow Delete</AllowCancel>"},
        {"Maybe", {}, "<AllowCancel/>"},
    };
    for (const auto& c : cases) {
        const auto method = New<CVQObjectPaymentMethod>();
        method->AllowCancel(EPaymentModifyType::AllowDelete);
        ASSERT_TRUE(method->DeSerializeFromString(std::string("<PaymentMethod><AllowCancel>") + c.text +
                                                  "</AllowCancel></PaymentMethod>"));
        EXPECT_EQ(method->AllowCancel(), c.value) << c.text;
        EXPECT_THAT(Written(*method), HasSubstr(c.written));
    }
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectPaymentMethod: AllowCancel in PaymentMethod can not be "
                            "realized: Maybe\n"));
}

/// Sets an enumerated field of a payment method from its number.
template <class Enum>
std::function<void(CVQObjectPaymentMethod&, int)>
SetterOf(void (CVQObjectPaymentMethod::*set)(CNullable<Enum>)) {
    return [set](CVQObjectPaymentMethod& method, int value) { (method.*set)(static_cast<Enum>(value)); };
}

TEST_F(PaymentTest, EveryPaymentMethodTextStandsForItsValue) {
    using Method = CVQObjectPaymentMethod;
    const std::map<std::string, std::function<void(Method&, int)>> setters = {
        {"AmountInputType", SetterOf(&Method::AmountInputType)},
        {"DefaultAmount", SetterOf(&Method::DefaultAmount)},
        {"AllowCancel", SetterOf(&Method::AllowCancel)},
        {"DriverName", SetterOf(&Method::DriverName)},
        {"PasswordInputType", SetterOf(&Method::PasswordInputType)},
        {"CardNoType", SetterOf(&Method::CardNoType)},
        {"Storage", SetterOf(&Method::Storage)},
    };
    const struct {
        const char* element;
        int value;
        const char* text;
    } cases[] = {
        {"AmountInputType", 0, "LimitedFreeInput"},
        {"AmountInputType", 1, "FreeInput"},
        {"AmountInputType", 2, "FixToOpenAmount"},
        {"DefaultAmount", 0, "Zero"},
        {"DefaultAmount", 1, "OpenAmount"},
        {"AllowCancel", 0, "No"},
        {"AllowCancel", 1, "Allow Modify"},
        {"AllowCancel", 2, "Allow Delete"},
        {"AllowCancel", 3, "Allow Modify and Delete"},
        {"DriverName", 0, "RFID Balance"},
        {"DriverName", 1, "IC Balance"},
        {"DriverName", 2, "Magnet Balance"},
        {"DriverName", 3, "RED Payment"},
        {"DriverName", 4, "Social Payment"},
        {"DriverName", 5, "Union Payment"},
        {"PasswordInputType", 0, "None"},
        {"PasswordInputType", 1, "CardReader"},
        {"CardNoType", 0, "String"},
        {"CardNoType", 1, "Integer"},
        {"Storage", 0, "Server"},
        {"Storage", 1, "Card"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string element = std::string("<") + c.element + ">" + c.text + "</" + c.element + ">";
        const auto method = New<Method>();
        setters.at(c.element)(*method, c.value);
        EXPECT_THAT(Written(*method), HasSubstr(element));

        // Read in capitals, the text comes back as the same value.
        const auto read = Read<Method>(std::string("<PaymentMethod><") + c.element + ">" + Shouted(c.text) +
                                       "</" + c.element + "></PaymentMethod>");
        EXPECT_THAT(Written(*read), HasSubstr(element));
    }
}

TEST_F(PaymentTest, PaymentMethodTexts) {
    const auto method = New<CVQObjectPaymentMethod>();
    method->DriverName(EPaymentDriverName::UnionPayment);
    ASSERT_TRUE(method->DeSerializeFromString(R"(<PaymentMethod><DriverName/><DataFile>x</DataFile>
        <AmountInputType>freeinput</AmountInputType></PaymentMethod>)"));
    EXPECT_EQ(method->DriverName(), EPaymentDriverName::UnionPayment);
    EXPECT_EQ(method->AmountInputType(), EAmountInputType::FreeInput);
    EXPECT_EQ(method->DataFile(), nullptr);

    for (const char* field :
         {"DriverName", "AmountInputType", "DefaultAmount", "PasswordInputType", "CardNoType", "Storage"}) {
        ASSERT_TRUE(method->DeSerializeFromString(std::string("<PaymentMethod><") + field + ">Other</" +
                                                  field + "></PaymentMethod>"));
        EXPECT_THAT(TakeLog(), ElementsAre("4 Tavrin.CVQObjectPaymentMethod: " + std::string(field) +
                                           " in PaymentMethod can not be realized: Other\n"));
    }
    EXPECT_FALSE(method->DriverName().HasValue() || method->Storage().HasValue());

    method->AmountInputType(static_cast<EAmountInputType>(5));
    method->DriverName(static_cast<EPaymentDriverName>(6));
    method->KeyNo(4);
    const std::string written = Written(*method);
    EXPECT_THAT(written, Not(HasSubstr("<AmountInputType")));
    EXPECT_THAT(written, Not(HasSubstr("<DriverName")));
    EXPECT_THAT(written, HasSubstr("<KeyNo>4</KeyNo>"));
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 Tavrin.CVQObjectPaymentMethod: DriverName in PaymentMethod is not valid: 6!\n",
                    "4 Tavrin.CVQObjectPaymentMethod: AmountInputType in PaymentMethod is not valid: 5!\n"));

    CNullable<EPaymentDriverName> driver;
    EXPECT_TRUE(ParsePaymentDriverName("rfid balance", driver));
    EXPECT_EQ(driver, EPaymentDriverName::RFIDBalance);
    auto known = EPaymentDriverName::ICBalance;
    EXPECT_FALSE(StringToPaymentDriverName("RFID Balance", known));
    EXPECT_EQ(known, EPaymentDriverName::ICBalance);
    char* text = nullptr;
    EXPECT_TRUE(PaymentDriverNameToString(EPaymentDriverName::RFIDBalance, text));
    EXPECT_STREQ(text, "RFID Balance");
    EXPECT_FALSE(PaymentDriverNameToString(static_cast<EPaymentDriverName>(6), text));
    EXPECT_EQ(text, nullptr);
}

// ---- Tenders ----

TEST_F(PaymentTest, Tender) {
    const auto tender = RoundTrip<CVQObjectTender>(R"(<Tender>
        <ID>1</ID><Description>Euro</Description><ShortName>EUR</ShortName><Decimals>2</Decimals>
        <ExchangeRate>7.5</ExchangeRate><Resolution>5</Resolution><CurrencyPosition>Postfix</CurrencyPosition>
        <CurrencySymbol>€</CurrencySymbol><LocalStoreID>S</LocalStoreID><CWANID>W</CWANID>
        <DeleteFlag>false</DeleteFlag><ReadOnlyFlag>true</ReadOnlyFlag></Tender>)");
    EXPECT_EQ(tender->TenderID(), 1);
    EXPECT_STREQ(tender->Description(), "Euro");
    EXPECT_STREQ(tender->ShortName(), "EUR");
    EXPECT_EQ(tender->Decimals(), 2);
    EXPECT_EQ(tender->ExchangeRate(), 7.5);
    EXPECT_EQ(tender->Resolution(), 5);
    EXPECT_EQ(tender->CurrencyPosition(), ECurrencyPositionType::Postfix);
    EXPECT_STREQ(tender->CurrencySymbol(), "€");

    // Its own names must be spelled exactly; the tail and the position may come in any case.
    ASSERT_TRUE(tender->DeSerializeFromString(R"(<Tender>
        <id>9</id><shortname>X</shortname><EXCHANGERATE>9</EXCHANGERATE><localstoreid>T</localstoreid>
        <deleteflag>true</deleteflag><currencyposition>prefix</currencyposition></Tender>)"));
    EXPECT_EQ(tender->TenderID(), 1);
    EXPECT_STREQ(tender->ShortName(), "EUR");
    EXPECT_EQ(tender->ExchangeRate(), 7.5);
    EXPECT_STREQ(tender->LocalStoreID(), "T");
    EXPECT_EQ(tender->DeleteFlag(), true);
    EXPECT_EQ(tender->CurrencyPosition(), ECurrencyPositionType::Prefix);

    ASSERT_TRUE(tender->DeSerializeFromString("<Tender><CurrencyPosition>Above</CurrencyPosition></Tender>"));
    EXPECT_FALSE(tender->CurrencyPosition().HasValue());
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 Tavrin.CVQObjectTender: CurrencyPosition in Tender can not be realized: Above\n"));
    tender->CurrencyPosition(ECurrencyPositionType::Prefix);
    EXPECT_THAT(Written(*tender), HasSubstr("<CurrencyPosition>Prefix</CurrencyPosition>"));
    tender->CurrencyPosition(static_cast<ECurrencyPositionType>(2));
    EXPECT_THAT(Written(*tender), HasSubstr("<Resolution>5</Resolution><CurrencySymbol>"));
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectTender: CurrencyPosition in Tender is not valid: 2!\n"));
}

TEST_F(PaymentTest, FastTenderTakesItsCurrencyFromTheAmount) {
    const auto fast = RoundTrip<CVQObjectFastTender>(R"(<FastTender>
        <ID>4</ID><Amount Currency="GBP">20</Amount><LocalStoreID>S</LocalStoreID><CWANID>W</CWANID>
        <DeleteFlag>true</DeleteFlag><ReadOnlyFlag>false</ReadOnlyFlag></FastTender>)");
    EXPECT_EQ(fast->FasTenderID(), 4);
    EXPECT_EQ(fast->Currency(), ECurrency::GBP);
    EXPECT_EQ(fast->Amount(), 20);

    EXPECT_EQ(Written(*New<CVQObjectFastTender>()),
              "<FastTender><ID/><Amount/><DeleteFlag/><ReadOnlyFlag/></FastTender>");

    const auto elsewhere = Read<CVQObjectFastTender>(
        R"(<FastTender Currency="USD"><ID Currency="USD">1</ID><Amount>2</Amount></FastTender>)");
    EXPECT_FALSE(elsewhere->Currency().HasValue());
    ASSERT_TRUE(elsewhere->DeSerializeFromString(R"(<FastTender><Amount Currency="usd"/></FastTender>)"));
    EXPECT_EQ(elsewhere->Currency(), ECurrency::USD);

    ASSERT_TRUE(elsewhere->DeSerializeFromString(R"(<FastTender><Amount Currency="Beads"/></FastTender>)"));
    EXPECT_FALSE(elsewhere->Currency().HasValue());
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 Tavrin.CVQObjectFastTender: Currency in FastTender can not be realized: Beads\n"));
    elsewhere->Currency(static_cast<ECurrency>(7));
    elsewhere->Amount(2);
    EXPECT_THAT(Written(*elsewhere), HasSubstr("<Amount>2</Amount>"));
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectFastTender: Currency in FastTender is not valid: 7!\n"));
}

} // namespace
