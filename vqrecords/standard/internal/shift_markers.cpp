/*
 * Converts a barcode's shifts to markers inside its definition and back. Writing walks the
 * definition and puts a marker behind each run of a shiftable letter. Reading walks the text,
 * remembers the latest such letter and gives it the markers that follow, while everything else is
 * copied into the definition. Both directions first check for a verbatim definition, which passes
 * through unchanged.
 */
#include <vqrecords/standard/internal/shift_markers.h>

#include <vqrecords/platform/os/internal/ascii.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

namespace vq {
namespace {

// Only a weight and a count shift of sixteen digits between them go beyond this.
constexpr std::size_t kLongestMarker = 19;

bool IsVerbatim(std::string_view definition) {
    return definition.find("$D") != std::string_view::npos || definition.find("$d") != std::string_view::npos;
}

// Only capitals count. The letters must be those that MarkerAfter handles, or a written marker
// would not be read back.
bool HasShift(char letter) {
    return letter == 'A' || letter == 'B' || letter == 'M' || letter == 'Q';
}

// A null or zero shift gives no marker. Otherwise the sign picks the arrow: 2 gives ">2", and -1
// with the qualifier "N" gives "<N1". The value is widened first so that the lowest int has an
// absolute value.
std::string Marker(const CNullable<int>& shift, const char* qualifier = "") {
    const std::int64_t value = shift.HasValue() ? shift.GetValueOrDefault() : 0;
    if (value == 0)
        return {};
    return std::string(value > 0 ? ">" : "<") + qualifier + std::to_string(std::abs(value));
}

std::string MarkerAfter(char letter, const CVQObjectBarcode& barcode) {
    switch (letter) {
    case 'A':
        return Marker(barcode.ItemNoShift());
    case 'B':
        return Marker(barcode.TotalShift());
    case 'M':
        return Marker(barcode.PriceShift());
    case 'Q':
        // Weight comes before count, so shifts of 1 and -2 give ">N1<Q2".
        return (Marker(barcode.WeightShift(), "N") + Marker(barcode.CountShift(), "Q"))
            .substr(0, kLongestMarker);
    default:
        return {};
    }
}

bool Skip(std::string_view& text, char c) {
    const bool found = !text.empty() && text.front() == c;
    if (found)
        text.remove_prefix(1);
    return found;
}

/// Takes blanks, a sign and digits. Only the signed result must fit 32 bits, so "<2147483648" is a shift.
std::optional<int> TakeShift(std::string_view& text, bool negated) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    // A minus turns the arrow's direction round, so "<-3" is a shift of 3. At most one sign is
    // taken.
    if (!Skip(text, '+') && Skip(text, '-'))
        negated = !negated;

    // Unsigned, so that 2147483648 can be read before it is negated and from_chars accepts no
    // second minus.
    std::uint32_t digits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digits);
    const std::int64_t shift = negated ? -std::int64_t{digits} : std::int64_t{digits};
    if (error != std::errc() || shift < std::numeric_limits<int>::min() ||
        shift > std::numeric_limits<int>::max())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return static_cast<int>(shift);
}

/// Applies and removes the marker of `letter` that `text` begins with, if there is one.
bool TakeMarker(std::string_view& text, char letter, CVQObjectBarcode& barcode) {
    // Works on a copy: when the attempt fails, `text` is untouched and the arrow is kept as an
    // ordinary character.
    std::string_view rest = text;
    const bool negated = Skip(rest, '<');
    if (!HasShift(letter) || (!negated && !Skip(rest, '>')))
        return false;
    // A marker after Q without a qualifier sets both shifts: "Q>3" gives 3 for weight and for
    // count.
    const bool countOnly = letter == 'Q' && Skip(rest, 'Q');
    const bool weightOnly = letter == 'Q' && !countOnly && Skip(rest, 'N');
    const std::optional<int> shift = TakeShift(rest, negated);
    if (!shift)
        return false;

    if (letter == 'A')
        barcode.ItemNoShift(*shift);
    if (letter == 'B')
        barcode.TotalShift(*shift);
    if (letter == 'M')
        barcode.PriceShift(*shift);
    if (letter == 'Q' && !countOnly)
        barcode.WeightShift(*shift);
    if (letter == 'Q' && !weightOnly)
        barcode.CountShift(*shift);
    text = rest;
    return true;
}

} // namespace

std::string DefinitionWithMarkers(const CVQObjectBarcode& barcode) {
    const std::string_view definition = OrEmpty(barcode.Definition());
    if (IsVerbatim(definition))
        return std::string(definition);

    std::string marked;
    for (std::size_t i = 0; i < definition.size(); ++i) {
        marked += definition[i];
        // Only the last letter of a run gets the marker: with an item number shift of 2, "AAAAC"
        // becomes "AAAA>2C". A second run of the same letter gets it again.
        if (i + 1 == definition.size() || definition[i + 1] != definition[i])
            marked += MarkerAfter(definition[i], barcode);
    }
    return marked;
}

void TakeMarkedDefinition(CVQObjectBarcode& barcode, std::string_view text) {
    const bool hasMarkers = !IsVerbatim(text);
    std::string definition;
    char letter = '\0'; // The latest with a shift; other letters may stand between it and its marker.
    while (!text.empty()) {
        // Each pass removes a whole marker or one character, so the loop ends. The letter stays
        // current after a marker, which lets "Q>N1<Q2" set both shifts.
        if (hasMarkers && TakeMarker(text, letter, barcode))
            continue;
        if (HasShift(text.front()))
            letter = text.front();
        definition += text.front();
        text.remove_prefix(1);
    }
    barcode.Definition(definition.c_str());
}

} // namespace vq
