#include <tests/support/documents.h>

#include <vqrecords/records/sales/card_payment.h>

namespace {

using CardPaymentTest = DocumentTest;
using Command = CVQObjectCardPaymentCommand;

TEST_F(CardPaymentTest, WholeCommandSurvivesReadCopyAndWrite) {
    const auto command = RoundTrip<Command>(R"(
        <Command Encryped="AES" MemberDataType="TrackData" PasswordType="Encrypted">
          <MemberData>;6222=2512?</MemberData>
          <DeviceID>77</DeviceID>
          <Password>c2VjcmV0</Password>
          <ReceiptID>12</ReceiptID>
          <PaymentSeq>2</PaymentSeq>
          <Date>2024-03-05T08:09:10</Date>
          <PaymentMethodID>3</PaymentMethodID>
          <Amount Currency="CNY">12.5</Amount>
          <LocalStoreID>S</LocalStoreID>
          <CWANID>W</CWANID>
          <TopUpFlag>1</TopUpFlag>
          <TradeNo>T4</TradeNo>
        </Command>)");
    EXPECT_STREQ(command->Encryped(), "AES");
    EXPECT_EQ(command->MemberDataType(), EMemberDataType::TrackData);
    EXPECT_EQ(command->PasswordType(), EMemberPasswordType::Encrypted);
    EXPECT_STREQ(command->MemberData(), ";6222=2512?");
    EXPECT_STREQ(command->DeviceID(), "77");
    EXPECT_STREQ(command->Password(), "c2VjcmV0");
    EXPECT_STREQ(command->ReceiptID(), "12");
    EXPECT_EQ(command->PaymentSeq(), 2);
    EXPECT_EQ(At(2024, 3, 5, 8, 9, 10), command->Date());
    EXPECT_EQ(command->PaymentMethodID(), 3);
    EXPECT_EQ(command->Currency(), ECurrency::CNY);
    EXPECT_EQ(command->Amount(), 12.5);
    EXPECT_STREQ(command->LocalStoreID(), "S");
    EXPECT_STREQ(command->CWANID(), "W");
    EXPECT_EQ(command->TopUpFlag(), 1);
    EXPECT_STREQ(command->TradeNo(), "T4");
}

TEST_F(CardPaymentTest, TheTypesAlsoComeAsChildElements) {
    const auto command = Read<Command>(R"(<Command Encryped="1">
        <MemberDataType>memberbarcode</MemberDataType><PasswordType>plain</PasswordType></Command>)");
    EXPECT_EQ(command->MemberDataType(), EMemberDataType::MemberBarcode);
    EXPECT_EQ(command->PasswordType(), EMemberPasswordType::Plain);
    EXPECT_EQ(Written(*command), Compact(R"(
        <Command Encryped="1" MemberDataType="MemberBarcode" PasswordType="Plain">
          <ReceiptID>0</ReceiptID><PaymentSeq/><Date/><PaymentMethodID/><Amount/><TopUpFlag/></Command>)"));

    for (const auto& [read, written] :
         {std::pair{"manualinput", "ManualInput"}, {"PAYMENTBARCODE", "PaymentBarcode"}}) {
        ASSERT_TRUE(command->DeSerializeFromString(std::string("<Command><MemberDataType>") + read +
                                                   "</MemberDataType></Command>"));
        EXPECT_THAT(Written(*command), HasSubstr(std::string("MemberDataType=\"") + written + "\""));
    }

    ASSERT_TRUE(command->DeSerializeFromString("<Command><MemberDataType>Chip</MemberDataType></Command>"));
    EXPECT_FALSE(command->MemberDataType().HasValue());
    EXPECT_EQ(command->PasswordType(), EMemberPasswordType::Plain);
    EXPECT_STREQ(command->ErrorMsg(), "MemberDataType in Command can not be gained, content = Chip");
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 VQHalvaneData.CVQObjectCardPaymentCommand: MemberDataType in Command "
                            "can not be realized: Chip\n"));
}

TEST_F(CardPaymentTest, TheReceiptIDIsReducedToTheNumberAfterTheDevice) {
    const struct {
        const char* elements;
        const char* receipt;
    } cases[] = {
        {"<DeviceID>1</DeviceID><ReceiptID>105</ReceiptID>", "5"},
        {"<DeviceID>123</DeviceID><ReceiptID>45</ReceiptID>", "45"},
        {"<DeviceID>7</DeviceID><ReceiptID>7123</ReceiptID><PaymentSeq>1</PaymentSeq>", "123"},
        {"<ReceiptID>0042</ReceiptID>", "42"},
        {"<DeviceID>7</DeviceID>", "0"},
        {"<DeviceID>7</DeviceID><ReceiptID>7A1</ReceiptID>", "0"},
        {"<ReceiptID>-12</ReceiptID>", "-12"},
    };
    for (const auto& c : cases) {
        const auto command = Read<Command>(std::string("<Command>") + c.elements + "</Command>");
        EXPECT_STREQ(command->ReceiptID(), c.receipt) << c.elements;
    }
}

