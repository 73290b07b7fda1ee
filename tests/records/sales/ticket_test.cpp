/*
 * Tests how ticket records and their parts (weight, VAT summary, ticket number) pass between XML
 * text and objects. One full document is read, copied and written back, and the result must match
 * the source text. Smaller documents, or fields set by hand, then test one rule at a time: null
 * fields, second reads, enumeration texts, length limits and lines that cannot be written. Several
 * checks end by comparing the error message and the lines from TakeLog word for word, so a changed
 * message fails here too. Loops that call TakeLog in each turn rely on it returning just the lines
 * logged since the previous call.
 */
#include <tests/records/sales/sales_documents.h>
#include <tests/support/documents.h>

#include <vqrecords/records/sales/ticket.h>
#include <vqrecords/records/sales/ticket_no.h>

#include <functional>

namespace {

using TicketTest = DocumentTest;

// A refund with two lines, two payments and two VAT summaries.
const std::string kFullTicket = R"(
    <Ticket>
      <FlowNo>F1</FlowNo>
      <ScaleID>S2</ScaleID>
      <ScaleType>SM-120</ScaleType>
      <TicketNo>3</TicketNo>
      <SubNo>4</SubNo>
      <DeviceID>D5</DeviceID>
      <IPPoint>10.0.0.6</IPPoint>
      <PaperType>7</PaperType>
      <SellType>8</SellType>
      <ReceiptID>R9</ReceiptID>
      <ReceiptDate>2024-03-05T08:09:10</ReceiptDate>
      <SalesType>Refund</SalesType>
      <State>OnHold</State>
      <VoidDate>2024-03-06T09:10:11.125</VoidDate>
      <ReopenedReceiptID>R10</ReopenedReceiptID>
      <Items>11</Items>
      <UserID>12</UserID>
      <CustomerID>13</CustomerID>
      <BarcodeID>14</BarcodeID>
      <Weight UnitOfMeasureCode="LBR">1.75</Weight>
      <PriceToPay>15.5</PriceToPay>
      <Amount>16.5</Amount>
      <DiscountAmount>17.5</DiscountAmount>
      <DiscountID>18</DiscountID>
      <DiscountPercentage>19.5</DiscountPercentage>
      <DiscountAbsolute>20.5</DiscountAbsolute>
      <DiscountPay>21.5</DiscountPay>
      <DiscountType>Absolute</DiscountType>
      <Change>22.5</Change>
      <RoundAmount>0.04</RoundAmount>
      <CashSum>23.5</CashSum>
      <TotalSum>24.5</TotalSum>
      <NoCashSum>25.5</NoCashSum>
      <Training>true</Training>
      <VatPercentType>ToGo</VatPercentType>
      <FiscalExported>false</FiscalExported>
      <PromotionID>26</PromotionID>
      <PromotionType>PercentDiscount</PromotionType>
      <ContactID>C1</ContactID>
      <ContactID>C2</ContactID>
      <ContractType>Warehouse</ContractType>
      <LocalStoreID>L27</LocalStoreID>)" +
                                kFullPayment + R"(
      <Payment><PaymentID>2</PaymentID><PaymentName>Cash</PaymentName><TradeTime/><PaymentValue>5</PaymentValue>
        <RefundFlag/><PaymentConfirmed/><RemainMoney/><SeqNo/><UserID/><TicketNo/><SubNo/>
        <DateBak1/><DateBak2/><DateBak3/><NumberBak1/><NumberBak2/><NumberBak3/><IsReopened/><IsVoided/>
        <PosTotalAmount/><PosDiscountAmount/><PosBonusAmount/><PosBonus/><PosMemberLevel/>
        <CancelFlag/><ManualConfirmFlag/></Payment>)" +
                                kFullRegistration + R"(
      <Registration><ScaleID>S2</ScaleID><TicketNo/><SubNo/><SellType/><UserID/><SalesType>Sales</SalesType>
        <PLU>41</PLU><DepartmentID/><TradeDate/><GroupID/><Count>1</Count><PaperType/><VoidType/>
        <WeightOriginType/><PriceOriginType/><PriceToPay>2</PriceToPay><EffectivePrice/><Amount/>
        <RoundAmount/><DiscountAmount/><DiscountID/><DiscountPercentage/><DiscountAbsolute/><DiscountType/>
        <PromotionID/><PromotionType/><OriginalCount/><PrintTime/><DateBak1/><DateBak2/><DateBak3/>
        <NumberBak1/><NumberBak2/><NumberBak3/><MarkUpAmount/><MarkUpID/><MarkUpPercentage/>
        <MarkUpAbsolute/><MarkUpType/><StoreType/><GrossWeight/><PriceRuleType/></Registration>
      <VAT VATID="1" VATValue="1.5" VATTurnover="10.5">12</VAT>
      <VAT VATID="2" VATValue="2.5" VATTurnover="20.5">13</VAT>
      <DateBak1>2024-01-01T01:01:01</DateBak1>
      <DateBak2>2024-02-02T02:02:02</DateBak2>
      <DateBak3>2024-03-03T03:03:03</DateBak3>
      <NumberBak1>1.5</NumberBak1>
      <NumberBak2>2.5</NumberBak2>
      <NumberBak3>3.5</NumberBak3>
      <StringBak1>Y1</StringBak1>
      <StringBak2>Y2</StringBak2>
      <StringBak3>Y3</StringBak3>
      <CWANID>W28</CWANID>
      <BoothNumber>B29</BoothNumber>
      <MemberID>M30</MemberID>
      <MemberName>Ann</MemberName>
      <MemberShip>Gold</MemberShip>
      <BonusRate>1.25</BonusRate>
      <Balance>99.5</Balance>
      <DeleteFlag>false</DeleteFlag>
      <ReadOnlyFlag>true</ReadOnlyFlag>
    </Ticket>)";

