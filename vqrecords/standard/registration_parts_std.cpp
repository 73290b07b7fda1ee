/*
 * Reads and writes the parts of a ticket line: item number, weights, price and printed dates. The
 * parts with a free unit share one row, whose reader and writer mirror each other so that an
 * unknown unit survives the round trip. The price is settled at its end tag and again before its
 * own write. The date offset remembers the depth of a foreign element and ignores everything in it
 * until that same element closes.
 */
#include <vqrecords/standard/registration_parts_std.h>

#include <vqrecords/core/internal/date_offset.h>
#include <vqrecords/core/internal/table.h>
#include <vqrecords/platform/os/internal/ascii.h>
#include <vqrecords/records/sales/internal/price_flag.h>

using namespace vq;

namespace VQOltrin {
namespace {

// ---- Units ----

template <class Part>
bool ReadFreeUnit(Part& part, const char* text, Reading&) {
    // A null text counts as read and leaves the unit already there.
    if (!text)
        return true;
    CNullable<EUnitOfMeasure> unit;
    // If the parser does not know "Tray", the part gets `PCS` with the description "Tray", and
    // `WriteFreeUnit` later puts "Tray" out again. A known unit leaves the description as it was.
    if (!ParseUnitOfMeasure(text, unit)) {
        unit = EUnitOfMeasure::PCS;
        part.UnitDes(text);
    }
    part.UnitOfMeasureCode(unit);
    return true;
}

template <class Part>
void WriteFreeUnit(const Part& part, Writing& out) {
    // Pieces with a null or empty description go out as the unit itself.
    if (part.UnitOfMeasureCode() == EUnitOfMeasure::PCS && *OrEmpty(part.UnitDes()))
        out.Put(part.UnitDes());
    else
        out.Put(part.UnitOfMeasureCode());
}

template <class Part>
Row FreeUnit(std::string_view name) {
    // The row names no field because one text fills two, the unit and its description. That is why
    // it needs its own reader, writer and log name.
    return Attribute(name)
        .ReadWith(ReadFreeUnit<Part>)
        .WriteWith(WriteFreeUnit<Part>)
        .LoggedAs("UnitOfMeasureCode")
        .ErrorTextFromParser();
}

// Scales that sell by weight in the unit of their own standard say so in words.
bool ReadPluType(CVQObjectRegistrationPLU& plu, const char* text, Reading& in) {
    // This has to come before the general reader, which would store a phrase it does not know as a
    // description of pieces.
    if (text && EqualIgnoringCase(text, "Sold by wght with STD unit")) {
        plu.UnitOfMeasureCode(EUnitOfMeasure::KGM);
        return true;
    }
    return ReadFreeUnit(plu, text, in);
}

// ---- Price ----

CNullable<double> SettledPrice(const CVQObjectRegistrationPrice& price) {
    // What counts is whether a value is present, not its size: a value of 0 wins over a base price
    // of 5. If both are null, the result is null.
    return price.Value().HasValue() ? price.Value() : price.BasePrice();
}

void SettlePrice(CVQObjectRegistrationPrice& price) {
    const CNullable<double> settled = SettledPrice(price);
    price.BasePrice(settled);
    price.Value(settled);
}

// ---- Date offset ----

bool ReadCheckedOffset(CVQObjectRegistrationDateOffset& offset, const char* text, Reading& in) {
    if (!text)
        return true;
    // The unit is an attribute, so it has arrived before the element's text. A missing unit is
    // judged as the enum's default.
    if (FitsUnit(text, offset.UnitOfOffset().GetValueOrDefault())) {
        offset.Value(text);
    } else {
        // Clearing keeps an earlier value from passing for the one just refused.
        offset.Value(nullptr);
        in.ReportUnrealized(ELogLevel::Warning, text);
    }
    return true;
}

const char* NativeOffsetTag(const CVQObjectRegistrationDateOffset&) {
    return CVQObjectRegistrationDateOffset::s_NodeTag;
}

} // namespace

// The "Type" row keeps the writer from `FreeUnit` but reads through `ReadPluType`. It fills the
// same field as "UnitOfMeasureCode", which is read only so that the unit goes out once.
VQ_FORM(CRegistration_PLU_STD) {
    return {
        Attribute("UnitOfMeasureCode", &Self::m_UnitOfMeasureCode).ReadOnly().ErrorTextFromParser(),
        FreeUnit<CVQObjectRegistrationPLU>("Type").ReadWith(ReadPluType),
        // A line writes its item number natively, with the description beside the unit.
        Attribute("UnitDes", &Self::m_UnitDes).ReadOnly(),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CRegistration_Weight_STD) {
    return {
        FreeUnit<CVQObjectRegistrationWeight>("UnitOfMeasureCode"),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CRegistration_OriginalWeight_STD) {
    return {
        FreeUnit<CVQObjectRegistrationOriginalWeight>("UnitOfMeasureCode"),
        OwnText(&Self::m_Value),
    };
}

// Both price rows write the settled price, so a value of 3 with a base price of 5 puts out 3
// twice.
VQ_FORM(CRegistration_Price_STD) {
    return Table{
        Attribute("UnitPrice", &Self::m_UnitPrice),
        Attribute("BasePrice", &Self::m_BasePrice).WrittenAs(SettledPrice),
        Attribute("ValueTypeName", &Self::m_ValueTypeName),
        PriceFlag("PriceOverWriteFlag", &Self::m_PriceOverWriteFlag),
        PriceFlag("DiscountFlag", &Self::m_DiscountFlag),
        PriceFlag("MarkUpFlag", &Self::m_MarkUpFlag),
        FreeUnit<CVQObjectRegistrationPrice>("UnitOfMeasureCode"),
        OwnText(&Self::m_Value).WrittenAs(SettledPrice),
    }
        .BeforeOwnWrite(SettlePrice);
}

void CRegistration_Price_STD::OnEndElement(const char* name) {
    // Taken before the native handler runs, because that handler changes the depth. Afterwards the
    // price's own end tag could not be told from an inner one.
    const bool ownEnd = Depth() == 1 && !Child();
    Native::OnEndElement(name);
    if (ownEnd)
        SettlePrice(*this);
}

VQ_FORM(CRegistration_DateOffset_STD) {
    return Table{
        Attribute("Type", &Self::m_Type).ErrorTextFromParser(),
        Attribute("UnitOfOffset", &Self::m_UnitOfOffset).ErrorTextFromParser(),
        Attribute("PrintFormat", &Self::m_PrintFormat).ReadOnly().ErrorTextFromParser(),
        Attribute("IsPrintEnabled", &Self::m_PrintEnabled),
        OwnText(&Self::m_Value).ReadWith(ReadCheckedOffset).LoggedAs("Value").ErrorTextFromParser(),
        Repeated<CRegistration_DateOffset_STD>(&Self::m_Offsets).Named("DateOffset").ReadOnly(),
    } // Any other name is passed over before the table sees it.
        .UnderAnyName()
        .WrittenUnder(NativeOffsetTag);
}

void CRegistration_DateOffset_STD::OnStartElement(const char* name) {
    // The test for an ongoing skip keeps elements nested in a foreign one from replacing the
    // remembered depth.
    if (!Child() && !Skip() && !EqualIgnoringCase(name, Tag()) && !EqualIgnoringCase(name, "DateOffset")) {
        Skip(true);
        // The native handler has not counted this tag yet, hence the 1. A foreign element directly
        // inside the wrapper, where the depth is 1, is remembered as 2.
        m_skippedDepth = Depth() + 1;
    }
    Native::OnStartElement(name);
}

void CRegistration_DateOffset_STD::OnEndElement(const char* name) {
    // The depth is read before the native handler lowers it. With 2 remembered, an inner element
    // ending at 3 does not match; the foreign element's own end at 2 does, and the next sibling is
    // read normally. The skip is lifted only after the native handler has seen that end tag.
    const int depth = Depth();
    Native::OnEndElement(name);
    if (Skip() && depth == m_skippedDepth) {
        Skip(false);
        m_skippedDepth = 0;
    }
}

} // namespace VQOltrin
