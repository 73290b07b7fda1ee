/*
 * Maps promotion rules and special prices to their wire form and turns a rule into a special
 * price. Making a price from a rule and reading one from XML both go through `TakeTargets` and
 * `TakeFirstWindow`, so both routes filter targets and pick hours alike. While reading, a window
 * or target lands in a scratch list, is folded into the price when its element ends, and the list
 * is emptied. Writing goes the other way: a temporary window and target are filled from the flat
 * fields of the price.
 */
#include <vqrecords/standard/promotion_rule_std.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/platform/os/internal/ascii.h>

using namespace vq;

namespace VQOltrin {
namespace {

// Null entries are passed over: {null, A, B} gives A, and an empty list or one of nulls gives
// null. The list keeps ownership of the result.
template <class Record>
const Record* FirstEntry(const std::vector<Record*>& list) {
    const auto found =
        std::find_if(list.begin(), list.end(), [](const Record* entry) { return entry != nullptr; });
    return found == list.end() ? nullptr : *found;
}

void TakeFirstWindow(CVQObjectSpecialPrice& price, const std::vector<CVQObjectPromotionDateTime*>& windows) {
    const CVQObjectPromotionDateTime* window = FirstEntry(windows);
    if (!window)
        return;
    price.StartDate(window->StartDate());
    price.EndDate(window->EndDate());
    // A window without hours leaves the times as they were. If the first window read has 08:00 to
    // 12:00 and a second has only dates, the price ends with the second's dates and the first's
    // hours.
    if (const CVQObjectPromotionTime* hours = FirstEntry(*window->Time())) {
        price.StartTime(hours->StartTime());
        price.EndTime(hours->EndTime());
    }
}

// A target that names neither its scope nor its kind is one too.
bool IsPluSpecialPrice(const CVQObjectPromotionTarget& target) {
    return target.TargetType().GetValueOrDefault() == EPromotionType::PLU &&
           target.PromotionType().GetValueOrDefault() == ETargetPromotionType::SpecialPrice;
}

void TakeTargets(CVQObjectSpecialPrice& price, const std::vector<CVQObjectPromotionTarget*>& targets) {
    for (const CVQObjectPromotionTarget* target : targets) {
        if (!target || !IsPluSpecialPrice(*target))
            continue;
        // Items are appended without a look at those already there, so two targets with the same
        // ID give two items.
        CVQObjectSpecialPricePlu& item = Append(*price.Target(), Make<CVQObjectSpecialPricePlu>());
        item.PluNo(target->TargetID());
        item.DepartmentID(target->DepartmentID());
        item.Value(target->PromotionValue());
    }
}

void WriteWindow(const CVQObjectSpecialPrice& price, Writing& out) {
    const auto window = Make<CVQObjectPromotionDateTime>();
    window->StartDate(price.StartDate());
    window->EndDate(price.EndDate());
    CVQObjectPromotionTime& hours = Append(*window->Time(), Make<CVQObjectPromotionTime>());
    hours.StartTime(price.StartTime());
    hours.EndTime(price.EndTime());
    out.Write(*window);
}

void WriteTargets(const CVQObjectSpecialPrice& price, Writing& out) {
    // One target serves for all items. Whatever differs between items must be set inside the loop,
    // or it would carry over from the item before.
    const auto target = Make<CVQObjectPromotionTarget>();
    target->TargetType(EPromotionType::PLU);
    target->PromotionType(ETargetPromotionType::SpecialPrice);
    for (const CVQObjectSpecialPricePlu* item : *price.Target()) {
        if (!item)
            continue;
        target->TargetID(item->PluNo());
        target->DepartmentID(item->DepartmentID());
        target->PromotionValue(item->Value());
        out.Write(*target);
    }
}

} // namespace

VQ_FORM(CPromotionRule_STD) {
    return {
        Element("ID", &Self::m_PromotionID),
        Element("Name", &Self::m_PromotionName),
        Element("PercentDiscount", &Self::m_PercentDiscount),
        Repeated(&Self::m_DateTime),
        Repeated(&Self::m_Condition),
        Repeated(&Self::m_Target),
    };
}

// The rule's percentage and conditions are not taken over.
CSpecialPrice_STD::CSpecialPrice_STD(const CPromotionRule_STD& source, CVQXMLSAX* sax)
    : CSpecialPrice_STD(sax) {
    SpecialPriceID(source.PromotionID());
    SpecialPriceName(source.PromotionName());
    TakeTargets(*this, *source.Target());
    TakeFirstWindow(*this, *source.DateTime());
}

void CSpecialPrice_STD::OnStartElement(const char* name) {
    Native::OnStartElement(name);
    // The native handler has already counted this tag, so depth 1 means the price's own element
    // has just opened. `TakeTargets` only appends; without this, a second read into the same
    // object would add to the old items.
    if (Depth() == 1 && !Skip() && EqualIgnoringCase(OrEmpty(name), s_NodeTag))
        m_Target.Clear();
}

VQ_FORM(CSpecialPrice_STD) {
    // Runs at the end of each window, so later dates overwrite earlier ones. Emptying the list
    // matters: otherwise `FirstEntry` would keep finding the first window.
    const auto takeWindow = [](Self& price) {
        TakeFirstWindow(price, *price.m_readWindows.Get());
        price.m_readWindows.Clear();
    };
    // Without the clearing, the first target would be taken again when the second ends, giving
    // items A, A, B.
    const auto takeTarget = [](Self& price) {
        TakeTargets(price, *price.m_readTargets.Get());
        price.m_readTargets.Clear();
    };
    return {
        Element("ID", &Self::m_SpecialPriceID),
        Element("Name", &Self::m_SpecialPriceName),
        Repeated(&Self::m_readWindows).OnEnd(takeWindow).WriteWith(WriteWindow),
        Repeated(&Self::m_readTargets).OnEnd(takeTarget).WriteWith(WriteTargets),
    };
}

} // namespace VQOltrin
