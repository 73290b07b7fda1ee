/*
 * Pins down what device records write before a host sets anything, which kind a copy of them
 * takes, and how the converters between enum values and text behave at their edges. Default
 * records are made with New and serialised with Written, so the expected strings fix the order of
 * elements and the empty ones as well as the values. The converters come in three forms, ToString,
 * StringTo and Parse, which differ in the texts they know and in what they leave behind on
 * failure. The last test reads into records made under a tag of the host's own.
 */
#include <tests/support/documents.h>

#include <vqrecords/records/devices/access_rights.h>
#include <vqrecords/records/devices/check_online.h>
#include <vqrecords/records/devices/config_value.h>
#include <vqrecords/records/devices/device_status.h>
#include <vqrecords/records/devices/device_time.h>
#include <vqrecords/records/devices/directory.h>
#include <vqrecords/records/devices/execute.h>
#include <vqrecords/records/devices/file.h>
#include <vqrecords/records/devices/firmware.h>
#include <vqrecords/records/devices/partners.h>
#include <vqrecords/records/devices/preset.h>
#include <vqrecords/records/devices/running_message.h>
#include <vqrecords/records/devices/scale.h>
#include <vqrecords/records/devices/store.h>
#include <vqrecords/records/devices/user.h>

namespace {

using DeviceDefaultsTest = DocumentTest;

// What a new record says before a host has set anything: its defaults, and which elements are there even
// when they hold nothing.
TEST_F(DeviceDefaultsTest, NewRecordsWriteTheirDefaults) {
    // Written runs while the array is built, so each pair holds finished text. An empty element
    // such as <ScaleNo/> belongs to a member that is written even without a value, while a scale's
    // name or device ID without a value leaves no trace. A new member, a changed default or a
    // changed order of writing has to be reflected in these strings.
    const std::pair<std::string, const char*> cases[] = {
        {Written(*New<CVQObjectScale>()),
         "<Scale><ScaleNo/><ScaleType/><ConnectType/><DecimalDigits>2</DecimalDigits><Enabled>true</Enabled>"
         "<InstallDate/><LabelNo/><DeleteFlag/><ReadOnlyFlag/></Scale>"},
        {Written(*New<CVQObjectScales>()), "<Scales/>"},
        {Written(*New<CVQObjectRoute>()), "<Route><RouteNo/></Route>"},
        {Written(*New<CVQObjectFile>()), "<File><FileType/><DeleteFlag/><ReadOnlyFlag/></File>"},
        {Written(*New<CVQObjectDirectoryInfo>()), "<Directory><DeleteFlag/><ReadOnlyFlag/></Directory>"},
        {Written(*New<CVQObjectFirmware>()),
         "<Firmware><FileFormat/><RestoreInit/><FileHandling/><CheckImageVersion/><RefreshTwice/>"
         "<SyncDeviceTime/><ClearData/><DeleteFlag/><ReadOnlyFlag/></Firmware>"},
        {Written(*New<CVQObjectDeviceStatus>()),
         "<DeviceStatus><PluRecords/><ETRecords/><GraphicRecords/><NFRecords/><FlowRecords/><LabelRecords/>"
         "<BarcodeRecords/><TraceInfoRecords/><PTraceInfoRecords/><RemotePort/><DataServerPort/>"
         "<SPTimeRecords/><SPTimeCapacity/><SPPluRecords/><SPPluCapacity/><CurrentPrintMiles/><PluCapacity/>"
         "<ETCapacity/><GraphicCapacity/><NFCapacity/><FlowCapacity/><BarcodeCapacity/><TraceInfoCapacity/>"
         "<PTraceInfoCapacity/><LabelCapacity/><PresetKeyImageMissed/><DeleteFlag/><ReadOnlyFlag/>"
         "</DeviceStatus>"},
        {Written(*New<CVQObjectDeviceTime>()),
         "<DeviceTime><DeviceTime/><DeleteFlag/><ReadOnlyFlag/></DeviceTime>"},
        {Written(*New<CVQObjectCheckOnline>()),
         "<CheckOnline><Status>0</Status><DeleteFlag/><ReadOnlyFlag/></CheckOnline>"},
        {Written(*New<CVQObjectCheckOnlineDetail>()), "<Detail><Type>0</Type><Status>0</Status></Detail>"},
        {Written(*New<CVQObjectExecute>()), "<Execute><DeleteFlag/><ReadOnlyFlag/></Execute>"},
        {Written(*New<CVQObjectQuib>()), "<Quib><DeleteFlag/><ReadOnlyFlag/></Quib>"},
        {Written(*New<CVQObjectUser>()),
         "<User><ID/><Password/><Fix/><VendorKey/><DeleteFlag/><ReadOnlyFlag/></User>"},
        {Written(*New<CVQObjectPassword>()), "<Password><Type/><DeleteFlag/><ReadOnlyFlag/></Password>"},
        {Written(*New<CVQObjectAccessRights>()), "<AccessRights/>"},
        {Written(*New<CVQObjectAccessRightsDomain>()), "<Domain/>"},
        {Written(*New<CVQObjectStoreInfo>()),
         "<StoreInfo><StoreID/><Font/><Align/><DeleteFlag/><ReadOnlyFlag/></StoreInfo>"},
        {Written(*New<CVQObjectBooth>()), "<Booth><DeleteFlag/><ReadOnlyFlag/></Booth>"},
        {Written(*New<CVQObjectKACustomer>()), "<KACustomer><ID/><DeleteFlag/><ReadOnlyFlag/></KACustomer>"},
        {Written(*New<CVQObjectPresetDefinition>()),
         "<PresetDefinition><DeleteFlag/><ReadOnlyFlag/></PresetDefinition>"},
        {Written(*New<CVQObjectPresetPage>()),
         "<PresetPage><ID/><Height/><Width/><Visible/><KeyCount/></PresetPage>"},
        {Written(*New<CVQObjectPresetKey>()),
         "<PresetKey><PageID/><Type/><KeyNo/><Level/><Row/><Column/></PresetKey>"},
        {Written(*New<CVQObjectPresetKeyDestination>()), "<Destination/>"},
        {Written(*New<CVQObjectPresetTitle>()), "<Title/>"},
        {Written(*New<CVQObjectRunningMessage>()),
         "<RunningMessage><DeleteFlag/><ReadOnlyFlag/></RunningMessage>"},
        {Written(*New<CVQObjectConfigValue>()), "<ConfigValue><DeleteFlag/><ReadOnlyFlag/></ConfigValue>"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run shows every record that differs.
    // The comparison is by content, since one side is a std::string.
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

/// The kind of a copy of a record whose kind a host has changed to that of an item.
template <class Record>
EDataType CopiedKind() {
    // Item is the kind of none of the classes tested below, so the result tells the two behaviours
    // apart: Item means the copy took over the kind of its source, anything else means it set its
    // own.
    const auto record = vq::Make<Record>();
    record->DataType(EDataType::Item);
    return vq::Make<Record>(*record)->DataType().GetValueOrDefault();
}

// The first three classes give a copy their own kind, the other four carry over what the host had
// set. A device status changed to Item is copied as DeviceStatus, but a user changed to Item is
// copied as Item. Code that copies records and then looks at the kind depends on this split.
TEST_F(DeviceDefaultsTest, SomeCopiesTakeTheirOwnKind) {
    EXPECT_EQ(CopiedKind<CVQObjectDeviceStatus>(), EDataType::DeviceStatus);
    EXPECT_EQ(CopiedKind<CVQObjectCheckOnline>(), EDataType::CheckOnline);
    EXPECT_EQ(CopiedKind<CVQObjectExecute>(), EDataType::Execute);
    EXPECT_EQ(CopiedKind<CVQObjectQuib>(), EDataType::Item);
    EXPECT_EQ(CopiedKind<CVQObjectRunningMessage>(), EDataType::Item);
    EXPECT_EQ(CopiedKind<CVQObjectDeviceTime>(), EDataType::Item);
    EXPECT_EQ(CopiedKind<CVQObjectUser>(), EDataType::Item);
}

TEST_F(DeviceDefaultsTest, ConvertersKnowTheirQuirks) {
    char* text = nullptr;
    // The result says whether the value has a text, and the text itself comes back through the
    // pointer.
    EXPECT_TRUE(ScaleTypeToString(EScaleType::Veska, text));
    EXPECT_STREQ(text, "Veska");
    // The value 19 has no text. The pointer must become null and not keep "Veska" from the call
    // before, so a caller never mistakes an old text for the new one.
    EXPECT_FALSE(ScaleTypeToString(EScaleType(19), text));
    EXPECT_EQ(text, nullptr);
    EXPECT_TRUE(FileTypeToString(EFileType::Lang, text));
    EXPECT_STREQ(text, "Lang");
    EXPECT_TRUE(PasswordTypeToString(EPasswordType::Manager, text));
    EXPECT_STREQ(text, "Manager");
    // The same rule holds in the password table, where 8 has no text and "Manager" must not
    // linger.
    EXPECT_FALSE(PasswordTypeToString(EPasswordType(8), text));
    EXPECT_EQ(text, nullptr);

    // The first text of some tables is known only to the parser.
    EScaleType scale = EScaleType::Orrin;
    EXPECT_FALSE(StringToScaleType("Tolven", scale));
    // Upper and lower case do not matter here. The variable starts as Orrin, so Oskelund can only
    // come from this call.
    EXPECT_TRUE(StringToScaleType("oskelund", scale));
    EXPECT_EQ(scale, EScaleType::Oskelund);
    EFileType file = EFileType::Font;
    // "Lang" is refused although FileTypeToString has just produced it, so text written by one
    // converter cannot always be read back by this one. A later entry such as "unknown" is found,
    // again whatever its case.
    EXPECT_FALSE(StringToFileType("Lang", file));
    EXPECT_TRUE(StringToFileType("unknown", file));
    EXPECT_EQ(file, EFileType::Unknown);
    EPasswordType password = EPasswordType::Tare;
    // On refusal this form leaves the variable alone: Tare went in and Tare is still there. The
    // caller has to look at the result, because the variable does not show the failure.
    EXPECT_FALSE(StringToPasswordType("Manager", password));
    EXPECT_EQ(password, EPasswordType::Tare);
    EPresetKeyType key = EPresetKeyType::Page;
    // "PLU" is refused in the same way and Page stays, while ParsePresetKeyType accepts that text
    // further down.
    EXPECT_FALSE(StringToPresetKeyType("PLU", key));
    EXPECT_EQ(key, EPresetKeyType::Page);

    // The Parse form fills a CNullable, ignores case in these four tables and does know their
    // first entries: "LANG" gives Lang and "pLu" gives PLU.
    CNullable<EFileType> parsedFile;
    EXPECT_TRUE(ParseFileType("LANG", parsedFile));
    EXPECT_EQ(parsedFile, EFileType::Lang);
    CNullable<EPasswordType> parsedPassword;
    EXPECT_TRUE(ParsePasswordType("manager", parsedPassword));
    EXPECT_EQ(parsedPassword, EPasswordType::Manager);
    CNullable<EPresetKeyType> parsedKey;
    EXPECT_TRUE(ParsePresetKeyType("pLu", parsedKey));
    EXPECT_EQ(parsedKey, EPresetKeyType::PLU);
    CNullable<EPresetDefinitionType> parsedMode;
    EXPECT_TRUE(ParsePresetDefinitionType("SELFSERVICE", parsedMode));
    EXPECT_EQ(parsedMode, EPresetDefinitionType::SelfService);

    // Starting with a value makes both outcomes visible: success has to replace Network, and
    // failure has to remove whatever is there.
    CNullable<EConnectType> connect = EConnectType::Network;
    EXPECT_TRUE(ParseConnectType("internet", connect));
    EXPECT_EQ(connect, EConnectType::Internet);
    // A failed parse empties the nullable, so the Internet of the call before is gone. This is the
    // opposite of the StringTo form, which keeps the old value.
    EXPECT_FALSE(ParseConnectType("Modem", connect));
    EXPECT_FALSE(connect.HasValue());
}

} // namespace

namespace {

// A device record made under a tag of the host's own knows its element by that tag, and by its class's tag.
TEST_F(DeviceDefaultsTest, OwnElementIsKnownByTheInstanceTagToo) {
    // The argument becomes the tag of this instance, in place of the class's Scales.
    const auto scales = New<CVQObjectScales>("Devices");
    ASSERT_TRUE(scales->DeSerializeFromString("<Devices><Scale/><Scale/></Devices>"));
    // The start of the record's own element empties the list before new entries are added. Two
    // scales were read above and one here, so a size of 1 and not 3 shows that <Devices> was taken
    // for that element.
    ASSERT_TRUE(scales->DeSerializeFromString("<Devices><Scale/></Devices>"));
    EXPECT_EQ(scales->Scales()->size(), 1u);
    // The class's tag still works and is matched without regard to case. The list is replaced
    // again, giving 2 and not 3.
    ASSERT_TRUE(scales->DeSerializeFromString("<scales><Scale/><Scale/></scales>"));
    EXPECT_EQ(scales->Scales()->size(), 2u);

    // A title keeps its language and its text directly on its own element, so both would be lost
    // if the tag "Caption" were not recognised.
    const auto title = New<CVQObjectPresetTitle>("Caption");
    ASSERT_TRUE(title->DeSerializeFromString(R"(<Caption Language="eng">Pear</Caption>)"));
    EXPECT_EQ(title->Language(), ELanguage::English);
    EXPECT_STREQ(title->Value(), "Pear");
    ASSERT_TRUE(title->DeSerializeFromString("<Title>Apple</Title>"));
    // The second reading replaces the text. Appending would give "PearApple".
    EXPECT_STREQ(title->Value(), "Apple");
}

} // namespace
