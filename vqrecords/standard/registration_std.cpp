/*
 * Reads and writes a whole sold line through one table of rows, and completes the line as its
 * parts arrive. Hooks on the rows run when a child element closes: they convert the weight,
 * flatten wrapped date offsets and sort a discount or mark-up into the right field. Discount and
 * mark-up share one template, told apart by pointers to the line's fields and by their text
 * tables. What depends on the whole line, the missing effective price and amount, waits for the
 * line's own end tag.
 */
#include <vqrecords/standard/registration_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace VQOltrin {
namespace {

using Line = CVQObjectTicketRegistration;

// `Absolute` stands here twice. Both texts read to it, but the parse-only entry is never chosen
// for writing, so a line that came with "AbsoluteUnit" goes out with "Absolute".
constexpr EnumText kDiscountTexts[] = {
    {ETicketDiscountType::Percentage, "Percent"},
    {ETicketDiscountType::AbsoluteTotal, "AbsoluteTotal"},
    {ETicketDiscountType::Absolute, "Absolute"},
    {ETicketDiscountType::PercentTotal, "PercentTotal"},
    {ETicketDiscountType::Absolute, "AbsoluteUnit", TextRule::ParseOnly},
};

constexpr EnumText kMarkUpTexts[] = {
    {ETicketMarkUpType::Percentage, "Percent"},
    {ETicketMarkUpType::AbsoluteTotal, "AbsoluteTotal"},
    {ETicketMarkUpType::Absolute, "Absolute"},
    {ETicketMarkUpType::PercentTotal, "PercentTotal"},
};

/// The fields of a discount or of a mark-up.
template <class Type>
struct Reduction {
    // The order matters, since the form fills this struct by position. `percentage`, `absolute`
    // and `amount` have the same type, so swapping two of them would still compile and mix up the
    // prices.
    CNullable<Type> Line::*type;
    CNullable<double> Line::*percentage;
    CNullable<double> Line::*absolute;
    CNullable<int> Line::*id;
    CNullable<double> Line::*amount;
};

template <class Type>
bool IsAbsolute(const CNullable<Type>& type) {
    // A null type is judged as the enum's default, here and in `IsPercent`.
    const Type value = type.GetValueOrDefault();
    return value == Type::AbsoluteTotal || value == Type::Absolute;
}

template <class Type>
bool IsPercent(const CNullable<Type>& type) {
    const Type value = type.GetValueOrDefault();
    return value == Type::Percentage || value == Type::PercentTotal;
}

/// "Discount" or "MarkUp": its base value, type and number as attributes, the amount as its text. Without a
/// type it counts as a percentage of the total, and the amount ends in the field that its type calls for.
/// The base value is the percentage for the two percent types only; any other type gives the absolute value.
template <class Type>
Row ReductionElement(std::string_view name, std::string_view idName, EnumTexts texts,
                     Reduction<Type> fields) {
    // Used for writing only. A `Percentage` type with percentage 10 puts out 10; an `Absolute`
    // type with absolute 2 puts out 2.
    const auto baseValue = [=](const Line& line) {
        return IsPercent(line.*fields.type) ? line.*fields.percentage : line.*fields.absolute;
    };
    // Set when the element opens, so a "Type" attribute can still replace it. It also keeps a type
    // from an earlier loose element from applying to this one.
    const auto percentOfTotal = [=](Line& line) { line.*fields.type = Type::PercentTotal; };
    const auto settle = [=](Line& line) {
        // "BaseValue" is read into the percentage whatever the type, so it is sorted out here,
        // once type and amount are both known. For "Absolute" with base value 2 and text 6, the
        // absolute value becomes 6, the percentage null, and the amount stays 6.
        if (IsAbsolute(line.*fields.type)) {
            line.*fields.absolute = line.*fields.amount;
            line.*fields.percentage = nullptr;
        } else {
            // For "Percent" with base value 10 and text 1.50, the percentage stays 10 and the
            // amount 1.50. Only an absolute value left from before is removed.
            line.*fields.absolute = nullptr;
        }
    };
    return Group(name,
                 {
                     Attribute("BaseValue", fields.percentage).WrittenAs(baseValue),
                     Attribute("Type", fields.type).Texts(texts).InvalidWrittenEmpty(),
                     Attribute(idName, fields.id),
                     OwnText(fields.amount),
                 })
        .OnStart(percentOfTotal)
        .OnEnd(settle);
}

void WriteNativePlu(const Line& line, Writing& out) {
    if (const CVQObjectRegistrationPLU* plu = line.PLU())
        out.Write(*plu);
}

/// A line's scale reports grams; the back office counts kilograms.
void WeighInKilograms(Line& line) {
    CVQObjectRegistrationWeight* weight = line.Weight();
    if (!weight || weight->UnitOfMeasureCode() != EUnitOfMeasure::GRM)
        return;
    // 1500 grams become 1.5 kilograms, and a gram weight without a value becomes 0 rather than
    // null. Value and unit must change together: with the unit left at grams, another call would
    // divide again.
    weight->Value(weight->Value().GetValueOrDefault() / 1000.0);
    weight->UnitOfMeasureCode(EUnitOfMeasure::KGM);
}

void WriteNativeOffsets(const Line& line, Writing& out) {
    WriteEach<void>(out, *line.DateOffsets());
}

/// An offset that wraps others gives way to them.
void UnwrapLastOffset(Line& line) {
    std::vector<CVQObjectRegistrationDateOffset*>& offsets = *line.DateOffsets();
    // The hook runs after each offset, so only the last entry can be new. The list holds the
    // native type, and the cast gives null for an entry that cannot wrap others.
    auto* wrapper = offsets.empty() ? nullptr : dynamic_cast<CRegistration_DateOffset_STD*>(offsets.back());
    if (!wrapper || wrapper->Offsets()->empty())
        return;
    std::vector<CRegistration_DateOffset_STD*>& inner = *wrapper->Offsets();
    // With {A, W} in the line and {B, C} inside W, the result is {A, B, C}. Room is reserved
    // first, so that if memory runs out, the wrapper is still in the list and still owns its
    // offsets.
    offsets.reserve(offsets.size() + inner.size());
    offsets.pop_back();
    offsets.insert(offsets.end(), inner.begin(), inner.end());
    // The line owns the inner offsets now. They must leave the wrapper before it is freed, or it
    // would destroy them too. Clearing the plain vector drops the pointers without deleting the
    // objects.
    inner.clear();
    CRegistration_DateOffset_STD::FreeInstance(&wrapper);
}

} // namespace

