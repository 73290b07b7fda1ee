/*
 * Pins down how a transaction turns XML elements into typed records and back. On reading, an
 * element's tag, ID and type settle which class it becomes, or whether it is dropped. On setting,
 * records are copied into the classes that travel. On writing, classes and IDs are checked once
 * more, because a host can push records straight into the list and so bypass the setter. Failures
 * differ in reach: a wrong class or an ID out of range costs one record, while a password ends the
 * writing of all that follow.
 */
#include <tests/support/documents.h>

#include <vqrecords/envelope/transaction.h>
#include <vqrecords/records/devices/access_rights.h>
#include <vqrecords/records/devices/file.h>
#include <vqrecords/records/devices/running_message.h>
#include <vqrecords/records/devices/user.h>
#include <vqrecords/records/items/item.h>
#include <vqrecords/records/items/promotion_rule.h>
#include <vqrecords/records/items/special_price.h>
#include <vqrecords/records/items/tare.h>
#include <vqrecords/standard/file_std.h>
#include <vqrecords/standard/item_std.h>
#include <vqrecords/standard/promotion_rule_std.h>
#include <vqrecords/standard/user_std.h>

#include <climits>

using namespace VQOltrin;

namespace {

using TransactionTest = DocumentTest;
using Type = EDataType;

// The source name that stands in front of each log message expected here.
constexpr const char* kSource = "VQScaleCorvask.CVQOltrinTransaction";

// Lists the kinds held, in order. A record without a DataType counts as the default value of the
// enumeration, and a null entry is not allowed for.
std::vector<Type> TypesOf(const CVQOltrinTransaction& transaction) {
    std::vector<Type> types;
    for (const CVQObjectData* record : *transaction.Data())
        types.push_back(record->DataType().GetValueOrDefault());
    return types;
}

// Builds the log line for a record whose ID is 0 or absent. Unlike the other messages expected in
// this file, it ends without a line break.
std::string Dropped(const std::string& name) {
    return std::string("4 ") + kSource + ": Received " + name + " ID = 0";
}

TEST_F(TransactionTest, RecordWithoutItsIDIsDropped) {
    // The name in the log is not always the tag: NutritionInformation is reported as Nutrition.
    const struct {
        const char* tag;
        Type type;
        const char* name;
    } kinds[] = {
        {"Item", Type::Item, "Item"},
        {"Barcode", Type::Barcode, "Barcode"},
        {"Discount", Type::Discount, "Discount"},
        {"Ingredients", Type::Ingredients, "Ingredients"},
        {"ItemGroup", Type::ItemGroup, "ItemGroup"},
        {"NutritionInformation", Type::Nutrition, "Nutrition"},
        {"Tare", Type::Tare, "Tare"},
        {"Tender", Type::Tender, "Tender"},
        {"User", Type::User, "User"},
        {"TaxRule", Type::TaxRule, "TaxRule"},
        {"Category", Type::Category, "Category"},
        {"Department", Type::Department, "Department"},
        {"FastTender", Type::FastTender, "FastTender"},
        {"PaymentMethod", Type::PaymentMethod, "PaymentMethod"},
        {"BarcodeMatch", Type::BarcodeMatch, "BarcodeMatch"},
        {"MarkUp", Type::MarkUp, "MarkUp"},
    };
    for (const auto& [tag, type, name] : kinds) {
        // An item is identified by its PLU element, the other kinds by ID.
        const std::string id = tag == std::string("Item") ? "PLU" : "ID";
        // The tag is captured as a std::string because "<" + tag would otherwise try to add two
        // character pointers.
        const auto element = [&, tag = std::string(tag)](const char* value) {
            return "<" + tag + "><" + id + ">" + value + "</" + id + "></" + tag + ">";
        };
        // Each kind is read three times: with ID 3, with ID 0 and with no ID. Only the first is
        // kept, and the other two give the same log line.
        const auto transaction = Read<CVQOltrinTransaction>(
            "<ItemTransaction>" + element("3") + element("0") + "<" + tag + "/></ItemTransaction>",
            ETransactionType::Item);
        EXPECT_THAT(TypesOf(*transaction), ElementsAre(type)) << tag;
        EXPECT_THAT(TakeLog(), ElementsAre(Dropped(name), Dropped(name)));
    }
}

TEST_F(TransactionTest, SomeKindsBecomeOthersWhenTheyEnd) {
    // The ID or type inside an element can change its kind. A PromotionRule up to 10000 becomes a
    // special price, even at -5, but 0 is dropped. HeadingText and FootText share one class. A
    // Description of type ItemName, or one with an ID but no type, vanishes without a log line.
    // TraceInfo needs no ID: PUBLIC in any case makes it public, and so does an ID such as
    // publictraceinfoid1.
    const struct {
        const char* records;
        std::vector<Type> kept;
        // Empty by default, so a row that names no log lines demands a silent read.
        std::vector<std::string> logged = {};
    } cases[] = {
        {"<PromotionRule><ID>10000</ID></PromotionRule><PromotionRule><ID>-5</ID></PromotionRule>",
         {Type::SpecialPrice, Type::SpecialPrice}},
        {"<PromotionRule/><PromotionRule><ID>0</ID></PromotionRule>",
         {},
         {Dropped("Promotion"), Dropped("Promotion")}},
        {"<Description><ID>7</ID><Type>ExtraText</Type></Description>"
         "<Description><ID>7</ID><Type>HeadingText</Type></Description>"
         "<Description><ID>7</ID><Type>FootText</Type></Description>"
         "<Description><ID>7</ID><Type>BranchText</Type></Description>",
         {Type::ExtraText, Type::HeadingFoot, Type::HeadingFoot, Type::BranchText}},
        {"<Description><ID>7</ID><Type>ItemName</Type></Description><Description><ID>7</ID></Description>",
         {}},
        {"<Description><Type>ExtraText</Type></Description>", {}, {Dropped("Description")}},
        {"<TraceInfo><Type>PUBLIC</Type></TraceInfo><TraceInfo><ID>publictraceinfoid1</ID></TraceInfo>"
         "<TraceInfo><ID>T1</ID><Type>Private</Type></TraceInfo>",
         {Type::PublicTraceInfo, Type::PublicTraceInfo, Type::PrivateTraceInfo}},
        // Tags are taken with their case; passwords never come in; what no kind names is passed over whole.
        {"<item><PLU>1</PLU></item><Password><Password>1</Password></Password>"
         "<Gadget><Item><PLU>2</PLU></Item></Gadget>",
         {}},
        {"<Label/><File/><Firmware/><DeviceTime/><ConfigValue/><FileInformation/><ModuleInformation/>"
         "<AccessRights/><Ticket/>",
         {Type::LabelFormat, Type::File, Type::Firmware, Type::DeviceTime, Type::ConfigValue,
          Type::DirectoryInfo, Type::DeviceStatus, Type::AccessRights, Type::Ticket}},
    };
    for (const auto& [records, kept, logged] : cases) {
        // The records are read as configuration, though many belong to items: the type of the
        // transaction does not limit the kinds it accepts.
        const auto transaction = Read<CVQOltrinTransaction>(
            std::string("<ConfigTransaction>") + records + "</ConfigTransaction>", ETransactionType::Config);
        EXPECT_EQ(TypesOf(*transaction), kept) << records;
        EXPECT_EQ(TakeLog(), logged) << records;
    }
}

TEST_F(TransactionTest, PromotionRuleTravelsWithItsIDRaised) {
    // The first ID lies above 10000 and stands for promotion 10001 - 10000 = 1; the second does
    // not, and becomes special price 8.
    const auto transaction = Read<CVQOltrinTransaction>(R"(
        <ItemTransaction>
          <PromotionRule><ID>10001</ID><Name>Spring</Name></PromotionRule>
          <PromotionRule><ID>8</ID><Name>Autumn</Name></PromotionRule>
        </ItemTransaction>)",
                                                        ETransactionType::Item);
    const auto& rule = dynamic_cast<const CPromotionRule_STD&>(*transaction->Data()->at(0));
    // A wrong kind would make this cast throw, so it also proves the split by ID.
    const auto& price = dynamic_cast<const CSpecialPrice_STD&>(*transaction->Data()->at(1));
    EXPECT_EQ(rule.PromotionID(), 1);
    EXPECT_EQ(price.SpecialPriceID(), 8);
    EXPECT_STREQ(price.SpecialPriceName(), "Autumn");