TEST_F(TicketTest, WholeTicketSurvivesReadCopyAndWrite) {
    // The values differ between neighbouring fields of the same kind, so a getter or reader wired
    // to the wrong one shows up below.
    const auto ticket = RoundTrip<CVQObjectTicket>(kFullTicket);

    EXPECT_STREQ(ticket->FlowNo(), "F1");
    EXPECT_STREQ(ticket->ScaleID(), "S2");
    EXPECT_STREQ(ticket->ScaleType(), "SM-120");
    EXPECT_STREQ(ticket->DeviceID(), "D5");
    EXPECT_STREQ(ticket->IPPoint(), "10.0.0.6");
    EXPECT_EQ(ticket->TicketNo(), 3);
    EXPECT_EQ(ticket->SubNo(), 4);
    EXPECT_EQ(ticket->PaperType(), 7);
    EXPECT_EQ(ticket->SellType(), 8);
    EXPECT_STREQ(ticket->ReceiptID(), "R9");
    EXPECT_EQ(At(2024, 3, 5, 8, 9, 10), ticket->ReceiptDate());
    EXPECT_STREQ(ticket->ReopenedReceiptID(), "R10");
    // The fraction .125 in the document has to arrive as 125 milliseconds, the last argument of
    // At.
    EXPECT_EQ(At(2024, 3, 6, 9, 10, 11, 125), ticket->VoidDate());
    EXPECT_EQ(ticket->SalesType(), ETicketType::Refund);
    EXPECT_EQ(ticket->State(), ETicketStateType::OnHold);
    EXPECT_EQ(ticket->Items(), 11);
    EXPECT_EQ(ticket->UserID(), 12);
    EXPECT_EQ(ticket->CustomerID(), 13);
    EXPECT_EQ(ticket->BarcodeID(), 14);
    // The unit comes from the attribute and the number from the element's text, so a weight is
    // read from two places.
    EXPECT_EQ(ticket->Weight()->UnitOfMeasureCode(), EUnitOfMeasure::LBR);
    EXPECT_EQ(ticket->Weight()->Value(), 1.75);
    EXPECT_EQ(ticket->PriceToPay(), 15.5);
    EXPECT_EQ(ticket->Amount(), 16.5);
    EXPECT_EQ(ticket->DiscountAmount(), 17.5);
    EXPECT_EQ(ticket->DiscountID(), 18);
    EXPECT_EQ(ticket->DiscountPercentage(), 19.5);
    EXPECT_EQ(ticket->DiscountAbsolute(), 20.5);
    EXPECT_EQ(ticket->DiscountPay(), 21.5);
    EXPECT_EQ(ticket->DiscountType(), EDiscountType::Absolute);
    EXPECT_EQ(ticket->Change(), 22.5);
    // Unlike the fractions in .5, .25 and .75, 0.04 has no exact binary form. The comparison is
    // exact, so reading must yield the same double as the compiler does for the literal.
    EXPECT_EQ(ticket->RoundAmount(), 0.04);
    EXPECT_EQ(ticket->CashSum(), 23.5);
    EXPECT_EQ(ticket->TotalSum(), 24.5);
    EXPECT_EQ(ticket->NoCashSum(), 25.5);
    EXPECT_EQ(ticket->VatPercentType(), ETaxRuleType::ToGo);
    EXPECT_EQ(ticket->PromotionID(), 26);
    EXPECT_EQ(ticket->PromotionType(), ETargetPromotionType::PercentDiscount);
    // ContactID is a repeated element: its two texts are gathered into one list in document order.
    EXPECT_THAT(*ticket->ContactIDs(), ElementsAre(testing::StrEq("C1"), testing::StrEq("C2")));
    EXPECT_EQ(ticket->ContractType(), EBusinessContractType::Warehouse);
    EXPECT_STREQ(ticket->LocalStoreID(), "L27");
    EXPECT_EQ(At(2024, 1, 1, 1, 1, 1), ticket->DateBak1());
    EXPECT_EQ(At(2024, 2, 2, 2, 2, 2), ticket->DateBak2());
    EXPECT_EQ(At(2024, 3, 3, 3, 3, 3), ticket->DateBak3());
    EXPECT_EQ(ticket->NumberBak1(), 1.5);
    EXPECT_EQ(ticket->NumberBak2(), 2.5);
    EXPECT_EQ(ticket->NumberBak3(), 3.5);
    EXPECT_STREQ(ticket->StringBak1(), "Y1");
    EXPECT_STREQ(ticket->StringBak2(), "Y2");
    EXPECT_STREQ(ticket->StringBak3(), "Y3");
    EXPECT_STREQ(ticket->CWANID(), "W28");
    EXPECT_STREQ(ticket->BoothNumber(), "B29");
    EXPECT_STREQ(ticket->MemberID(), "M30");
    EXPECT_STREQ(ticket->MemberName(), "Ann");
    EXPECT_STREQ(ticket->MemberShip(), "Gold");
    EXPECT_EQ(ticket->BonusRate(), 1.25);
    EXPECT_EQ(ticket->Balance(), 99.5);
    EXPECT_EQ(ticket->ReadOnlyFlag(), true);

    // The sizes are asserted rather than expected, because the at(1) calls that follow would throw
    // on a shorter list.
    ASSERT_EQ(ticket->Payment()->size(), 2u);
    ASSERT_EQ(ticket->Registration()->size(), 2u);
    ASSERT_EQ(ticket->VAT()->size(), 2u);
    EXPECT_EQ(ticket->Payment()->at(1)->PaymentID(), 2);
    EXPECT_EQ(ticket->Registration()->at(1)->PLU()->Value(), 41);
    // These two summaries belong to the first line. They are held apart from the two in the
    // ticket's own list, although both use the element name VAT.
    EXPECT_EQ(ticket->Registration()->at(0)->VAT()->size(), 2u);
    // The second summary takes its ID 2, rate 2.5 and turnover 20.5 from attributes, and its
    // amount 13 from the element's text.
    const CVQObjectTicketVAT& vat = *ticket->VAT()->at(1);
    EXPECT_EQ(vat.VATID(), 2);
    EXPECT_EQ(vat.VATValue(), 2.5);
    EXPECT_EQ(vat.VATTurnover(), 20.5);
    EXPECT_EQ(vat.Value(), 13);

    // What is only held travels with a copy, never into the XML.
    ticket->Timestamp(At(2024, 3, 5, 8));
    ticket->SyncFlag("synced");
    // The copy is what gets written below, so a field that the copy constructor forgets would be
    // missing from the text or differ there.
    const auto copy = New<CVQObjectTicket>(*ticket);
    EXPECT_EQ(At(2024, 3, 5, 8), copy->Timestamp());
    EXPECT_STREQ(copy->SyncFlag(), "synced");
    EXPECT_EQ(copy->DataType(), EDataType::Ticket);
    const std::string written = Written(*copy);
    // The whole text is compared, so the order of the elements counts as well as their values. A
    // new field needs its place in kFullTicket too.
    EXPECT_EQ(written, Compact(kFullTicket));

    // Reading the written text once more must give the same text again, while the two fields that
    // are merely held come back null because the XML has no trace of them.
    const auto reread = Read<CVQObjectTicket>(written);
    EXPECT_EQ(Written(*reread), written);
    EXPECT_FALSE(reread->Timestamp().HasValue());
    EXPECT_EQ(reread->SyncFlag(), nullptr);
}

