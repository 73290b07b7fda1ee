/*
 * Checks the XML form of preset keys, pages and the definition that holds the keys. One key text
 * is shared by several tests, so changing it changes their expectations. A location travels as one
 * text, with level, row and column in that order, and the tests follow it through reading,
 * correction on writing, and refusal. A bad location or an invalid key type ends the operation,
 * whereas an unknown key type text is logged and passed over.
 */
#include <tests/support/documents.h>

#include <vqrecords/standard/preset_std.h>

using namespace VQOltrin;

namespace {

using WirePreset = DocumentTest;

const char* const kKey = R"(
    <PresetKey>
      <PageID>1</PageID><Type>Tare</Type><Location>2,3,4</Location><Color>red</Color><TextColor>white</TextColor>
      <ImageLocation>cheese.png</ImageLocation><Destination DepartmentID="5">6</Destination>
      <Title Language="eng">Cheese</Title>
    </PresetKey>)";

TEST_F(WirePreset, KeyTravelsWithItsPlaceAsOneText) {
    const auto key = RoundTrip<CPresetDefinition_PresetKey_STD>(kKey);
    EXPECT_EQ(key->Level(), 2);
    EXPECT_EQ(key->Row(), 3);
    EXPECT_EQ(key->Column(), 4);
    EXPECT_EQ(key->Type(), EPresetKeyType::Tare);
    EXPECT_FALSE(key->KeyNo().HasValue());
    EXPECT_EQ(key->Destination()->DepartmentID(), 5);

    const auto page = RoundTrip<CPresetDefinition_PresetPage_STD>(R"(
        <PresetPage>
          <ID>7</ID><Height>8</Height><Width>9</Width><Type>Grid</Type><Visible>true</Visible>
          <Title Language="deu">Käse</Title>
        </PresetPage>)");
    EXPECT_EQ(page->Width(), 9);
    // KeyCount is present in the text but is not taken into the page.
    ASSERT_TRUE(page->DeSerializeFromString("<PresetPage><KeyCount>3</KeyCount></PresetPage>"));
    EXPECT_FALSE(page->KeyCount().HasValue());
}

TEST_F(WirePreset, LevelBelowOneIsWrittenAsOne) {
    const struct {
        CNullable<int> level;
        const char* location;
    } cases[] = {{{}, "1,0,0"}, {0, "1,0,0"}, {-5, "1,0,0"}, {1, "1,0,0"}, {3, "3,0,0"}};
    for (const auto& [level, location] : cases) {
        const auto key = New<CPresetDefinition_PresetKey_STD>();
        key->Level(level);
        // Writing also changes the record: an unset level, 0 or -5 is raised to 1 in the text and
        // in the key itself, while 3 stays 3.
        EXPECT_EQ(Written(*key), std::string("<PresetKey><PageID/><Type/><Location>") + location +
                                     "</Location></PresetKey>");
        EXPECT_TRUE(key->Level().HasValue());
        EXPECT_EQ(key->Level(), std::max(level.GetValueOrDefault(), 1));
    }
}

TEST_F(WirePreset, BadLocationStopsTheRead) {
    // Spaces before a number are accepted and a fourth number is ignored, so this gives 1, 2 and
    // 3. A space before a comma, as in 5 ,6,7, fails.
    const auto key =
        Read<CPresetDefinition_PresetKey_STD>("<PresetKey><Location> 1, 2, 3,4</Location></PresetKey>");
    EXPECT_EQ(key->Column(), 3);
    for (const char* location : {"5,6", "5,x,6", "5 ,6,7", ""}) {
        SCOPED_TRACE(location);
        Refuse<CPresetDefinition_PresetKey_STD>(std::string("<PresetKey><Location>") + location +
                                                "</Location></PresetKey>");
        EXPECT_THAT(TakeLog(),
                    ElementsAre("5 ScaleCorvask.CPresetDefinition_PresetKey_STD: Location in PresetKey can "
                                "not be gained!\n"));
    }
    // A refused location leaves the earlier level and row alone, although 9,9 holds two readable
    // numbers. The log is then emptied so that the next expectation sees the Type message alone.
    ASSERT_FALSE(key->DeSerializeFromString("<PresetKey><Location>9,9</Location></PresetKey>"));
    EXPECT_EQ(key->Level(), 1);
    EXPECT_EQ(key->Row(), 2);
    TakeLog();

    const auto other = Read<CPresetDefinition_PresetKey_STD>("<PresetKey><Type>Button</Type></PresetKey>");
    EXPECT_FALSE(other->Type().HasValue());
    EXPECT_STREQ(other->ErrorMsg(), "");
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 ScaleCorvask.CPresetDefinition_PresetKey_STD: Type in PresetKey can "
                            "not be realized: Button\n"));
}

TEST_F(WirePreset, InvalidKeyTypeStopsAfterThePage) {
    const auto key = Read<CPresetDefinition_PresetKey_STD>(kKey);
    key->Type(EPresetKeyType(9));
    key->Level(0);
    // The output ends after PageID, so the location is not reached and level 0 is not raised to 1
    // as it is in a complete write.
    EXPECT_EQ(Written(*key, false), "<PresetKey><PageID>1</PageID></PresetKey>");
    EXPECT_EQ(key->Level(), 0);
    EXPECT_STREQ(key->ErrorMsg(), "");
    EXPECT_THAT(TakeLog(),
                ElementsAre("5 ScaleCorvask.CPresetDefinition_PresetKey_STD: Type in PresetKey is not "
                            "valid: 9!\n"));
}

TEST_F(WirePreset, DefinitionKeepsItsKeysInListOrder) {
    const std::string second =
        R"(<PresetKey><PageID>1</PageID><Type>PLU</Type><Location>1,1,1</Location></PresetKey>)";
    const auto definition = Read<CPresetDefinition_STD>(R"(<PresetDefinition Type="SelfService">)" +
                                                        std::string(kKey) + second + "</PresetDefinition>");
    // SelfService is not taken over as a type. The type and the store set below are both absent
    // from the output, which holds just the two keys.
    EXPECT_FALSE(definition->Type().HasValue());
    ASSERT_EQ(definition->PresetKey()->size(), 2U);
    EXPECT_NE(dynamic_cast<CPresetDefinition_PresetKey_STD*>(definition->PresetKey()->at(0)), nullptr);

    definition->LocalStoreID("4");
    EXPECT_EQ(Written(*definition),
              Compact("<PresetDefinition>" + std::string(kKey) + second + "</PresetDefinition>"));
}

} // namespace