    const auto unnumbered = New<CVQObjectPromotionRule>();
    unnumbered->PromotionName("Winter");
    // The list takes over the new record, so it is not wrapped in an owning handle.
    transaction->Data()->push_back(CPromotionRule_STD::CreateInstance(*unnumbered));
    // A missing ID is raised like 0 and gives 10000, while the special price's 8 is written as it
    // is.
    EXPECT_THAT(Written(*transaction), AllOf(HasSubstr("<PromotionRule><ID>10001</ID><Name>Spring</Name>"),
                                             HasSubstr("<PromotionRule><ID>8</ID><Name>Autumn</Name>"),
                                             HasSubstr("<PromotionRule><ID>10000</ID><Name>Winter</Name>")));
    // Raising is done on the way out only: the held rule still has 1, and the one without a number
    // still has none.
    EXPECT_EQ(rule.PromotionID(), 1);
    EXPECT_FALSE(dynamic_cast<CPromotionRule_STD&>(*transaction->Data()->at(2)).PromotionID().HasValue());
}

// Either would arrive as another record, or as none.
TEST_F(TransactionTest, PromotionOrSpecialPriceWithAnIDOutOfRangeIsLeftOut) {
    const auto transaction = New<CVQOltrinTransaction>(ETransactionType::Item);
    // Raising the first ID would give 2147483648, one more than an int can hold. The second gives
    // exactly 2147483647 and is the highest that fits.
    for (const int id : {INT_MAX - 9999, INT_MAX - 10000}) {
        const auto rule = New<CVQObjectPromotionRule>();
        rule->PromotionID(id);
        transaction->Data()->push_back(CPromotionRule_STD::CreateInstance(*rule));
    }
    // The rule that can not be raised comes first, so finding the second shows that only one
    // record is left out, though the write as a whole fails.
    EXPECT_EQ(Written(*transaction, false),
              R"(<ItemTransaction ActionCode="Update"><PromotionRule><ID>2147483647</ID>)"
              "<PercentDiscount/></PromotionRule></ItemTransaction>");
    EXPECT_THAT(sax.ErrorMsg(), HasSubstr("promotion rule"));
    EXPECT_THAT(TakeLog(), ElementsAre(std::string("5 ") + kSource +
                                       ": PromotionID in ItemTransaction can not be raised by 10000: "
                                       "2147473648!\n"));

    // Empties the list, so that the rules above do not disturb the second half.
    ReleaseRecordVector(transaction->Data());
    // 10001 would be read back as promotion 1, so it is refused; 10000 is the last ID that still
    // reads as a special price.
    for (const int id : {10001, 10000}) {
        CVQObjectSpecialPrice* price = CVQObjectSpecialPrice::CreateInstance();
        price->SpecialPriceID(id);
        transaction->Data()->push_back(price);
    }
    EXPECT_THAT(Written(*transaction, false),
                AllOf(HasSubstr("<PromotionRule><ID>10000</ID>"), Not(HasSubstr("10001"))));
    EXPECT_THAT(sax.ErrorMsg(), HasSubstr("special price"));
    EXPECT_THAT(TakeLog(), ElementsAre(std::string("5 ") + kSource +
                                       ": SpecialPriceID in ItemTransaction is above 10000: 10001!\n"));
}