TEST_F(CardPaymentTest, CurrencyIsTakenOnlyFromTheAmount) {
    const auto command =
        Read<Command>(R"(<Command Currency="USD"><Date Currency="USD"/><Amount/></Command>)");
    EXPECT_FALSE(command->Currency().HasValue());
    ASSERT_TRUE(command->DeSerializeFromString(R"(<Command><Amount Currency="eur">2</Amount></Command>)"));
    EXPECT_EQ(command->Currency(), ECurrency::EUR);

    // An unknown currency is noted but not logged.
    ASSERT_TRUE(command->DeSerializeFromString(R"(<Command><Amount Currency="Gold">3</Amount></Command>)"));
    EXPECT_FALSE(command->Currency().HasValue());
    EXPECT_EQ(command->Amount(), 3);
    EXPECT_STREQ(command->ErrorMsg(), "Currency in Command can not be gained, content = Gold");
}

TEST_F(CardPaymentTest, AValueWithoutATextLeavesItsAttributeEmpty) {
    const auto command = New<Command>();
    command->MemberDataType(static_cast<EMemberDataType>(7));
    command->PasswordType(static_cast<EMemberPasswordType>(2));
    command->Currency(static_cast<ECurrency>(6));
    command->Password("hunter2");
    command->MemberData("6222020000000001");
    EXPECT_EQ(Written(*command),
              "<Command><MemberData>6222020000000001</MemberData><Password>hunter2</Password><PaymentSeq/>"
              "<Date/><PaymentMethodID/><Amount/><TopUpFlag/></Command>");
    EXPECT_STREQ(command->ErrorMsg(), "Currency in Command is not valid");
    EXPECT_THAT(
        TakeLog(),
        ElementsAre(
            "4 VQHalvaneData.CVQObjectCardPaymentCommand: MemberDataType in Command is not valid: 7!\n",
            "4 VQHalvaneData.CVQObjectCardPaymentCommand: PasswordType in Command is not valid: 2!\n",
            "4 VQHalvaneData.CVQObjectCardPaymentCommand: Currency in Command is not valid: 6!\n"));
}

TEST_F(CardPaymentTest, ARefusedCommandKeepsItsSecrets) {
    const auto command = Refuse<Command>(R"(<Command>
        <MemberData>6222020000000001</MemberData><Password>hunter2</Password><PaymentSeq>hunter2</PaymentSeq>
        </Command>)");
    EXPECT_THAT(std::string(sax.ErrorMsg()), Not(HasSubstr("hunter2")));
    EXPECT_THAT(std::string(sax.ErrorMsg()), Not(HasSubstr("6222")));
    EXPECT_THAT(std::string(command->ErrorMsg() ? command->ErrorMsg() : ""), Not(HasSubstr("hunter2")));
}

TEST_F(CardPaymentTest, Response) {
    const auto response = RoundTrip<CVQObjectCardPaymentResponse>(R"(<Response Encryped="no">
        <ResponseCode>200</ResponseCode><MemberName>Ann</MemberName><MemberID>M1</MemberID>
        <Membership>Gold</Membership><BonusRate>1.5</BonusRate><Balance>99.25</Balance>
        <Description>OK</Description></Response>)");
    EXPECT_STREQ(response->Encryped(), "no");
    EXPECT_EQ(response->ResponseCode(), 200);
    EXPECT_STREQ(response->MemberName(), "Ann");
    EXPECT_STREQ(response->MemberID(), "M1");
    EXPECT_STREQ(response->Membership(), "Gold");
    EXPECT_EQ(response->BonusRate(), 1.5);
    EXPECT_EQ(response->Balance(), 99.25);
    EXPECT_STREQ(response->Description(), "OK");

    const auto nested =
        Read<CVQObjectCardPaymentResponse>(R"(<Response><MemberID Encryped="yes"/></Response>)");
    EXPECT_EQ(nested->Encryped(), nullptr);
    EXPECT_EQ(Written(*nested), "<Response><ResponseCode/><BonusRate/><Balance/></Response>");
}

} // namespace
