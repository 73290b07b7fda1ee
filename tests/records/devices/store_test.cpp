/*
 * Checks the records of users, passwords, access rights, stores, booths, markets, partners,
 * configuration values and running messages. WithTail adds the closing elements that many of them
 * share, and MenuTree builds a chain of menu nodes for the depth limit, which holds for reading
 * and for writing. Other tests make sure that a password never gets into an error text and that
 * the odd rules on case, zero and empty elements stay as they are. Helpers and fixture are used as
 * in any DocumentTest: input through Read, RoundTrip or Refuse, output through Written and
 * TakeLog.
 */
#include <tests/support/documents.h>

#include <vqrecords/records/devices/access_rights.h>
#include <vqrecords/records/devices/config_value.h>
#include <vqrecords/records/devices/partners.h>
#include <vqrecords/records/devices/running_message.h>
#include <vqrecords/records/devices/store.h>
#include <vqrecords/records/devices/user.h>

namespace {

using StoreTest = DocumentTest;

// The shared elements come after the record's own fields because they are written in that order,
// which a round trip has to reproduce. The two flags get different values so that mixing them up
// would show.
std::string WithTail(const std::string& tag, const std::string& fields) {
    return "<" + tag + ">" + fields +
           "<LocalStoreID>S1</LocalStoreID><CWANID>W2</CWANID><DeleteFlag>false</DeleteFlag>"
           "<ReadOnlyFlag>true</ReadOnlyFlag></" +
           tag + ">";
}

/// Access rights whose innermost menu node is the element at this depth.
std::string MenuTree(int depth) {
    // AccessRights itself is depth 1, so wrappers start at 2 and the leaf lands on the given
    // depth. MenuTree(4) has two wrappers, at 2 and 3, and the leaf at 4. A depth below 2 still
    // gives a leaf at 2.
    std::string xml = "<AccessRights>";
    for (int level = 2; level < depth; ++level)
        xml += "<MenuNode>";
    xml += R"(<MenuNode Name="Leaf"/>)";
    for (int level = 2; level < depth; ++level)
        xml += "</MenuNode>";
    return xml + "</AccessRights>";
}

TEST_F(StoreTest, UsersAndPasswordsSurviveReadCopyAndWrite) {
    const auto user = RoundTrip<CVQObjectUser>(WithTail("User", R"(
        <ID>1</ID><Name>Ann</Name><Password>-1234</Password><Fix>true</Fix>
        <AccessDomains>1;2</AccessDomains><VendorKey>3</VendorKey>)"));
    EXPECT_EQ(user->UserID(), 1);
    // A user's password is a number and may be negative, whereas the password record holds text.
    EXPECT_EQ(user->Password(), -1234);
    EXPECT_STREQ(user->UserName(), "Ann");

    const auto password =
        RoundTrip<CVQObjectPassword>(WithTail("Password", "<Type>Manager</Type><Password>s3cret</Password>"));
    EXPECT_EQ(password->Type(), EPasswordType::Manager);
    EXPECT_STREQ(password->Password(), "s3cret");
}

TEST_F(StoreTest, FailuresNeverQuoteAPassword) {
    // "s3cret" is no number, so the reading fails at the very value that must not be quoted.
    const auto user = Refuse<CVQObjectUser>("<User><Password>s3cret</Password></User>");
    // PrintToString gives a proper text even for a null pointer, so the check works whether or not
    // a message was set.
    EXPECT_THAT(testing::PrintToString(sax.ErrorMsg()), Not(HasSubstr("s3cret")));
    EXPECT_THAT(testing::PrintToString(user->ErrorMsg()), Not(HasSubstr("s3cret")));

    // The password comes before the bad type, so the record already holds it when the failure is
    // reported.
    const auto password =
        Read<CVQObjectPassword>("<Password><Password>s3cret</Password><Type>Door</Type></Password>");
    EXPECT_FALSE(password->Type().HasValue());
    EXPECT_THAT(password->ErrorMsg(), HasSubstr("(text):1:"));
    EXPECT_THAT(password->ErrorMsg(), Not(HasSubstr("s3cret")));

    password->Type(EPasswordType(8));
    EXPECT_EQ(Written(*password),
              "<Password><Password>s3cret</Password><DeleteFlag/><ReadOnlyFlag/></Password>");
    // Both lines quote the type and nothing else of the record.
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectPassword: Type in Password can not be realized: Door\n",
                            "4 Tavrin.CVQObjectPassword: Type in Password is not valid: 8!\n"));
}