TEST_F(TransactionTest, ActionCodeAndElementName) {
    const auto transaction = New<CVQOltrinTransaction>(ETransactionType::TransactionLog);
    // Set to something other than the expected Update, so the next check proves that the code came
    // from the document.
    transaction->ActionCode(EControl::Read);
    // Attribute name and code are matched in any case. The signature is not read, although it can
    // be set and written.
    ASSERT_TRUE(transaction->DeSerializeFromString(R"(<TransactionLog actioncode="uPDATE" Signature="s"/>)"));
    EXPECT_EQ(transaction->ActionCode(), EControl::Update);
    EXPECT_EQ(transaction->Signature(), nullptr);
    // An empty code is no error: Update stays and nothing is logged.
    ASSERT_TRUE(transaction->DeSerializeFromString(R"(<TransactionLog ActionCode=""/>)"));
    EXPECT_EQ(transaction->ActionCode(), EControl::Update);
    // The read succeeds and stores Error, and the log gets the first of the two lines expected
    // below.
    ASSERT_TRUE(transaction->DeSerializeFromString(R"(<TransactionLog ActionCode="Error"/>)"));
    EXPECT_EQ(transaction->ActionCode(), EControl::Error);

    transaction->ActionCode(EControl::ReadAll);
    transaction->Signature("s-1");
    EXPECT_EQ(Written(*transaction), R"(<TransactionLog ActionCode="ReadAll" Signature="s-1"/>)");
    // No name exists for 30, so the attribute is left out and logged, while the signature is still
    // written.
    transaction->ActionCode(static_cast<EControl>(30));
    EXPECT_EQ(Written(*transaction), R"(<TransactionLog Signature="s-1"/>)");
    EXPECT_THAT(TakeLog(), ElementsAre(std::string("4 ") + kSource +
                                           ": ActionCode in TransactionLog can not be realized: Error\n",
                                       std::string("4 ") + kSource +
                                           ": ActionCode in TransactionLog is not valid: 30!\n"));

    // A type outside the enumeration falls back to an item transaction.
    EXPECT_EQ(Written(*New<CVQOltrinTransaction>(static_cast<ETransactionType>(9))),
              R"(<ItemTransaction ActionCode="Update"/>)");
    // The name passed in has no effect, here or in the copy below: the type alone settles the
    // element's tag.
    const auto named = New<CVQOltrinTransaction>("Anything", ETransactionType::LabelFormat);
    EXPECT_STREQ(named->Tag(), "LabelFormatTransaction");
    EXPECT_STREQ(New<CVQOltrinTransaction>(*named, "Other")->Tag(), "LabelFormatTransaction");
}