bool ParseStdTicketDiscountType(const char* text, CNullable<ETicketDiscountType>& value) {
    return ParseEnum(text, value, kDiscountTexts);
}

bool ParseStdTicketMarkUpType(const char* text, CNullable<ETicketMarkUpType>& value) {
    return ParseEnum(text, value, kMarkUpTexts);
}

VQ_FORM(CTicket_Registration_STD) {
    const auto percentSetsType = [](Line& line) {
        // Unlike the discount, the mark-up has no loose element for its type, so the type is
        // inferred. A percentage of 5 sets `Percentage`; 0 or null leaves the type alone.
        if (line.MarkUpPercentage().GetValueOrDefault() > 0.0)
            line.MarkUpType(ETicketMarkUpType::Percentage);
    };
    // Date offsets and the discount and mark-up fields can be read through two rows. The extra row
    // is read only, so that nothing goes out twice.
    return {
        Element("Type", &Self::m_VoidType),
        Nested<CRegistration_PLU_STD>(&Self::m_PLU).WriteWith(WriteNativePlu),
        Element("DepartmentID", &Self::m_DepartmentID),
        Element("AlternativeItemID", &Self::m_AlternativeItemID),
        Element("Description", &Self::m_Description),
        Element("TradeDate", &Self::m_TradeDate),
        Element("GroupID", &Self::m_GroupID),
        Element("Count", &Self::m_Count),
        Nested<CRegistration_Weight_STD>(&Self::m_Weight).OnEnd(WeighInKilograms),
        Nested<CRegistration_Price_STD>(&Self::m_BasePrice),
        Element("ExtraText", &Self::m_ExtraText).MatchCase(),
        Nested(&Self::m_TareWeight),
        Element("WeightOriginType", &Self::m_WeightOriginType),
        Element("PriceOriginType", &Self::m_PriceOriginType),
        Element("PriceToPay", &Self::m_PriceToPay),
        Element("EffectivePrice", &Self::m_EffectivePrice),
        Element("Amount", &Self::m_Amount),
        Element("RoundAmount", &Self::m_RoundAmount),
        // Some scales send the discount as loose elements.
        Element("DiscountAmount", &Self::m_DiscountAmount).ReadOnly(),
        Element("DiscountID", &Self::m_DiscountID).ReadOnly(),
        Element("DiscountAbsolute", &Self::m_DiscountAbsolute).ReadOnly(),
        Element("DiscountPercentage", &Self::m_DiscountPercentage).ReadOnly(),
        Element("DiscountType", &Self::m_DiscountType).Texts(kDiscountTexts).ReadOnly(),
        ReductionElement("Discount", "DiscountID", kDiscountTexts,
                         Reduction<ETicketDiscountType>{&Self::m_DiscountType, &Self::m_DiscountPercentage,
                                                        &Self::m_DiscountAbsolute, &Self::m_DiscountID,
                                                        &Self::m_DiscountAmount}),
        Repeated(&Self::m_LabelFormatIDs),
        Element("OriginalCount", &Self::m_OriginalCount),
        Nested<CRegistration_OriginalWeight_STD>(&Self::m_OriginalWeight),
        // Offsets go out natively, and come back wrapped or not.
        Repeated<CRegistration_DateOffset_STD>(&Self::m_DateOffsets)
            .WriteWith(WriteNativeOffsets)
            .OnEnd(UnwrapLastOffset),
        Repeated<CRegistration_DateOffset_STD>(&Self::m_DateOffsets)
            .Named(CVQObjectRegistrationDateOffset::s_NodeTag)
            .ReadOnly()
            .OnEnd(UnwrapLastOffset),
        Element("LotNumber", &Self::m_TraceCode),
        Repeated(&Self::m_VAT),
        Element("MarkUpAmount", &Self::m_MarkUpAmount).ReadOnly(),
        Element("MarkUpID", &Self::m_MarkUpID).ReadOnly(),
        Element("MarkUpAbsolute", &Self::m_MarkUpAbsolute).ReadOnly(),
        Element("MarkUpPercentage", &Self::m_MarkUpPercentage).ReadOnly().Then(percentSetsType),
        ReductionElement("MarkUp", "MarkUpID", kMarkUpTexts,
                         Reduction<ETicketMarkUpType>{&Self::m_MarkUpType, &Self::m_MarkUpPercentage,
                                                      &Self::m_MarkUpAbsolute, &Self::m_MarkUpID,
                                                      &Self::m_MarkUpAmount}),
        Element("PriceRuleType", &Self::m_PriceRuleType).InvalidWrittenEmpty(),
    };
}

void CTicket_Registration_STD::OnEndElement(const char* name) {
    // Checked before the native handler, while the depth still counts the line's own element; the
    // end of an inner element must not trigger this, as the price to pay may still follow. With a
    // price to pay of 7.50 and neither field sent, both become 7.50. A 0 that was sent is kept,
    // and without a price to pay both stay null.
    if (Depth() == 1 && !Child()) {
        if (!m_EffectivePrice.HasValue())
            m_EffectivePrice = m_PriceToPay;
        if (!m_Amount.HasValue())
            m_Amount = m_PriceToPay;
    }
    Native::OnEndElement(name);
}

} // namespace VQOltrin