TEST_F(StoreTest, AccessRightsSurviveReadCopyAndWrite) {
    const auto rights = RoundTrip<CVQObjectAccessRights>(R"(
        <AccessRights>
          <Domain Index="1" Name="Managers" Password="s3cret">All day</Domain>
          <MenuNode Name="Setup" Number="2.1" LocalName="Einrichten" ADS="1,2">
            <MenuNode Name="Printer"><MenuNode Name="Paper"/></MenuNode>
            <MenuNode Name="Display"/>
          </MenuNode>
          <Function Name="Void" LocalName="Storno" ADS="3"/>
        </AccessRights>)");
    EXPECT_STREQ(rights->Domains()->at(0)->Password(), "s3cret");
    EXPECT_STREQ(rights->Functions()->at(0)->LocalName(), "Storno");
    EXPECT_EQ(rights->MenuNodes()->at(0)->MenuNodes()->size(), 2u);

    // This reading empties the domains. The Domain inside a menu node is not taken, and the flag
    // with the value "x" is passed over where other records would try to read it.
    ASSERT_TRUE(rights->DeSerializeFromString(
        "<AccessRights><Function/><MenuNode><Domain/></MenuNode><DeleteFlag>x</DeleteFlag></AccessRights>"));
    // Menu nodes are written before functions, although they were read the other way round.
    EXPECT_EQ(Written(*rights), "<AccessRights><MenuNode/><Function/></AccessRights>");
}

TEST_F(StoreTest, MenuTreeIsBoundedByTheDepthLimit) {
    // The leaf stands exactly at the limit of 256 elements and must get through. The next tree is
    // one level deeper.
    const auto rights = RoundTrip<CVQObjectAccessRights>(MenuTree(256));

    Refuse<CVQObjectAccessRights>(MenuTree(257));
    EXPECT_THAT(sax.ErrorMsg(), HasSubstr("deeper than 256"));

    CVQObjectAccessRightsMenuNode* leaf = rights->MenuNodes()->at(0);
    // Each node has a single child, so following the first one leads to the leaf.
    while (!leaf->MenuNodes()->empty())
        leaf = leaf->MenuNodes()->at(0);
    // The new node would be written at depth 257. Such a tree can only be built in memory, since
    // reading refuses it, and so the writer has to check the limit itself.
    leaf->MenuNodes()->push_back(CVQObjectAccessRightsMenuNode::CreateInstance());
    Written(*rights, false);
    EXPECT_THAT(sax.ErrorMsg(), HasSubstr("deeper than 256"));
}