TEST_F(TransactionTest, ReadingAgainReplacesTheRecords) {
    const auto transaction = Read<CVQOltrinTransaction>(
        "<SystemTransaction><User><ID>1</ID></User></SystemTransaction>", ETransactionType::System);
    // Only the transaction's own element clears the list. Under the root Other the user is added
    // to the one already held, which makes two.
    ASSERT_TRUE(transaction->DeSerializeFromString("<Other><User><ID>2</ID></User></Other>"));
    ASSERT_EQ(transaction->Data()->size(), 2U);
    ASSERT_TRUE(
        transaction->DeSerializeFromString("<systemtransaction><Tare><ID>3</ID></Tare></systemtransaction>"));
    // This root matches its tag in any case, so both users are gone and the tare stands alone.
    EXPECT_THAT(TypesOf(*transaction), ElementsAre(Type::Tare));
}

TEST_F(TransactionTest, SetterKeepsWireFormsOfWhatTravels) {
    const auto item = New<CVQObjectItem>();
    item->PluNo(3);
    const auto nativeUser = New<CVQObjectUser>();
    nativeUser->UserID(4);
    const auto user = New<CUser_STD>(*nativeUser);
    const auto banner = New<CVQObjectRunningMessage>();
    const auto password = New<CVQObjectPassword>();
    password->Password("secret");
    const auto misfit = New<CVQObjectTare>();
    // A tare that claims to be an item: the setter compares the claim with the real class and
    // leaves the record out.
    misfit->DataType(Type::Item);
    const std::vector<CVQObjectData*> list{item.get(), banner.get(), user.get(), misfit.get(),
                                           password.get()};

    const auto transaction = New<CVQOltrinTransaction>(ETransactionType::System);
    transaction->Data(&list);
    // A reference to the transaction's own list, not a copy, so it follows every later change down
    // to the last check.
    const std::vector<CVQObjectData*>& held = *transaction->Data();
    // Of five records three remain. The misfit is logged, whereas the running message is left out
    // without a word.
    ASSERT_EQ(held.size(), 3U);
    // A native item is copied into its wire class, with Write as its format here; the user was in
    // wire form already and is copied as such.
    EXPECT_EQ(dynamic_cast<CItem_STD&>(*held[0]).Format(), EDataAction::Write);
    EXPECT_EQ(dynamic_cast<CUser_STD&>(*held[1]).UserID(), 4);
    EXPECT_STREQ(dynamic_cast<CVQObjectPassword&>(*held[2]).Password(), "secret");
    EXPECT_THAT(TakeLog(),
                ElementsAre(std::string("4 ") + kSource +
                            ": A record whose DataType is Item is of another class and is left out\n"));
    // The caller's item changes after the call and the held copy keeps 3.
    item->PluNo(5);
    EXPECT_EQ(dynamic_cast<CItem_STD&>(*held[0]).PluNo(), 3);

    // The password ends what is written, and the caller learns of it.
    transaction->Data()->push_back(CUser_STD::CreateInstance(*user));
    EXPECT_EQ(Written(*transaction, false),
              R"(<SystemTransaction ActionCode="Update"><Item><PLU>3</PLU><DepartmentID/><ItemGroupID/>)"
              "<PriceRule/></Item><User><ID>4</ID><Password/></User></SystemTransaction>");
    EXPECT_THAT(sax.ErrorMsg(), HasSubstr("Password"));
    EXPECT_THAT(sax.ErrorMsg(), Not(HasSubstr("secret")));
    // Three records and the one added: the failed write removed none.
    EXPECT_EQ(held.size(), 4U);

    // Null empties the list in place, so the reference taken above remains valid.
    transaction->Data(nullptr);
    EXPECT_THAT(held, IsEmpty());
}

