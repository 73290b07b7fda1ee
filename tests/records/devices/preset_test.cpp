/*
 * Checks preset keyboards, which hold pages and keys, which in turn hold titles and, for keys, a
 * destination. The tests read a keyboard twice to see which parts are replaced and which are kept,
 * set types that have no text, and copy a keyboard whose entries are of derived classes. Setters
 * take any enum value; the table is consulted only when reading or writing, and a failure there
 * leaves a log line and drops just that element or attribute.
 */
#include <tests/support/documents.h>

#include <vqrecords/records/devices/preset.h>
#include <vqrecords/standard/preset_std.h>

namespace {

using NativePresetTest = DocumentTest;

TEST_F(NativePresetTest, ReadingAgainReplacesPagesKeysAndTitlesButNotTheModeOrTheDestination) {
    const auto keyboard = Read<CVQObjectPresetDefinition>(R"(
        <PresetDefinition Type="BaseMode">
          <PresetPage><ID>1</ID></PresetPage>
          <PresetKey><KeyNo>1</KeyNo><Destination DepartmentID="4">41</Destination><Title>Pear</Title></PresetKey>
        </PresetDefinition>)");
    // The root is matched without regard to case. This text has no page and no Type: the pages are
    // emptied all the same, while the Type from the first reading stays.
    ASSERT_TRUE(keyboard->DeSerializeFromString(R"(
        <presetdefinition>
          <PresetKey><KeyNo>2</KeyNo></PresetKey>
          <PresetKey>
            <KeyNo>3</KeyNo><ID>9</ID><LocalStoreID>S</LocalStoreID>
            <Destination DepartmentID="5">51</Destination><Destination>52</Destination>
          </PresetKey>
          <LocalStoreID>S1</LocalStoreID>
        </presetdefinition>)"));
    EXPECT_EQ(keyboard->Type(), EPresetDefinitionType::BaseMode);
    EXPECT_THAT(*keyboard->PresetPage(), IsEmpty());
    // Two keys and not three: the key of the first reading is gone.
    ASSERT_EQ(keyboard->PresetKey()->size(), 2u);
    // A second Destination in the same key replaces the first completely. Its text is 52, and the
    // DepartmentID 5 of the one before does not carry over.
    EXPECT_STREQ(keyboard->PresetKey()->at(1)->Destination()->Value(), "52");
    EXPECT_FALSE(keyboard->PresetKey()->at(1)->Destination()->DepartmentID().HasValue());
    EXPECT_STREQ(keyboard->LocalStoreID(), "S1");

    // This reference points into the keyboard's own list, so it holds only until the keyboard is
    // read again. Reading through the key leaves the other entries alone.
    CVQObjectPresetKey& key = *keyboard->PresetKey()->at(1);
    ASSERT_TRUE(key.DeSerializeFromString("<PresetKey><Title Language='fra'>Poire</Title></PresetKey>"));
    // The reading had no Destination, so the old one stays, although the titles were replaced.
    EXPECT_STREQ(key.Destination()->Value(), "52");
    EXPECT_EQ(key.Title()->at(0)->Language(), ELanguage::French);
    ASSERT_TRUE(key.DeSerializeFromString("<PresetKey><KeyNo>4</KeyNo></PresetKey>"));
    // Titles are emptied by a reading that has none, unlike the destination.
    EXPECT_THAT(*key.Title(), IsEmpty());
}

TEST_F(NativePresetTest, TypesOutsideTheTablesAreLoggedAndLeftOut) {
    const auto keyboard = Read<CVQObjectPresetDefinition>(R"(
        <PresetDefinition Type="Kiosk">
          <PresetPage><Type>Any text</Type><Title Language="sv">Frukt</Title></PresetPage>
          <PresetKey><Type>Macro</Type><KeyNo>1</KeyNo></PresetKey>
        </PresetDefinition>)");
    // An unknown Type does not refuse the document. The Type of a page is free text and takes "Any
    // text" as it is, but those of the keyboard and the key must be in their tables.
    EXPECT_FALSE(keyboard->Type().HasValue());
    EXPECT_FALSE(keyboard->PresetKey()->at(0)->Type().HasValue());
    EXPECT_THAT(keyboard->PresetKey()->at(0)->ErrorMsg(), HasSubstr("(text):4:"));
    EXPECT_THAT(
        TakeLog(),
        ElementsAre(
            "4 Tavrin.CVQObjectPresetDefinition: Type in PresetDefinition can not be realized: Kiosk\n",
            "4 Tavrin.CVQObjectPresetTitle: Language in Title can not be realized: sv\n",
            "4 Tavrin.CVQObjectPresetKey: Type in PresetKey can not be realized: Macro\n"));

    // The numbers 2, 4 and 7 have no text in their tables. The setters still accept them, and the
    // log lines appear only once the record is written.
    keyboard->Type(EPresetDefinitionType(2));
    keyboard->PresetPage()->at(0)->Title()->at(0)->Language(ELanguage(4));
    keyboard->PresetKey()->at(0)->Type(EPresetKeyType(7));
    // The key has no Type element at all, where a key without a value would write <Type/>. The
    // title loses only its Language attribute and keeps its text.
    EXPECT_EQ(Written(*keyboard), Compact(R"(
        <PresetDefinition>
          <PresetPage><ID/><Height/><Width/><Type>Any text</Type><Visible/><KeyCount/><Title>Frukt</Title></PresetPage>
          <PresetKey><PageID/><KeyNo>1</KeyNo><Level/><Row/><Column/></PresetKey>
          <DeleteFlag/><ReadOnlyFlag/>
        </PresetDefinition>)"));
    // TakeLog also empties the log: the three lines from reading do not come back here.
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectPresetDefinition: Type in PresetDefinition is not valid: 2!\n",
                            "4 Tavrin.CVQObjectPresetTitle: Language in Title is not valid: 4!\n",
                            "4 Tavrin.CVQObjectPresetKey: Type in PresetKey is not valid: 7!\n"));
}

TEST_F(NativePresetTest, CopyHoldsPlainPagesAndKeys) {
    const auto keyboard = New<CVQObjectPresetDefinition>();
    keyboard->DataType(EDataType::Item);
    // Append returns the new entry, so the page number and the row are set on the entry inside the
    // list.
    vq::Append(*keyboard->PresetPage(), New<VQOltrin::CPresetDefinition_PresetPage_STD>()).PageID(3);
    vq::Append(*keyboard->PresetKey(), New<VQOltrin::CPresetDefinition_PresetKey_STD>()).Row(4);

    const auto copy = New<CVQObjectPresetDefinition>(*keyboard);
    EXPECT_EQ(copy->DataType(), EDataType::Item);
    // A null cast shows that the copy made entries of the plain class and did not clone the
    // derived ones. The values 3 and 4 checked below show that the entries are there and carry
    // their data.
    EXPECT_EQ(dynamic_cast<VQOltrin::CPresetDefinition_PresetPage_STD*>(copy->PresetPage()->at(0)), nullptr);
    EXPECT_EQ(dynamic_cast<VQOltrin::CPresetDefinition_PresetKey_STD*>(copy->PresetKey()->at(0)), nullptr);
    EXPECT_EQ(copy->PresetPage()->at(0)->PageID(), 3);
    EXPECT_EQ(copy->PresetKey()->at(0)->Row(), 4);
}

} // namespace