// One document cannot tell two flags of the same value apart, so each is set alone.
TEST_F(TicketTest, EachFlagReachesItsOwnField) {
    // The loop variable is a std::string although the list holds literals, which lets the document
    // be joined with + and the names be compared by content.
    for (const std::string flag : {"Training", "FiscalExported", "DeleteFlag", "ReadOnlyFlag"}) {
        const auto ticket = Read<CVQObjectTicket>("<Ticket><" + flag + ">true</" + flag + "></Ticket>");
        const std::pair<const char*, CNullable<bool>> fields[] = {
            {"Training", ticket->Training()},
            {"FiscalExported", ticket->FiscalExported()},
            {"DeleteFlag", ticket->DeleteFlag()},
            {"ReadOnlyFlag", ticket->ReadOnlyFlag()},
        };
        // In each turn one of the four fields has a value and the other three must be null.
        // Testing HasValue is enough, since a flag that went astray would set a second field or
        // leave its own unset.
        for (const auto& [name, value] : fields)
            EXPECT_EQ(value.HasValue(), name == flag) << flag << " reached " << name;
    }
}

TEST_F(TicketTest, NullFieldsAreHandedOverButNullTextsOnlyWhereTheTicketSaysSo) {
    const auto ticket = New<CVQObjectTicket>();
    // Null numbers, dates, enumerations and flags are written as empty elements. Null texts such
    // as FlowNo, DeviceID or StringBak1 are left out, except for LocalStoreID, BoothNumber,
    // MemberID, MemberName and MemberShip, which appear empty. The null weight and the empty lists
    // leave no element either.
    EXPECT_EQ(Written(*ticket), Compact(R"(<Ticket>
        <TicketNo/><SubNo/><PaperType/><SellType/><ReceiptDate/><SalesType/><State/><VoidDate/>
        <Items/><UserID/><CustomerID/><BarcodeID/>
        <PriceToPay/><Amount/><DiscountAmount/><DiscountID/><DiscountPercentage/><DiscountAbsolute/>
        <DiscountPay/><DiscountType/><Change/><RoundAmount/><CashSum/><TotalSum/><NoCashSum/>
        <Training/><VatPercentType/><FiscalExported/><PromotionID/><PromotionType/><ContractType/>
        <LocalStoreID/><DateBak1/><DateBak2/><DateBak3/><NumberBak1/><NumberBak2/><NumberBak3/>
        <BoothNumber/><MemberID/><MemberName/><MemberShip/><BonusRate/><Balance/>
        <DeleteFlag/><ReadOnlyFlag/></Ticket>)"));
    // The getter answers "0" for a ticket without a store, although the text written just above
    // has an empty LocalStoreID. Code that reads the getter can't tell this default from a store
    // set to "0".
    EXPECT_STREQ(ticket->LocalStoreID(), "0");
}

TEST_F(TicketTest, ReadingAgainReplacesTheListsButAddsContactIDs) {
    // The first read leaves one contact, a weight, two payments, a line and a VAT summary in the
    // ticket, so that the second read has something to replace or to add to.
    const auto ticket = Read<CVQObjectTicket>(R"(<Ticket>
        <ContactID>C1</ContactID><Weight>1</Weight><Payment/><Payment/><Registration/><VAT/>
        </Ticket>)");
    // This reads into the same object. It brings one payment and one line but no VAT summary of
    // the ticket's own, and it gives the weight twice.
    ASSERT_TRUE(ticket->DeSerializeFromString(R"(<Ticket>
        <ContactID>C2</ContactID><ContactID/><Payment><PaymentID>7</PaymentID></Payment>
        <LocalRecieptID>9</LocalRecieptID>
        <Registration><VAT VATID="1">2</VAT></Registration>
        <Weight>2</Weight><Weight UnitOfMeasureCode="GRM">3</Weight></Ticket>)"));

    // C2 is appended to the C1 of the first read, and the empty ContactID adds no entry. A caller
    // that reuses a ticket therefore keeps the old contacts.
    EXPECT_THAT(*ticket->ContactIDs(), ElementsAre(testing::StrEq("C1"), testing::StrEq("C2")));
    // Two payments before and one now: the list was emptied before the new payment went in.
    ASSERT_EQ(ticket->Payment()->size(), 1u);
    EXPECT_EQ(ticket->Payment()->front()->PaymentID(), 7);
    ASSERT_EQ(ticket->Registration()->size(), 1u);
    EXPECT_EQ(ticket->Registration()->front()->VAT()->size(), 1u);
    // The summary from the first read is gone though the second document has none to put in its
    // place. The VAT inside the Registration went to that line and not to the ticket.
    EXPECT_THAT(*ticket->VAT(), IsEmpty());
    // Of the two Weight elements the last one wins, with both its number and its unit.
    EXPECT_EQ(ticket->Weight()->Value(), 3);
    EXPECT_EQ(ticket->Weight()->UnitOfMeasureCode(), EUnitOfMeasure::GRM);
}

TEST_F(TicketTest, SalesTypeTexts) {
    // A text is matched without regard to case, and writing uses the one spelling of the value.
    // "Unknown" and "ABNORMALLOG" are both read as InvalidOperation, so they do not come back as
    // they were sent.
    const struct {
        const char* read;
        ETicketType value;
        const char* written;
    } cases[] = {
        {"Unknown", ETicketType::InvalidOperation, "InvalidOperation"},
        {"ABNORMALLOG", ETicketType::InvalidOperation, "InvalidOperation"},
        {"sales", ETicketType::Sales, "Sales"},
        {"requeststatus", ETicketType::RequestStatus, "RequestStatus"},
        {"InventorySettle", ETicketType::InventorySettle, "InventorySettle"},
    };
    for (const auto& c : cases) {
        const auto ticket =
            Read<CVQObjectTicket>(std::string("<Ticket><SalesType>") + c.read + "</SalesType></Ticket>");
        EXPECT_EQ(ticket->SalesType(), c.value) << c.read;
        EXPECT_THAT(Written(*ticket), HasSubstr(std::string("<SalesType>") + c.written + "</SalesType>"));
    }

    char* text = nullptr;
    EXPECT_TRUE(TicketTypeToString(static_cast<ETicketType>(99999), text));
    EXPECT_STREQ(text, "RequestStatus");
    // 5 and 9999 fall into gaps between the known values. The conversion returns false and sets
    // the pointer to null, so a caller can't go on using the text of an earlier call.
    for (const int value : {5, 9999}) {
        EXPECT_FALSE(TicketTypeToString(static_cast<ETicketType>(value), text));
        EXPECT_EQ(text, nullptr);
    }
    auto type = ETicketType::TopUp;
    // StringToTicketType refuses "Sales" with its capital letter but takes "abnormallog", whereas
    // reading a ticket above accepts "ABNORMALLOG". A caller of this function has to bring the
    // text into lower case first.
    EXPECT_FALSE(StringToTicketType("Sales", type));
    EXPECT_TRUE(StringToTicketType("abnormallog", type));
    EXPECT_EQ(type, ETicketType::InvalidOperation);
}

TEST_F(TicketTest, EveryTicketTypeHasItsText) {
    // The values are plain numbers, not enumerators, so renumbering the enumeration fails here.
    // The numbers have gaps and can't be derived from the order of the names.
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "Sales"},
        {1, "SubTotal"},
        {2, "CashIn"},
        {3, "CashOut"},
        {4, "SumOut"},
        {9, "InvalidOperation"},
        {10, "PowerOn"},
        {11, "PowerOff"},
        {50, "InventoryOrder"},
        {60, "InventoryReceive"},
        {90, "InventorySendOut"},
        {110, "InventorySettle"},
        {200, "SelfService"},
        {210, "Prepack"},
        {300, "Refund"},
        {400, "TopUp"},
        {500, "ReWrap"},
        {600, "WriteOff"},
        {99999, "RequestStatus"},
    };
    // Each row is tested both ways: from number to text, and from a respelled form of the text
    // back to the number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        char* text = nullptr;
        EXPECT_TRUE(TicketTypeToString(static_cast<ETicketType>(c.value), text));
        EXPECT_STREQ(text, c.text);
        // The text was allocated for the caller with new[], so it has to be released with
        // delete[].
        delete[] text;

        CNullable<ETicketType> parsed;
        EXPECT_TRUE(ParseTicketType(Shouted(c.text).c_str(), parsed));
        EXPECT_EQ(parsed, static_cast<ETicketType>(c.value));
    }

    // The variable starts with a value to show that a failed parse clears it: after "Return" it is
    // null, not still Refund.
    CNullable<ETicketType> parsed = ETicketType::Refund;
    EXPECT_FALSE(ParseTicketType("Return", parsed));
    EXPECT_FALSE(parsed.HasValue());
    // StringToTicketType treats a failure differently from ParseTicketType: it leaves its target
    // alone, so TopUp is still there.
    auto type = ETicketType::TopUp;
    EXPECT_FALSE(StringToTicketType("Return", type));
    EXPECT_EQ(type, ETicketType::TopUp);
}

