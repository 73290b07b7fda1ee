/*
 * Maps a preset definition to its pages and keys, each with a form of its own. A key's level, row
 * and column share one location text, which is split when read and joined when written.
 */
#include <vqrecords/standard/preset_std.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/platform/os/internal/numbers.h>

using namespace vq;

namespace VQOltrin {
namespace {

// A missing, zero or negative level counts as 1, while 3 stays 3.
int WireLevel(const CVQObjectPresetKey& key) {
    return std::max(key.Level().GetValueOrDefault(), 1);
}

// A key without a level at row 2 and column 5 gives "1,2,5"; a missing row or column is written as
// its default.
std::string LocationText(const CVQObjectPresetKey& key) {
    return std::to_string(WireLevel(key)) + "," + std::to_string(key.Row().GetValueOrDefault()) + "," +
           std::to_string(key.Column().GetValueOrDefault());
}

// All three numbers must parse before any is stored, so a text such as "1,2" fails and leaves the
// key unchanged. What follows the third number is not looked at, and the level is stored as read,
// without the lower limit used in writing.
bool ReadLocation(CVQObjectPresetKey& key, const char* text, Reading& in) {
    int level = 0;
    int row = 0;
    int column = 0;
    Scanner scanner(OrEmpty(text));
    if (!(scanner.Integer(level) && scanner.Literal(',') && scanner.Integer(row) && scanner.Literal(',') &&
          scanner.Integer(column))) {
        const std::string message = "Location in " + in.Tag() + " can not be gained";
        in.SetErrorText(message);
        in.Log(ELogLevel::Error, message + "!\n");
        return false;
    }
    key.Level(level);
    key.Row(row);
    key.Column(column);
    return true;
}

/// A key keeps the level that it writes. One with an invalid type stops before it gets there.
void KeepWireLevel(CVQObjectPresetKey& key) {
    const EPresetKeyType type = key.Type().GetValueOrDefault();
    // An invalid type has no text, and the key's level then stays as it was. This matches the form
    // below, where the type comes before the location and stops the write if invalid.
    if (TextsOf(type).TextOf(static_cast<int>(type)))
        key.Level(WireLevel(key));
}

} // namespace

VQ_FORM(CPresetDefinition_PresetPage_STD) {
    return Table{
        Element("ID", &Self::m_PageID),       Element("Height", &Self::m_Height),
        Element("Width", &Self::m_Width),     Element("Type", &Self::m_Type),
        Element("Visible", &Self::m_Visible), Repeated(&Self::m_Title),
    }
        .AlsoUnderInstanceTag();
}

VQ_FORM(CPresetDefinition_PresetKey_STD) {
    return Table{
        Element("PageID", &Self::m_PageID),
        Element("Type", &Self::m_Type).InvalidStops(),
        Element("Location").ReadWith(ReadLocation).WrittenAs(LocationText).ErrorTextFromParser(),
        Element("Color", &Self::m_Color),
        Element("TextColor", &Self::m_TextColor),
        Element("ImageLocation", &Self::m_ImageLocation),
        Nested(&Self::m_Destination),
        Repeated(&Self::m_Title),
    }
        .AlsoUnderInstanceTag()
        .BeforeOwnWrite(KeepWireLevel);
}

// Naming the wire types here makes pages and keys use the two forms above.
VQ_FORM(CPresetDefinition_STD) {
    return {
        Repeated<CPresetDefinition_PresetPage_STD>(&Self::m_PresetPage),
        Repeated<CPresetDefinition_PresetKey_STD>(&Self::m_PresetKey),
    };
}

} // namespace VQOltrin