TEST_F(StoreTest, StoreRecordsSurviveReadCopyAndWrite) {
    const auto store = RoundTrip<CVQObjectStoreInfo>(WithTail("StoreInfo", R"(
        <StoreID>1</StoreID><StoreName>Corner</StoreName><StoreLogo>logo.png</StoreLogo>
        <SafeHandling>Keep cool</SafeHandling><Font>2</Font><Align>Center</Align>)"));
    EXPECT_EQ(store->Font(), 2);
    EXPECT_STREQ(store->StoreLogo(), "logo.png");

    // The record returned by RoundTrip lives until the end of the statement, so the pointer from
    // its getter is still valid during the comparison.
    EXPECT_STREQ(
        RoundTrip<CVQObjectBooth>(
            WithTail("Booth", "<BoothNo>B1</BoothNo><BoothName>Fish</BoothName><ScaleNo>7</ScaleNo>"))
            ->BoothNo(),
        "B1");
    EXPECT_STREQ(
        RoundTrip<CVQObjectMarket>(WithTail("Market", "<MarketNo>M1</MarketNo><MarketName>East</MarketName>"))
            ->MarketNo(),
        "M1");
    EXPECT_STREQ(
        RoundTrip<CVQObjectConfigValue>(WithTail("ConfigValue", "<Name>Beep</Name><Value>off</Value>"))
            ->ConfigName(),
        "Beep");
    RoundTrip<CVQObjectRunningMessage>(WithTail("RunningMessage", "<Text>Fresh today</Text>"));

    // The three partner records take the same fields and differ in their tag.
    const std::string partner = "<ID>3</ID><Name>Miller</Name>";
    RoundTrip<CVQObjectDelivery>(WithTail("Delivery", partner));
    RoundTrip<CVQObjectSupplier>(WithTail("Supplier", partner));
    RoundTrip<CVQObjectKACustomer>(WithTail("KACustomer", partner));
}

TEST_F(StoreTest, AlignmentsOutsideTheTableAreLoggedAndLeftOut) {
    // "center" is recognised in any case, and the empty element after it does not clear the value.
    const auto store = Read<CVQObjectStoreInfo>("<StoreInfo><Align>center</Align><Align/></StoreInfo>");
    EXPECT_EQ(store->Align(), EAlign::Center);
    ASSERT_TRUE(store->DeSerializeFromString("<StoreInfo><Align>Middle</Align><Font>3</Font></StoreInfo>"));
    // An unknown text does clear the value: Center from the reading before is gone. The reading
    // still goes on, as the font behind it shows.
    EXPECT_FALSE(store->Align().HasValue());
    EXPECT_THAT(store->ErrorMsg(), HasSubstr("(text):1:"));
    EXPECT_EQ(store->Font(), 3);

    store->Align(EAlign(3));
    // An alignment of 3 has no text and drops its element, while the store ID without a value is
    // written empty.
    EXPECT_EQ(Written(*store), "<StoreInfo><StoreID/><Font>3</Font><DeleteFlag/><ReadOnlyFlag/></StoreInfo>");
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectStoreInfo: Align in StoreInfo can not be realized: Middle\n",
                            "4 Tavrin.CVQObjectStoreInfo: Align in StoreInfo is not valid: 3!\n"));
}

TEST_F(StoreTest, BoothLeavesOutScaleZero) {
    // A scale number of 0 is treated as not set when writing. The 7 in the round trip above is
    // written.
    EXPECT_EQ(Written(*Read<CVQObjectBooth>("<Booth><ScaleNo>0</ScaleNo></Booth>")),
              "<Booth><DeleteFlag/><ReadOnlyFlag/></Booth>");
}

TEST_F(StoreTest, PartnerIdAndNameAreMatchedWithCase) {
    // <id> and <NAME> are not recognised, so the ID stays empty and there is no name. <cwanid> is
    // matched in any case and is written under its usual spelling.
    EXPECT_EQ(Written(*Read<CVQObjectSupplier>(
                  "<Supplier><id>3</id><NAME>Miller</NAME><cwanid>W</cwanid></Supplier>")),
              "<Supplier><ID/><CWANID>W</CWANID><DeleteFlag/><ReadOnlyFlag/></Supplier>");
}

TEST_F(StoreTest, CopiedConfigValueHasItsOwnKind) {
    const auto value = New<CVQObjectConfigValue>();
    value->DataType(EDataType::Item);
    // The copy goes back to ConfigValue, as device status, online check and execute records go
    // back to theirs, and does not keep the Item set by the host.
    EXPECT_EQ(New<CVQObjectConfigValue>(*value)->DataType(), EDataType::ConfigValue);
}

} // namespace