TEST_F(TicketTest, StateAndContractTexts) {
    const struct {
        const char* element;
        const char* read;
        const char* written;
    } cases[] = {
        {"State", "closed", "Closed"},
        {"State", "VOID", "Void"},
        {"State", "payment", "Payment"},
        {"State", "voidreopen", "VoidReopen"},
        {"ContractType", "supplier", "Supplier"},
        {"ContractType", "STORE", "Store"},
        {"ContractType", "customer", "Customer"},
    };
    // The texts go in with varied case and must come out in their one written form, for instance
    // "voidreopen" as "VoidReopen".
    for (const auto& c : cases) {
        const std::string element = c.element;
        const auto ticket =
            Read<CVQObjectTicket>("<Ticket><" + element + ">" + c.read + "</" + element + "></Ticket>");
        EXPECT_THAT(Written(*ticket), HasSubstr("<" + element + ">" + c.written + "</" + element + ">"))
            << c.read;
    }

    char* text = nullptr;
    EXPECT_TRUE(TicketStateTypeToString(ETicketStateType::Open, text));
    EXPECT_STREQ(text, "Open");
    // The number 6 has no state text, so the pointer that held "Open" is set to null.
    EXPECT_FALSE(TicketStateTypeToString(static_cast<ETicketStateType>(6), text));
    EXPECT_EQ(text, nullptr);

    // As with ticket types, the String function refuses the capital in "Open" and takes the
    // lower-case text, while the Parse function accepts "OPEN".
    auto state = ETicketStateType::Closed;
    EXPECT_FALSE(StringToTicketStateType("Open", state));
    EXPECT_TRUE(StringToTicketStateType("voidreopen", state));
    EXPECT_EQ(state, ETicketStateType::VoidReopen);
    CNullable<ETicketStateType> parsed;
    EXPECT_TRUE(ParseTicketStateType("OPEN", parsed));
    EXPECT_EQ(parsed, ETicketStateType::Open);
    // The variable still holds Open from the call before, so the null checked next comes from this
    // failed parse.
    EXPECT_FALSE(ParseTicketStateType("Held", parsed));
    EXPECT_FALSE(parsed.HasValue());
}

