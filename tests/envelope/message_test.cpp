/*
 * Sends whole messages through files and strings and compares what a second object, or a second
 * read, makes of them. A message has one place for each kind of transaction or command and a list
 * of keyboards, and it copies what its setters are given, so the tests go on owning their objects.
 * Some values change form on the way, such as promotion IDs, which are raised in the file and
 * lowered again by the reader. The later tests settle which elements replace earlier ones, the
 * order in which children are written and how far a failure in one child reaches.
 */
#include <tests/support/documents.h>

#include <vqrecords/vqrecords.h>

using namespace VQOltrin;

namespace {

using MessageTest = DocumentTest;

// The key is returned with its ownership, so a caller that puts it into a list of raw pointers
// must release it there.
vq::Owned<CVQObjectPresetKey> KeyAt(int level, int row, int column) {
    auto key = vq::Make<CVQObjectPresetKey>();
    key->PageID(1);
    key->Type(EPresetKeyType::PLU);
    key->Level(level);
    key->Row(row);
    key->Column(column);
    return key;
}

// Reduces keys to their row numbers, so that one matcher can compare the order of a list. The
// entries must not be null, as each one is dereferenced.
std::vector<int> RowsOf(const std::vector<CVQObjectPresetKey*>& keys) {
    std::vector<int> rows;
    for (const CVQObjectPresetKey* key : keys)
        rows.push_back(key->Row());
    return rows;
}

// A back office sends its master data; a scale, another message object, reads it.
TEST_F(MessageTest, BackOfficeSendsItemsTextsPromotionsAndPresets) {
    const auto item = New<CVQObjectItem>();
    item->PluNo(101);
    item->DepartmentID(2);
    item->ItemGroupID(3);
    const auto text = New<CVQObjectExtraText>();
    text->ETID(7);
    text->Language(ELanguage::English);
    for (const char* line : {"Keep cool", "Eat soon"}) {
        auto& entry = vq::Append(*text->ETTexts(), vq::Make<CVQObjectETText>());
        entry.Text(line);
        // The size is taken after the append, so "Keep cool" gets index 0 and "Eat soon" index 1.
        entry.Index(static_cast<int>(text->ETTexts()->size()) - 1);
    }
    const auto rule = New<CVQObjectPromotionRule>();
    rule->PromotionID(12);
    rule->PromotionName("Spring");
    const auto price = New<CVQObjectSpecialPrice>();
    price->SpecialPriceID(30);
    auto& target = vq::Append(*price->Target(), vq::Make<CVQObjectSpecialPricePlu>());
    target.PluNo(101);
    target.Value(1.99);

    const auto transaction = New<CVQOltrinTransaction>(ETransactionType::Item);
    // These pointers are only lent. The transaction keeps copies in the classes that travel, which
    // is why its third record can be cast to CPromotionRule_STD further down.
    const std::vector<CVQObjectData*> records{item.get(), text.get(), rule.get(), price.get()};
    transaction->Data(&records);

    const auto keyboard = New<CVQOltrinPresetDefinition>();
    keyboard->Type(EPresetDefinitionType::SelfService);
    auto& page = vq::Append(*keyboard->PresetPage(), vq::Make<CVQObjectPresetPage>());
    page.PageID(1);
    page.Height(4);
    // The rows go in out of order so that the sorting shows. Releasing each key hands it over to
    // the keyboard's list.
    for (const int row : {3, 1, 2})
        keyboard->PresetKey()->push_back(KeyAt(1, row, 1).release());

    const auto header = New<CVQOltrinCommonHeader>();
    header->MessageID("bo-1");

    const auto sent = New<CVQOltrinMessage>();
    sent->ARTSCommonHeader(header.get());
    sent->ItemTransaction(transaction.get());
    const std::vector<CVQOltrinPresetDefinition*> keyboards{keyboard.get()};
    sent->PresetDefinitions(&keyboards);

    TemporaryFolder folder;
    const std::string path = folder.Path("message.xml");
    ASSERT_TRUE(sent->SerializeToFile(path.c_str())) << sax.ErrorMsg();
    // Three conversions show in the file: MessageType is written as Request though it was not set,
    // promotion 12 becomes 10000 + 12 = 10012, and the two text lines are joined by a bar.
    EXPECT_THAT(folder.Read("message.xml"),
                AllOf(HasSubstr(R"(<ARTSCommonHeader MessageType="Request"><MessageID>bo-1</MessageID>)"),
                      HasSubstr("<PromotionRule><ID>10012</ID><Name>Spring</Name>"),
                      HasSubstr("<Text>Keep cool|Eat soon</Text>")));
    // The receiver will find the rows as 1, 2, 3, yet the sender's list keeps 3, 1, 2: sending a
    // message must not reorder the keyboard it holds.
    EXPECT_THAT(RowsOf(*sent->PresetDefinitions()->at(0)->PresetKey()), ElementsAre(3, 1, 2));
    // The raised ID exists only in the file; the record in memory still has 12.
    EXPECT_EQ(dynamic_cast<CPromotionRule_STD&>(*sent->ItemTransaction()->Data()->at(2)).PromotionID(), 12);

    const auto received = New<CVQOltrinMessage>();
    ASSERT_TRUE(received->DeSerializeFromFile(path.c_str())) << sax.ErrorMsg();
    EXPECT_STREQ(received->ARTSCommonHeader()->MessageID(), "bo-1");
    EXPECT_EQ(received->ARTSCommonHeader()->MessageType(), EMessageType::Request);
    // The checks that guard a pointer or an index are ASSERTs, which end the test at once; with
    // EXPECT the next line would dereference null or run past the list.
    ASSERT_NE(received->ItemTransaction(), nullptr);
    EXPECT_EQ(received->SystemTransaction(), nullptr);

    const std::vector<CVQObjectData*>& got = *received->ItemTransaction()->Data();
    ASSERT_EQ(got.size(), 4U);
    // A cast to a reference throws std::bad_cast for a wrong class, so these casts also check the
    // kind of each record and that the order was kept.
    const auto& gotItem = dynamic_cast<const CVQObjectItem&>(*got[0]);
    EXPECT_EQ(gotItem.PluNo(), 101);
    EXPECT_EQ(gotItem.ItemGroupID(), 3);
    const auto& gotText = dynamic_cast<const CVQObjectExtraText&>(*got[1]);
    EXPECT_EQ(gotText.ETID(), 7);
    EXPECT_EQ(gotText.Language(), ELanguage::English);
    ASSERT_EQ(gotText.ETTexts()->size(), 2U);
    // The joined text was split at the bar again, giving two entries.
    EXPECT_STREQ(gotText.ETTexts()->at(1)->Text(), "Eat soon");
    const auto& gotRule = dynamic_cast<const CVQObjectPromotionRule&>(*got[2]);
    // The reader takes 10000 off again: 10012 becomes 12. Promotion rules and special prices share
    // the PromotionRule tag, and the size of the ID tells them apart, so 30 below arrives as a
    // special price with its ID unchanged.
    EXPECT_EQ(gotRule.PromotionID(), 12);
    EXPECT_STREQ(gotRule.PromotionName(), "Spring");
    const auto& gotPrice = dynamic_cast<const CVQObjectSpecialPrice&>(*got[3]);
    EXPECT_EQ(gotPrice.SpecialPriceID(), 30);
    ASSERT_EQ(gotPrice.Target()->size(), 1U);
    EXPECT_EQ(gotPrice.Target()->at(0)->PluNo(), 101);
    EXPECT_EQ(gotPrice.Target()->at(0)->Value(), 1.99);

    ASSERT_EQ(received->PresetDefinitions()->size(), 1U);
    const CVQOltrinPresetDefinition& gotKeyboard = *received->PresetDefinitions()->at(0);
    EXPECT_EQ(gotKeyboard.Type(), EPresetDefinitionType::SelfService);
    EXPECT_EQ(gotKeyboard.PresetPage()->at(0)->Height(), 4);
    EXPECT_THAT(RowsOf(*gotKeyboard.PresetKey()), ElementsAre(1, 2, 3));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// A scale's transaction log is read and kept in a data file, from which it is read again.
TEST_F(MessageTest, TransactionLogIsKeptInADataFile) {
    TemporaryFolder folder;
    // Five records stand in this log, and the second FastTender has ID 0, which makes the reader
    // drop it. The ticket's payment method 0 is also a zero ID, but there it is accepted and
    // counted as cash.
    const std::string wire = folder.Write("log.xml", R"(
        <Message>
          <TransactionLog ActionCode="Create">
            <Tender><ID>2</ID><Description>Euro</Description><ExchangeRate>1.5</ExchangeRate></Tender>
            <FastTender><ID>3</ID><Amount Currency="EUR">20</Amount></FastTender>
            <FastTender><ID>0</ID></FastTender>
            <PaymentMethod><ID>4</ID><Name>Card</Name><IsEnabled>true</IsEnabled></PaymentMethod>
            <Ticket>
              <ReceiptID>7045</ReceiptID><ReceiptDate>2024-03-05T08:09:10</ReceiptDate><DeviceID>7</DeviceID>
              <LocalStoreID>S8</LocalStoreID><CWANID>W10</CWANID>
              <Payment><PaymentMethodID>0</PaymentMethodID><PaymentName>Cash</PaymentName>
                <PaymentValue>20</PaymentValue></Payment>
              <Registration><PLU UnitOfMeasureCode="KGM">1001</PLU><TradeDate>2024-03-05T08:09:00</TradeDate>
                <PriceToPay>19.5</PriceToPay></Registration>
            </Ticket>
          </TransactionLog>
        </Message>)");
    const auto message = New<CVQOltrinMessage>();
    ASSERT_TRUE(message->DeSerializeFromFile(wire.c_str())) << sax.ErrorMsg();
    ASSERT_NE(message->TransactionLog(), nullptr);
    EXPECT_EQ(message->TransactionLog()->ActionCode(), EControl::Create);
    // The dropped record costs one log line but does not fail the read.
    EXPECT_THAT(TakeLog(), ElementsAre("4 VQScaleCorvask.CVQOltrinTransaction: Received FastTender ID = 0"));

    // The records now move from the message into a container with a file form of its own, so the
    // checks below cover two reads and one write.
    const auto file = New<CVQObjectDatas>();
    file->Data(message->TransactionLog()->Data());
    const std::string kept = folder.Path("log.dat");
    ASSERT_TRUE(file->SerializeToFile(kept.c_str())) << sax.ErrorMsg();

    const auto again = New<CVQObjectDatas>();
    ASSERT_TRUE(again->DeSerializeFromFile(kept.c_str())) << sax.ErrorMsg();
    const std::vector<CVQObjectData*>& records = *again->Data();
    // Five records less the one with ID 0 leave four, in the order of the log.
    ASSERT_EQ(records.size(), 4U);
    const auto& tender = dynamic_cast<const CVQObjectTender&>(*records[0]);
    EXPECT_STREQ(tender.Description(), "Euro");
    EXPECT_EQ(tender.ExchangeRate(), 1.5);
    const auto& fast = dynamic_cast<const CVQObjectFastTender&>(*records[1]);
    // The currency stood in an attribute of Amount, not in an element of its own.
    EXPECT_EQ(fast.Currency(), ECurrency::EUR);
    EXPECT_EQ(fast.Amount(), 20.0);
    const auto& method = dynamic_cast<const CVQObjectPaymentMethod&>(*records[2]);
    EXPECT_STREQ(method.PaymentName(), "Card");
    EXPECT_EQ(method.Enabled(), true);

    // The ticket was closed when it was read, and keeps its numbers and sums in the file.
    const auto& ticket = dynamic_cast<const CVQObjectTicket&>(*records[3]);
    // Receipt 7045 of device 7 comes back as ticket number 45, and the same 45 is padded to 000045
    // in the flow numbers below.
    EXPECT_EQ(ticket.TicketNo(), 45);
    EXPECT_EQ(ticket.SubNo(), 3);
    // The only payment, 20 by method 0, goes wholly into the cash sum, so the other sum is 0 and
    // not null.
    EXPECT_EQ(ticket.CashSum(), 20.0);
    EXPECT_EQ(ticket.NoCashSum(), 0.0);
    // The parts after the first are CWANID W10, store S8, device 7, the receipt's date and time,
    // ticket 45 and sub number 3. The registration's number below takes its time from TradeDate
    // instead, 08:09:00, and has its own sub number 1.
    EXPECT_STREQ(ticket.FlowNo(), "0001-W10-S8-7-20240305-080910-000045-000003-0000");
    ASSERT_EQ(ticket.Registration()->size(), 1U);
    EXPECT_EQ(ticket.Registration()->front()->SubNo(), 1);
    EXPECT_STREQ(ticket.Registration()->front()->FlowNo(),
                 "0000-W10-S8-7-20240305-080900-000045-000001-0000");
}

TEST_F(MessageTest, ChildrenAreTakenInAnyCaseAndWrittenInTheirOrder) {
    // The root and several children are spelled in lower case, and the header comes last. A second
    // ItemTransaction replaces the first, whereas each PresetDefinition is added to the list.
    // Gadget is unknown and must be passed over with all it contains; otherwise its
    // ItemTransaction would turn the code into Read.
    const auto message = Read<CVQOltrinMessage>(R"(
        <message>
          <TestToolServer/>
          <SysTest><Data>d</Data></SysTest>
          <memberTransaction/>
          <LabelFormatTransaction/>
          <NetworkExploration/>
          <PresetDefinition Type="SelfService"/>
          <TransactionLog/>
          <ConfigTransaction/>
          <SystemTransaction/>
          <itemtransaction ActionCode="Create"/>
          <ItemTransaction ActionCode="Delete"/>
          <PresetDefinition/>
          <Gadget><ItemTransaction ActionCode="Read"/><SysTest/></Gadget>
          <ARTSCommonHeader MessageType="Publish"/>
        </message>)");
    // Children without a code are written with their own default: Update for transactions and
    // keyboards, Explore, Verify or Execute for the others. The keyboards keep the order in which
    // they were read.
    const std::string expected = Compact(R"(
        <Message>
          <ARTSCommonHeader MessageType="Publish"/>
          <ItemTransaction ActionCode="Delete"/>
          <SystemTransaction ActionCode="Update"/>
          <ConfigTransaction ActionCode="Update"/>
          <TransactionLog ActionCode="Update"/>
          <PresetDefinition ActionCode="Update" Type="SelfService"/>
          <PresetDefinition ActionCode="Update"/>
          <NetworkExploration ActionCode="Explore"/>
          <LabelFormatTransaction ActionCode="Update"/>
          <MemberTransaction ActionCode="Verify"/>
          <SysTest ActionCode="Explore"><Data>d</Data></SysTest>
          <TestToolServer ActionCode="Execute"/>
        </Message>)");
    EXPECT_EQ(Written(*message), expected);
    // The copy has to write the same text, so a child forgotten in the copy constructor would show
    // here.
    EXPECT_EQ(Written(*New<CVQOltrinMessage>(*message)), expected);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(MessageTest, ReadingAgainReplacesWhatTheDocumentNames) {
    const auto message = Read<CVQOltrinMessage>(R"(
        <Message>
          <ARTSCommonHeader><MessageID>first</MessageID></ARTSCommonHeader>
          <SysTest><Data>first</Data></SysTest>
          <PresetDefinition Signature="a"/><PresetDefinition/>
        </Message>)");
    // The same object reads a second document that has no header.
    ASSERT_TRUE(message->DeSerializeFromString(R"(
        <Message><SysTest><Data>second</Data></SysTest><PresetDefinition Type="SelfService"/></Message>)"));
    // What the second document does not name stays as it was.
    EXPECT_STREQ(message->ARTSCommonHeader()->MessageID(), "first");
    EXPECT_STREQ(message->SysTest()->Data(), "second");
    // The keyboards are replaced as a whole list: two from the first read give way to one, and are
    // not joined by it.
    ASSERT_EQ(message->PresetDefinitions()->size(), 1U);
    EXPECT_EQ(message->PresetDefinitions()->at(0)->Type(), EPresetDefinitionType::SelfService);
}

TEST_F(MessageTest, AnyTransactionGoesIntoAnyPlace) {
    const auto message = New<CVQOltrinMessage>();
    EXPECT_EQ(Written(*message), "<Message/>");

    const auto log = New<CVQOltrinTransaction>(ETransactionType::TransactionLog);
    const auto items = New<CVQOltrinTransaction>(ETransactionType::Item);
    // The setters do not compare a transaction's type with the place it is put in, so the two are
    // crossed here.
    message->SystemTransaction(items.get());
    message->ItemTransaction(log.get());
    // Changed after it was handed over; the message holds a copy and therefore still writes
    // Update.
    items->ActionCode(EControl::Delete);
    // The place decides the order and the transaction decides its tag. The log sits in the item
    // place, so it is written first, but as TransactionLog.
    EXPECT_EQ(
        Written(*message),
        R"(<Message><TransactionLog ActionCode="Update"/><ItemTransaction ActionCode="Update"/></Message>)");

    // Null empties this one place; the item transaction in the system place stays.
    message->ItemTransaction(nullptr);
    EXPECT_EQ(message->ItemTransaction(), nullptr);
    EXPECT_STREQ(message->SystemTransaction()->Tag(), "ItemTransaction");
}

TEST_F(MessageTest, PasswordFailsTheWriteButNotTheOtherChildren) {
    const auto password = New<CVQObjectPassword>();
    password->Password("secret");
    const auto user = New<CVQObjectUser>();
    user->UserID(4);
    // The password comes first, so the user behind it shows whether writing goes on after the
    // refusal.
    const std::vector<CVQObjectData*> records{password.get(), user.get()};
    const auto transaction = New<CVQOltrinTransaction>(ETransactionType::System);
    transaction->Data(&records);

    const auto message = New<CVQOltrinMessage>();
    message->SystemTransaction(transaction.get());
    // The temporary command is destroyed at the end of this statement, so the message must have
    // copied it by then.
    message->SysTest(New<CVQOltrinSysTest>().get());
    // The password ends the records of its own transaction, and user 4 is lost with it. The
    // element is still closed and SysTest follows, so the text stays well-formed although the
    // write reports failure.
    EXPECT_EQ(
        Written(*message, false),
        R"(<Message><SystemTransaction ActionCode="Update"/><SysTest ActionCode="Explore"><Data/></SysTest>)"
        "</Message>");
    // The error has to name the kind of record but must not repeat its content.
    EXPECT_THAT(sax.ErrorMsg(), AllOf(HasSubstr("Password"), Not(HasSubstr("secret"))));
    // A failed write takes nothing out of the transaction.
    EXPECT_EQ(message->SystemTransaction()->Data()->size(), 2U);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace
