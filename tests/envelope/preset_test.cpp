/*
 * Covers keyboard definitions in their three classes: the native form, the wire form, and the
 * message element that adds an action code and a signature. The wire form packs level, row and
 * column of a key into one Location text, so most cases deal with reading that text, correcting it
 * or sorting by it. Writing is not free of side effects: a key written by itself may change its
 * level, and a message element written by itself reorders its list.
 */
#include <tests/support/documents.h>

#include <vqrecords/envelope/preset_definition.h>
#include <vqrecords/standard/preset_std.h>

using namespace VQOltrin;

namespace {

using PresetTest = DocumentTest;
using WireKey = CPresetDefinition_PresetKey_STD;

// The native form has each part of a key's place in an element of its own. Every number differs
// from the others, so a mix-up of two fields would show.
constexpr const char* kNative = R"(
    <PresetDefinition Type="SelfService">
      <PresetPage>
        <ID>1</ID><Height>2</Height><Width>3</Width><Type>Grid</Type><Visible>true</Visible>
        <KeyCount>4</KeyCount><Title Language="deu">Obst</Title>
      </PresetPage>
      <PresetKey>
        <PageID>5</PageID><Type>PLU</Type><KeyNo>6</KeyNo><Level>7</Level><Row>8</Row><Column>9</Column>
        <Color>red</Color><TextColor>white</TextColor><ImageLocation>apple.png</ImageLocation>
        <Destination DepartmentID="10">101</Destination><Title Language="eng">Apple</Title>
      </PresetKey>
      <LocalStoreID>S1</LocalStoreID><DeleteFlag>false</DeleteFlag><ReadOnlyFlag>true</ReadOnlyFlag>
    </PresetDefinition>)";

// The same keyboard as it travels: level 7, row 8 and column 9 become 7,8,9. The keyboard's type,
// KeyCount, KeyNo, the store and both flags have no place here and are lost.
constexpr const char* kWire = R"(
    <PresetDefinition>
      <PresetPage>
        <ID>1</ID><Height>2</Height><Width>3</Width><Type>Grid</Type><Visible>true</Visible>
        <Title Language="deu">Obst</Title>
      </PresetPage>
      <PresetKey>
        <PageID>5</PageID><Type>PLU</Type><Location>7,8,9</Location>
        <Color>red</Color><TextColor>white</TextColor><ImageLocation>apple.png</ImageLocation>
        <Destination DepartmentID="10">101</Destination><Title Language="eng">Apple</Title>
      </PresetKey>
    </PresetDefinition>)";

// Builds the shortest key in just the text the writer gives for it, with PageID and Type empty, so
// one string serves both as input and as expected output.
std::string KeyAt(const std::string& location) {
    return "<PresetKey><PageID/><Type/><Location>" + location + "</Location></PresetKey>";
}

TEST_F(PresetTest, KeyboardTravelsInBothForms) {
    const auto native = RoundTrip<CVQObjectPresetDefinition>(kNative);
    EXPECT_EQ(native->PresetPage()->at(0)->Height(), 2);
    EXPECT_EQ(native->PresetKey()->at(0)->Row(), 8);
    EXPECT_STREQ(native->PresetKey()->at(0)->Color(), "red");

    // The conversion happens in the constructor that takes the native object; writing then uses
    // the wire names.
    EXPECT_EQ(Written(*New<CPresetDefinition_STD>(*native)), Compact(kWire));
    RoundTrip<CPresetDefinition_STD>(kWire);
}

TEST_F(PresetTest, LocationNeedsThreeNumbers) {
    // Blanks after a comma are skipped and a fourth number is ignored, so both texts end up as
    // 2,3,4.
    for (const char* text : {"2, 3, 4", "2,3,4,5"})
        EXPECT_EQ(Written(*Read<WireKey>(KeyAt(text))), KeyAt("2,3,4"));

    // Too few numbers, a letter, or a blank in front of a comma make the read fail.
    for (const char* text : {"", "2,3", "2,x,4", "2 ,3,4"}) {
        const auto key = Refuse<WireKey>(KeyAt(text));
        // Level stays empty even where the first number, 2, could be read, so the refused text
        // does not half fill the key.
        EXPECT_FALSE(key->Level().HasValue()) << text;
        EXPECT_THAT(key->ErrorMsg(), HasSubstr("(text):1:"));
        EXPECT_THAT(
            TakeLog(),
            ElementsAre(
                "5 ScaleCorvask.CPresetDefinition_PresetKey_STD: Location in PresetKey can not be gained!\n"));
    }
}

TEST_F(PresetTest, LowLevelIsRaisedOnlyInAKeyThatWritesItself) {
    const auto keyboard =
        Read<CPresetDefinition_STD>("<PresetDefinition>" + KeyAt("-5,0,0") + "</PresetDefinition>");
    CVQObjectPresetKey& key = *keyboard->PresetKey()->at(0);
    EXPECT_THAT(Written(*keyboard), HasSubstr(KeyAt("1,0,0")));
    // The keyboard writes -5 as 1 but leaves the key itself alone.
    EXPECT_EQ(key.Level(), -5);
    // Written on its own, the key stores the raised level, so the order of these checks matters:
    // after this line -5 is gone.
    EXPECT_EQ(Written(key), KeyAt("1,0,0"));
    EXPECT_EQ(key.Level(), 1);
}

TEST_F(PresetTest, KeyOfInvalidTypeIsCutShortAndFailsTheWrite) {
    const auto keyboard = Read<CVQOltrinPresetDefinition>("<PresetDefinition>" + KeyAt("1,1,1") +
                                                          KeyAt("1,1,2") + "</PresetDefinition>");
    // The bad type is set after the read. The writer breaks off at that field, so Type and
    // Location are missing, but it closes the element and goes on with the next key.
    keyboard->PresetKey()->at(0)->Type(EPresetKeyType(9));
    EXPECT_EQ(Written(*keyboard, false),
              R"(<PresetDefinition ActionCode="Update"><PresetKey><PageID/></PresetKey>)" + KeyAt("1,1,2") +
                  "</PresetDefinition>");
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("5 ScaleCorvask.CPresetDefinition_PresetKey_STD: Type in PresetKey is not valid: 9!\n"));
}

TEST_F(PresetTest, MessageElementSortsItsKeys) {
    const auto keyboard = Read<CVQOltrinPresetDefinition>(
        R"(<PresetDefinition Type="selfservice">)" + KeyAt("1,1,1") + KeyAt("2,1,1") + KeyAt("1,3,1") +
        KeyAt("1,1,3") + KeyAt("1,1,2") + "</PresetDefinition>");
    const auto& keys = *keyboard->PresetKey();
    // KeyNo outranks the place. The other keys have none, which counts as 0, so this key moves
    // from first to last although 1,1,1 is the lowest place; the rest follow by level, row and
    // column.
    keys[0]->KeyNo(2);
    keyboard->Signature("v2");
    EXPECT_EQ(Written(*keyboard),
              R"(<PresetDefinition ActionCode="Update" Type="SelfService" Signature="v2">)" + KeyAt("1,1,2") +
                  KeyAt("1,1,3") + KeyAt("1,3,1") + KeyAt("2,1,1") + KeyAt("1,1,1") + "</PresetDefinition>");
    // Writing sorted the held list itself. Read backwards, an ascending list descends, which is
    // what the greater comparator expects.
    EXPECT_TRUE(std::is_sorted(keys.rbegin(), keys.rend(), PresetKeyCompGreater()));
}

TEST_F(PresetTest, MessageElementKeepsTheKeysOfOnePlaceInTheirOrder) {
    // The entry's number goes into PageID, which the sort ignores, and its sort key into the
    // column. Keys with equal columns can then be told apart afterwards.
    const std::string keys = TiedEntries([](int number, int key) {
        return "<PresetKey><PageID>" + std::to_string(number) + "</PageID><Type/><Location>1,1," +
               std::to_string(key) + "</Location></PresetKey>";
    });
    const auto keyboard =
        Read<CVQOltrinPresetDefinition>("<PresetDefinition>" + keys + "</PresetDefinition>");
    // Called only for the sorting it does. A sort that is not stable could shuffle keys of the
    // same place.
    Written(*keyboard);
    EXPECT_EQ(NumbersOf(*keyboard->PresetKey(), [](const CVQObjectPresetKey& key) { return key.PageID(); }),
              TiedInOrder());
}

TEST_F(PresetTest, KeyOrderCountsANullKeyAsOneWhoseFieldsAreZero) {
    // One key has no fields set and the other has them all at 0; both must rank the same as a null
    // pointer.
    const auto blank = New<CVQObjectPresetKey>(), zero = New<CVQObjectPresetKey>();
    zero->KeyNo(0);
    zero->Level(0);
    zero->Row(0);
    zero->Column(0);
    const auto right = New<CVQObjectPresetKey>(), low = New<CVQObjectPresetKey>();
    right->Column(1);
    // The level is compared before the column: -1 puts this key below a null one even though its
    // column is 5.
    low->Level(-1);
    low->Column(5);

    // A host's own sort may meet the null entries that a list can hold.
    const struct {
        const char* what;
        const CVQObjectPresetKey* a;
        const CVQObjectPresetKey* b;
        bool less;
        bool greater;
    } cases[] = {
        {"two null keys", nullptr, nullptr, false, false},
        {"a null key and one without fields", nullptr, blank.get(), false, false},
        {"a key at 0 and a null one", zero.get(), nullptr, false, false},
        {"a null key and one in column 1", nullptr, right.get(), true, false},
        {"a key in column 1 and a null one", right.get(), nullptr, false, true},
        {"a key below level 0 and a null one", low.get(), nullptr, true, false},
        {"a null key and one below level 0", nullptr, low.get(), false, true},
    };
    for (const auto& c : cases) {
        // Both comparators run on each pair, because neither may be true for equal keys: a
        // standard sort needs a strict order and has undefined behaviour without one.
        EXPECT_EQ(PresetKeyCompLess()(c.a, c.b), c.less) << c.what;
        EXPECT_EQ(PresetKeyCompGreater()(c.a, c.b), c.greater) << c.what;
    }
}

TEST_F(PresetTest, MessageElementKeepsItsModeAndReadsNoSignature) {
    const auto keyboard = New<CVQOltrinPresetDefinition>();
    keyboard->Type(EPresetDefinitionType::SelfService);
    // The unknown type is logged and the read still succeeds, leaving the mode set before. The
    // signature is passed over, though the element can write one.
    ASSERT_TRUE(keyboard->DeSerializeFromString(R"(<PresetDefinition Type="Kiosk" Signature="v2"/>)"));
    EXPECT_EQ(Written(*keyboard), R"(<PresetDefinition ActionCode="Update" Type="SelfService"/>)");
    EXPECT_THAT(
        TakeLog(),
        ElementsAre(
            "4 VQScaleCorvask.CVQOltrinPresetDefinition: Type in PresetDefinition can not be realized: Kiosk\n"));
}

} // namespace
