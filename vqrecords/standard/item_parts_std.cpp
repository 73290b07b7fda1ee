/*
 * Maps an item's prices, label dates and image references to attributes and element text, with
 * special readers and writers where the wire differs from the record. Prices turn old numbered
 * names into a base price with an index and carry unknown units as a description. Dates check
 * their text against the unit of offset, so the unit has to be settled before the text is read.
 * The forms at the end tie these functions to their attributes.
 */
#include <vqrecords/standard/item_parts_std.h>

#include <vqrecords/core/internal/date_offset.h>
#include <vqrecords/core/internal/table.h>
#include <vqrecords/platform/os/internal/ascii.h>
#include <vqrecords/platform/os/internal/numbers.h>
#include <vqrecords/standard/internal/stagger_packing.h>

#include <cmath>
#include <limits>

using namespace vq;

namespace VQOltrin {
namespace {

/// Older scales name their five base prices instead of giving them an index.
void ResolveNumberedPrice(CVQObjectPluPrice& price) {
    // The position in this table becomes the index, counted from 0: "Price3" turns into the base
    // price code with index 2. Reordering the rows would renumber the prices.
    static constexpr const char* names[][2] = {
        {"Unit Price 1", "Price1"}, {"Unit Price 2", "Price2"}, {"Unit Price 3", "Price3"},
        {"Unit Price 4", "Price4"}, {"Unit Price 5", "Price5"},
    };
    const char* code = OrEmpty(price.ValueTypeCode());
    int index = 0;
    for (const auto& [longName, shortName] : names) {
        if (EqualIgnoringCase(code, longName) || EqualIgnoringCase(code, shortName)) {
            price.ValueTypeCode(kBasePrice);
            price.Index(index);
            return;
        }
        ++index;
    }
}

// An absent unit leaves the price as it is. A text that names no known unit is not an error: the
// price is then counted in pieces and keeps the text as its description, from which WriteUnit
// restores it.
bool ReadUnit(CVQObjectPluPrice& price, const char* text, Reading&) {
    if (!text)
        return true;
    CNullable<EUnitOfMeasure> unit;
    if (!ParseUnitOfMeasure(text, unit)) {
        unit = EUnitOfMeasure::PCS;
        price.UnitDes(text);
    }
    price.UnitOfMeasureCode(unit);
    return true;
}

// The description replaces the unit only when the unit is pieces and the description is not empty.
// Under any other unit it is left out, since a reader could not tell both apart in one attribute.
void WriteUnit(const CVQObjectPluPrice& price, Writing& out) {
    if (price.UnitOfMeasureCode() == EUnitOfMeasure::PCS && *OrEmpty(price.UnitDes()))
        out.Put(price.UnitDes());
    else
        out.Put(price.UnitOfMeasureCode());
}

bool ReadQuantity(CVQObjectPluPrice& price, const char* text, Reading&) {
    double quantity = 0;
    if (!ParseNumber(OrEmpty(text), quantity))
        return false;
    // The fraction is cut towards zero, so 2.9 becomes 2 and -2.9 becomes -2. The range is tested
    // after that and before the cast, because casting a double that does not fit in an int is
    // undefined.
    quantity = std::trunc(quantity);
    if (quantity < std::numeric_limits<int>::min() || quantity > std::numeric_limits<int>::max())
        return false;
    price.Quantity(static_cast<int>(quantity));
    return true;
}

// TakesMoment undoes this when reading, by finding that the value is a time and not a date.
CNullable<EUnitOfPluDateOffset> WireUnit(const CVQObjectPluDate& date) {
    if (date.UnitOfOffset() == EUnitOfPluDateOffset::Time)
        return EUnitOfPluDateOffset::Date;
    return date.UnitOfOffset();
}

/// A fixed date or time. Under the unit date, a time is taken too and sets the unit right.
bool TakesMoment(CVQObjectPluDate& date, const char* text, const Reading& in) {
    // Starting from malformed sends a value under the unit time straight to the time check. Under
    // the unit date, an impossible date keeps that verdict and is not tried as a time; only a
    // malformed one is.
    TextFit fit = date.UnitOfOffset() == EUnitOfPluDateOffset::Date ? FitAsDate(text) : TextFit::Malformed;
    if (fit == TextFit::Malformed) {
        fit = FitAsTime(text);
        if (fit == TextFit::Valid)
            date.UnitOfOffset(EUnitOfPluDateOffset::Time);
    }
    if (fit != TextFit::Valid) {
        const char* reason =
            fit == TextFit::Impossible ? " can not be gained, content = " : " can not be realized:";
        in.SetErrorText("Value in " + in.Tag() + reason + text);
    }
    return fit == TextFit::Valid;
}

// Only checks the text: the parsed count is dropped, and ReadOffset stores the text as it came.
// The unit must have a value by now, since the check is chosen by it.
bool TakesOffset(CVQObjectPluDate& date, const char* text, const Reading& in) {
    int count = 0;
    switch (date.UnitOfOffset().GetValueOrDefault()) {
    case EUnitOfPluDateOffset::Day:
    case EUnitOfPluDateOffset::HalfDay:
    case EUnitOfPluDateOffset::Hour:
        // Unlike in a data file, anything may follow the number.
        return Scanner(text).Integer(count);
    case EUnitOfPluDateOffset::Date:
    case EUnitOfPluDateOffset::Time:
        return TakesMoment(date, text, in);
    }
    // Reached only by a unit that none of the cases names, which is refused.
    return false;
}

// An absent text changes neither value nor unit. Without a unit the value counts as days, so "3"
// alone means an offset of 3 days. A refused text stops the read and leaves the earlier value in
// place, though the unit may have been set.
bool ReadOffset(CVQObjectPluDate& date, const char* text, Reading& in) {
    if (!text)
        return true;
    if (!date.UnitOfOffset().HasValue())
        date.UnitOfOffset(EUnitOfPluDateOffset::Day);
    if (!TakesOffset(date, text, in)) {
        in.Log(ELogLevel::Error, "Value in " + in.Tag() + " can not be realized: " + text + "\n");
        return false;
    }
    date.Value(text);
    return true;
}

/// There is one type of image, so an empty text means it too. Any other text changes nothing.
bool ReadImageType(CVQObjectPluImage& image, const char* text, Reading&) {
    if (!text || TextsOf(EImageType()).Find(text))
        image.Type(EImageType::Item);
    return true;
}

} // namespace

VQ_FORM(CItem_PluPrice_STD) {
    const auto code = [](const Native& price) { return CodeOr(price.ValueTypeCode(), kBasePrice); };
    // The writer gets the base type, so the stagger text is there only if the price really is the
    // wire type; a plain price has none to write.
    const auto stagger = [](const Native& price) -> const char* {
        const auto* wirePrice = dynamic_cast<const Self*>(&price);
        return wirePrice ? wirePrice->StaggerPrice() : nullptr;
    };
    return {
        Attribute("ValueTypeCode", &Self::m_ValueTypeCode).Then(ResolveNumberedPrice).WrittenAs(code),
        Attribute("Index", &Self::m_Index),
        Attribute("UnitOfMeasureCode").ReadWith(ReadUnit).WriteWith(WriteUnit),
        Attribute("PriceOverrideFlag", &Self::m_PriceOverrideFlag),
        Attribute("DiscountFlag", &Self::m_DiscountFlag),
        Attribute("Quantity", &Self::m_Quantity).ReadWith(ReadQuantity),
        Attribute("QuantityPricingFlag", &Self::m_QuantityPricingFlag),
        Attribute("MarkUpFlag", &Self::m_MarkUpFlag),
        Attribute("Hidden", &Self::m_Hide),
        Attribute("Currency", &Self::m_Currency),
        Attribute("Stagger", &Self::m_StaggerPrice).WrittenAs(stagger),
        OwnText(&Self::m_Price),
    };
}

VQ_FORM(CItem_PluDate_STD) {
    // Fills the flag only where it has no value, so a flag that was read as false stays false.
    const auto printUnlessTold = [](Self& date) {
        if (!date.m_PrintEnabled.HasValue())
            date.m_PrintEnabled = true;
    };
    return {
        Attribute("Type", &Self::m_Type),
        Attribute("UnitOfOffset", &Self::m_UnitOfOffset).WrittenAs(WireUnit),
        Attribute("IsPrintEnabled", &Self::m_PrintEnabled).Then(printUnlessTold),
        OwnText(&Self::m_Value).ReadWith(ReadOffset).ErrorTextComposed(),
    };
}

VQ_FORM(CItem_PluImage_STD) {
    return {
        Attribute("Type", &Self::m_Type).ReadWith(ReadImageType),
        Attribute("Index", &Self::m_Index),
        OwnText(&Self::m_ImageID),
    };
}

} // namespace VQOltrin