// Of the records held in their native classes, only a password is copied under its class's tag.
TEST_F(TransactionTest, AccessRightsKeepTheirTagAndAPasswordTakesItsClassTag) {
    // Both records get a tag other than that of their class, so that the two ways of copying can
    // be told apart.
    const auto rights = New<CVQObjectAccessRights>("Rights");
    const auto password = New<CVQObjectPassword>("Secret");
    const std::vector<CVQObjectData*> list{rights.get(), password.get()};
    const auto transaction = New<CVQOltrinTransaction>(ETransactionType::System);
    transaction->Data(&list);
    const std::vector<CVQObjectData*>& held = *transaction->Data();
    ASSERT_EQ(held.size(), 2U);
    EXPECT_STREQ(dynamic_cast<CVQObjectAccessRights&>(*held[0]).Tag(), "Rights");
    EXPECT_STREQ(dynamic_cast<CVQObjectPassword&>(*held[1]).Tag(), "Password");
}

TEST_F(TransactionTest, WriterTakesWhatAHostPutsInPlace) {
    const auto transaction = New<CVQOltrinTransaction>(ETransactionType::Item);
    // This is not the action code, which is still written as Update. It settles the form in which
    // native records are written.
    transaction->DataAction(EDataAction::Read);
    // Puts records straight into the list, so neither the setter's copying nor its class check
    // takes place. The transaction owns them from then on, which is why they are created without a
    // handle.
    const auto add = [&](CVQObjectData* record) { transaction->Data()->push_back(record); };

    CVQObjectItem* item = CVQObjectItem::CreateInstance();
    item->PluNo(3);
    item->DepartmentID(4);
    item->TraceInfoID("T5");
    add(item);
    CVQObjectTare* misfit = CVQObjectTare::CreateInstance();
    // Passed to the setter, such a record would be logged and left out; here the writer is the
    // first to notice.
    misfit->DataType(Type::User);
    add(misfit);
    CVQObjectFile* file = CVQObjectFile::CreateInstance();
    file->FileName("a.txt");
    file->FileContent("AAEC");
    add(file);
    // This file is already in wire form and brings its own action, ReadDir, so its content is not
    // written, while the native file above keeps AAEC.
    add(CFile_STD::CreateInstance(*file, EDataAction::ReadDir));
    CVQObjectSpecialPrice* price = CVQObjectSpecialPrice::CreateInstance();
    price->SpecialPriceID(6);
    add(price);

    // With Read the item is cut down to PLU and department: TraceInfoID is not written, nor are
    // the empty ItemGroupID and PriceRule that the Write form has. File names come out in
    // capitals. The misfit is skipped and the records behind it still follow.
    EXPECT_EQ(
        Written(*transaction, false),
        R"(<ItemTransaction ActionCode="Update"><Item><PLU>3</PLU><DepartmentID>4</DepartmentID></Item>)"
        R"(<File Name="A.TXT">AAEC</File><File Name="A.TXT"/>)"
        "<PromotionRule><ID>6</ID><DateTime><StartDate/><EndDate/><Time><StartTime/><EndTime/></Time>"
        "</DateTime></PromotionRule></ItemTransaction>");
    // The writer reports the misfit through the error message and returns failure; the log stays
    // empty.
    EXPECT_THAT(sax.ErrorMsg(), HasSubstr("A record whose DataType is User is of another class"));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(TransactionTest, CopyTakesEverythingButAReadingInProgress) {
    const auto source = Read<CVQOltrinTransaction>(R"(
        <LabelFormatTransaction ActionCode="Create"><Label><ID>2</ID></Label></LabelFormatTransaction>)",
                                                   ETransactionType::LabelFormat);
    source->Signature("s-1");
    source->DataAction(EDataAction::Delete);

    const auto copy = New<CVQOltrinTransaction>(*source);
    // Changed after the copy was made. The copy's record must not follow, which shows that records
    // are duplicated and not shared.
    source->Data()->at(0)->DataFile("changed");
    EXPECT_EQ(copy->ActionCode(), EControl::Create);
    EXPECT_STREQ(copy->Signature(), "s-1");
    // The action does not appear in the text, so it needs a check of its own.
    EXPECT_EQ(copy->DataAction(), EDataAction::Delete);
    EXPECT_EQ(copy->Data()->at(0)->DataFile(), nullptr);
    EXPECT_EQ(Written(*copy), Compact(R"(
        <LabelFormatTransaction ActionCode="Create" Signature="s-1"><Label><ID>2</ID></Label>
        </LabelFormatTransaction>)"));
}

} // namespace