TEST_F(TicketTest, AnEnumerationTextOutsideItsTableIsLoggedAndTheRestIsRead) {
    for (const char* field :
         {"SalesType", "State", "VatPercentType", "PromotionType", "ContractType", "DiscountType"}) {
        // "Gone" is in none of the six tables. Items stands after the unreadable element, so
        // finding 2 in it shows that reading went on.
        const auto ticket = Read<CVQObjectTicket>(std::string("<Ticket><") + field + ">Gone</" + field +
                                                  "><Items>2</Items></Ticket>");
        EXPECT_EQ(ticket->Items(), 2);
        // The field was left null, so it is written as an empty element and not with the text that
        // was received.
        EXPECT_THAT(Written(*ticket), HasSubstr(std::string("<") + field + "/>"));
        // The message kept in the record and the line in the log are worded differently ("gained"
        // and "realized"), so both are checked in full.
        EXPECT_EQ(ticket->ErrorMsg(), std::string(field) + " in Ticket can not be gained, content = Gone");
        EXPECT_THAT(TakeLog(), ElementsAre(std::string("4 Tavrin.CVQObjectTicket: ") + field +
                                           " in Ticket can not be realized: Gone\n"));
    }

    // An empty element is no value.
    const auto ticket = New<CVQObjectTicket>();
    // The state is set first to show that an empty State element leaves the held value alone. The
    // spare date, number and text fields behave otherwise: an empty element makes them null.
    ticket->State(ETicketStateType::Void);
    ASSERT_TRUE(ticket->DeSerializeFromString("<Ticket><State/></Ticket>"));
    EXPECT_EQ(ticket->State(), ETicketStateType::Void);
}

TEST_F(TicketTest, AValueWithoutATextIsLeftOutAndTheTicketIsStillWritten) {
    const struct {
        // The setters take different enumeration types, so each row wraps its own call in a
        // function of one common type.
        const char* field;
        std::function<void(CVQObjectTicket&)> set;
        int value;
    } cases[] = {
        {"SalesType", [](CVQObjectTicket& t) { t.SalesType(static_cast<ETicketType>(5)); }, 5},
        {"State", [](CVQObjectTicket& t) { t.State(static_cast<ETicketStateType>(6)); }, 6},
        {"DiscountType", [](CVQObjectTicket& t) { t.DiscountType(static_cast<EDiscountType>(2)); }, 2},
        {"VatPercentType", [](CVQObjectTicket& t) { t.VatPercentType(static_cast<ETaxRuleType>(3)); }, 3},
        {"PromotionType", [](CVQObjectTicket& t) { t.PromotionType(static_cast<ETargetPromotionType>(99)); },
         99},
        {"ContractType", [](CVQObjectTicket& t) { t.ContractType(static_cast<EBusinessContractType>(4)); },
         4},
    };
    for (const auto& c : cases) {
        const auto ticket = New<CVQObjectTicket>();
        c.set(*ticket);
        // MemberID is written after the six enumeration fields, so finding it in the text shows
        // that writing continued past the value left out.
        ticket->MemberID("M1");
        const std::string written = Written(*ticket);
        // The pattern has no closing bracket on purpose: "<State" matches both a filled and an
        // empty element. A value without a text leaves no element, whereas a null field leaves an
        // empty one.
        EXPECT_THAT(written, Not(HasSubstr(std::string("<") + c.field)));
        EXPECT_THAT(written, HasSubstr("<MemberID>M1</MemberID>"));
        // The record's message names just the field, while the log line also gives the number that
        // had no text.
        EXPECT_EQ(ticket->ErrorMsg(), std::string(c.field) + " in Ticket is not valid");
        EXPECT_THAT(TakeLog(), ElementsAre("4 Tavrin.CVQObjectTicket: " + std::string(c.field) +
                                           " in Ticket is not valid: " + std::to_string(c.value) + "!\n"));
    }
}

TEST_F(TicketTest, DeviceIDTakesEightyBytes) {
    // The limit includes its end: 80 characters are accepted and the 81st makes the read fail.
    const std::string eighty(80, 'd');
    EXPECT_STREQ(Read<CVQObjectTicket>("<Ticket><DeviceID>" + eighty + "</DeviceID></Ticket>")->DeviceID(),
                 eighty.c_str());

    const auto ticket = Refuse<CVQObjectTicket>("<Ticket><DeviceID>" + eighty + "x</DeviceID></Ticket>");
    // Although the read is refused, the record holds the whole text of 81 characters. A failed
    // read does not mean an unchanged record.
    EXPECT_EQ(ticket->DeviceID(), eighty + "x");
    EXPECT_STREQ(ticket->ErrorMsg(), "DeviceID over length");
    EXPECT_THAT(TakeLog(), ElementsAre("5 Tavrin.CVQObjectTicket: DeviceID over length!\n"));
}

TEST_F(TicketTest, AStoppedLineEndsItsElementAndFailsTheTicket) {
    const auto ticket = New<CVQObjectTicket>();
    auto line = New<CVQObjectTicketRegistration>();
    line->ScaleID("S1");
    line->WeightOriginType(EWeightOriginType::FixedWeight);
    // The number 3 has no price origin text. In a ticket's own fields such a value is skipped, but
    // in a line it stops the writing.
    line->PriceOriginType(static_cast<EPriceOriginType>(3));
    // The list stores plain pointers, so release() hands the line over and the local variable no
    // longer deletes it.
    ticket->Registration()->push_back(line.release());
    // A null entry is tolerated: in the expected text DateBak1 follows directly after the one
    // line, and the log has no entry for it.
    ticket->Registration()->push_back(nullptr);
    ticket->MemberName("Ann");

    // The false tells the helper to expect a failed write. The text produced up to then is still
    // returned and checked.
    const std::string written = Written(*ticket, false);
    // The line breaks off after WeightOriginType, so PriceOriginType and what follows it, such as
    // PriceToPay, are missing. Its closing tag is still written, and the ticket goes on with its
    // own fields, which keeps the XML well formed.
    EXPECT_THAT(written, HasSubstr(Compact(R"(<LocalStoreID/>
        <Registration><ScaleID>S1</ScaleID><TicketNo/><SubNo/><SellType/><UserID/><SalesType/>
        <DepartmentID/><TradeDate/><GroupID/><Count/><PaperType/><VoidType/>
        <WeightOriginType>FixedWeight</WeightOriginType></Registration>
        <DateBak1/>)")));
    EXPECT_THAT(written, HasSubstr("<MemberName>Ann</MemberName>"));
    // The one log line comes from the line's class and starts with 5. The skipped values of the
    // ticket above, where writing succeeded, were logged with 4.
    EXPECT_THAT(TakeLog(), ElementsAre("5 Tavrin.CVQObjectTicketRegistration: PriceOriginType in "
                                       "Registration is not valid: 3!\n"));
}

TEST_F(TicketTest, Weight) {
    const auto weight = RoundTrip<CVQObjectTicketWeight>(R"(<Weight UnitOfMeasureCode="KGM">1.25</Weight>)");
    EXPECT_EQ(weight->UnitOfMeasureCode(), EUnitOfMeasure::KGM);
    EXPECT_EQ(weight->Value(), 1.25);

    // A unit that is not known is pieces, silently, and may come from anywhere inside the element.
    ASSERT_TRUE(weight->DeSerializeFromString(R"(<Weight UnitOfMeasureCode="kg">2</Weight>)"));
    EXPECT_EQ(weight->UnitOfMeasureCode(), EUnitOfMeasure::PCS);
    // The unit sits on an inner element here and is still taken as the weight's own, while the 3
    // after it is the number.
    ASSERT_TRUE(weight->DeSerializeFromString(R"(<Weight><x UnitOfMeasureCode="500G"/>3</Weight>)"));
    EXPECT_EQ(weight->UnitOfMeasureCode(), EUnitOfMeasure::Grams500);
    EXPECT_EQ(weight->Value(), 3);
    Refuse<CVQObjectTicketWeight>("<Weight>heavy</Weight>");

    // A unit without a text drops the attribute but not the weight: the 3 from the last read is
    // written alone.
    weight->UnitOfMeasureCode(static_cast<EUnitOfMeasure>(9));
    EXPECT_EQ(Written(*weight), "<Weight>3</Weight>");
    EXPECT_STREQ(weight->ErrorMsg(), "UnitOfMeasureCode in Weight is not valid");
    // This is the sole entry in the log, so neither the unknown "kg" nor the refused "heavy" was
    // logged.
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 Tavrin.CVQObjectTicketWeight: UnitOfMeasureCode in Weight is not valid: 9!\n"));
}

TEST_F(TicketTest, VATSummary) {
    // Attributes that are absent stay null and are left out when writing, unlike null elements of
    // a ticket, which are written empty.
    const auto vat = Read<CVQObjectTicketVAT>("<VAT>2.5</VAT>");
    EXPECT_EQ(vat->Value(), 2.5);
    EXPECT_FALSE(vat->VATID().HasValue() || vat->VATValue().HasValue() || vat->VATTurnover().HasValue());
    EXPECT_EQ(Written(*vat), "<VAT>2.5</VAT>");

    // As with the weight's unit, the attributes may stand on an inner element.
    ASSERT_TRUE(vat->DeSerializeFromString(R"(<VAT><x VATID="4" VATValue="0.5" VATTurnover="6.5"/></VAT>)"));
    EXPECT_EQ(vat->VATID(), 4);
    EXPECT_EQ(vat->VATValue(), 0.5);
    EXPECT_EQ(vat->VATTurnover(), 6.5);
    // An attribute that is not a number fails the whole read, whereas an unknown unit in a weight
    // just falls back to a default.
    Refuse<CVQObjectTicketVAT>(R"(<VAT VATID="four">1</VAT>)");
}

TEST_F(TicketTest, TicketNumber) {
    // The record and its number share the element name TicketNo, so reading has to tell the outer
    // element from the inner one.
    const auto number = RoundTrip<CVQObjectTicketNo>(R"(<TicketNo>
        <TicketNo>12</TicketNo><LocalStoreID>S</LocalStoreID><CWANID>W</CWANID>
        <DeleteFlag>false</DeleteFlag><ReadOnlyFlag>true</ReadOnlyFlag></TicketNo>)");
    EXPECT_EQ(number->TicketNo(), 12);
    EXPECT_EQ(number->DataType(), EDataType::TicketNo);

    // Text right inside the record's element is not the number.
    const auto bare = Read<CVQObjectTicketNo>("<TicketNo>13</TicketNo>");
    EXPECT_FALSE(bare->TicketNo().HasValue());
    // LocalStoreID and CWANID are null and left out here. A ticket, by contrast, writes a null
    // LocalStoreID as an empty element.
    EXPECT_EQ(Written(*bare), "<TicketNo><TicketNo/><DeleteFlag/><ReadOnlyFlag/></TicketNo>");
}

} // namespace
