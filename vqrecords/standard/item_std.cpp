/*
 * Reads and writes an item either whole or in a reduced form chosen by the format. Most fields go
 * through table rows, while descriptions, tares and prices have writers of their own. Stagger
 * prices have no element: writing packs them into the text of each price, and reading clears the
 * list, reads the prices and then rebuilds the list from their texts. Single entries of some lists
 * are also caught in OnReadNode before the table sees them.
 */
#include <vqrecords/standard/item_std.h>

#include <vqrecords/platform/os/internal/ascii.h>
#include <vqrecords/standard/internal/list_wrapper.h>
#include <vqrecords/standard/internal/pinyin_description.h>
#include <vqrecords/standard/internal/stagger_packing.h>

#include <algorithm>
#include <cstring>

using namespace vq;

namespace VQOltrin {
namespace {

// ---- Descriptions ----

void WriteDescriptions(const CVQObjectItem& item, Writing& out) {
    // The pinyin description exists only for this write and is not added to the item, so writing
    // the item again does not pile up copies.
    WriteEach<void>(out, *item.Descriptions());
    if (const auto pinyin = MakePinyinDescription(*item.Descriptions()))
        out.Write(*pinyin);
}

void WriteExtraTexts(const CVQObjectItem& item, Writing& out) {
    for (const CVQObjectDescription* description : *item.Descriptions()) {
        if (description && description->Type() == EDescriptionType::ExtraText)
            out.Write(*description);
    }
}

// Works in two steps: free the records, then remove the empty slots. The loop variable is a
// reference to the slot itself, because the erase finds the freed records by their null pointers.
// Slots that were null before go too.
void DropUntypedDescriptions(CVQObjectItem& item) {
    auto& descriptions = *item.Descriptions();
    for (CVQObjectDescription*& description : descriptions) {
        if (description && !description->Type().HasValue())
            CVQObjectDescription::FreeInstance(&description);
    }
    descriptions.erase(std::remove(descriptions.begin(), descriptions.end(), nullptr), descriptions.end());
}

// ---- Tares ----

/// Unlike in a data file, the references come before the weights.
Row WrittenTares() {
    // The writer below uses the tares without a null check and relies on this condition to keep
    // the group out when there are none.
    const auto hasTares = [](const CVQObjectItem& item) { return item.Tares() && !item.Tares()->IsEmpty(); };
    const auto write = [](const CVQObjectItem& item, Writing& out) {
        WriteEach<void>(out, *item.Tares()->TareIDs());
        WriteEach<void>(out, *item.Tares()->TareWeights());
    };
    // The "TareID" row stands for both lists, since its writer puts out the references and the
    // weights. WholeTable pairs this write-only group with a read-only row for the tares.
    return Group("Tares", {Attribute("Action").Always("Create"), Element("TareID").WriteWith(write)})
        .WriteOnly()
        .When(hasTares);
}

// ---- Prices ----

void WritePrices(const CVQObjectItem& item, Writing& out) {
    const bool hasStaggerPrices = HasEntries(*item.StaggerPrices());
    for (const CVQObjectPluPrice* price : *item.ItemPrices()) {
        if (!price)
            continue;
        // The stagger text goes on a copy, so the item's own prices stay untouched. The copy
        // starts without such a text, so one left over from an earlier read is not sent again once
        // the item has no stagger prices.
        const auto wirePrice = Make<CItem_PluPrice_STD>(*price);
        if (hasStaggerPrices)
            wirePrice->StaggerPrice(PackStaggerPrices(*price, *item.StaggerPrices()).c_str());
        out.Write(*wirePrice);
    }
}

/// In a price update, a price that does not say what it is counts as a member's price.
void WritePriceUpdates(const CVQObjectItem& item, Writing& out) {
    for (const CVQObjectPluPrice* price : *item.ItemPrices()) {
        if (!price)
            continue;
        // Works on a copy so that the default code reaches the wire but not the item. No stagger
        // text is set here, so a price update carries none.
        const auto wirePrice = Make<CItem_PluPrice_STD>(*price);
        wirePrice->ValueTypeCode(CodeOr(price->ValueTypeCode(), "MemberPrice"));
        out.Write(*wirePrice);
    }
}

// Runs as the price list starts. RebuildStaggerPrices adds to the list, so entries from before the
// read would otherwise stay beside the new ones.
void ClearStaggerPrices(CVQObjectItem& item) {
    ReleaseRecordVector(item.StaggerPrices());
}

// Writing gives every price of one value type code and index the same stagger text, so a second price with
// that text is not read again: otherwise the stagger prices would double on every trip over the wire.
void RebuildStaggerPrices(CVQObjectItem& item) {
    // Borrowed pointers to prices that the item owns, used only during this call.
    std::vector<const CItem_PluPrice_STD*> unpacked;
    for (const CVQObjectPluPrice* price : *item.ItemPrices()) {
        const auto* wirePrice = dynamic_cast<const CItem_PluPrice_STD*>(price);
        if (!wirePrice || !wirePrice->StaggerPrice())
            continue;
        // Key and text must both match. Two prices with one key and "2:9.5;" are unpacked once,
        // but a third with the same key and "5:8.75;" is unpacked as well.
        const bool repeated =
            std::any_of(unpacked.begin(), unpacked.end(), [&](const CItem_PluPrice_STD* earlier) {
                return SharesKey(*earlier, *price) &&
                       std::strcmp(earlier->StaggerPrice(), wirePrice->StaggerPrice()) == 0;
            });
        if (repeated)
            continue;
        UnpackStaggerPrices(wirePrice->StaggerPrice(), *price, *item.StaggerPrices());
        unpacked.push_back(wirePrice);
    }
}

// Runs before the item's rows are written, so WritePrices packs from the list in its sorted order.
// It changes the item itself and not a copy.
void SettleStaggerPrices(CVQObjectItem& item) {
    SortRecords(*item.StaggerPrices(), StaggerPriceCompLess());
    if (!HasEntries(*item.ItemPrices()))
        return;
    for (CVQObjectPluStaggerPrice* stagger : *item.StaggerPrices()) {
        if (stagger && !*OrEmpty(stagger->ValueTypeCode()))
            stagger->ValueTypeCode(kBasePrice);
    }
}

/// A list of records that reading empties but does not fill.
Row NeverFilled(Row list) {
    list.kind = Row::Kind::Value;
    return list;
}

} // namespace

// Prices are created as CItem_PluPrice_STD here, and RebuildStaggerPrices needs that: it skips any
// price that is not of this type, as only this type holds the stagger text.
Table CItem_STD::WholeTable() {
    return Table{
        Element("PLU", &Self::m_PluNo),
        Element("DepartmentID", &Self::m_DepartmentID),
        ListWrapper("AlternativeItemIDs", Repeated("AlternativeItemID", &Self::m_AlternativeItemIDs)),
        ListWrapper("Descriptions", Repeated(&Self::m_Descriptions).WriteWith(WriteDescriptions))
            .OnEnd(DropUntypedDescriptions),
        ListWrapper("CategoryIDs", Repeated("CategoryID", &Self::m_CategoryIDs)),
        Element("ItemGroupID", &Self::m_ItemGroupID),
        Nested(&Self::m_Tares).ReadOnly(),
        WrittenTares(),
        ListWrapper("ItemPrices", Repeated<CItem_PluPrice_STD>(&Self::m_ItemPrices).WriteWith(WritePrices),
                    "Update")
            .OnStart(ClearStaggerPrices)
            .OnEnd(RebuildStaggerPrices),
        ListWrapper("Taxes", Repeated("TaxRuleID", &Self::m_Taxes)),
        ListWrapper("Dates", Repeated<CItem_PluDate_STD>(&Self::m_Dates)),
        Element("TraceInfoID", &Self::m_TraceInfoID),
        ListWrapper("LabelFormats", Repeated(&Self::m_LabelFormats)),
        ListWrapper("Barcodes", Repeated("BarcodeID", &Self::m_Barcodes)),
        Repeated(&Self::m_FixedQuantity),
        ListWrapper("Ingredients", Repeated("IngredientID", &Self::m_Ingredients)),
        ListWrapper("NutritionInformation", Repeated("NutritionInformationID", &Self::m_Nutrition)),
        Element("PriceRule", &Self::m_PriceRule),
        ListWrapper("ImageNames", Repeated<CItem_PluImage_STD>(&Self::m_Images)),
        ListWrapper("Promotions", Repeated(&Self::m_Promotions)),
    }
        .BeforeOwnWrite(SettleStaggerPrices);
}

// Each case keeps its form in a static of its own, built on first use and then shared by all
// items. One static for several cases would hold on to the form of whichever format came first.
VQ_FORM_BY_FORMAT(CItem_STD) {
    // Every reduced form has the item's key, and a row or two of its own.
    const auto reduced = [](std::initializer_list<Row> rows) -> const Form& {
        return MakeForm(kIdentity, {
                                       Element("PLU", &Self::m_PluNo),
                                       Element("DepartmentID", &Self::m_DepartmentID),
                                       NeverFilled(Repeated(&Self::m_FixedQuantity)).ReadOnly(),
                                       Rows(rows),
                                   });
    };
    // The group is read in the reduced forms that use this row but not written by them. The trace
    // row can do both, and the forms that must not send it add ReadOnly themselves.
    const auto group = [] { return Element("ItemGroupID", &Self::m_ItemGroupID).ReadOnly(); };
    const auto trace = [] { return Element("TraceInfoID", &Self::m_TraceInfoID); };

    switch (format) {
    // Both formats write only the item's number and department, which is all that is needed to
    // name it.
    case EDataAction::Read:
    case EDataAction::Delete: {
        static const Form& key = reduced({group(), trace().ReadOnly()});
        return key;
    }
    case EDataAction::UpdateTrace: {
        static const Form& traceUpdate = reduced({group(), trace()});
        return traceUpdate;
    }
    // Sends the descriptions of the extra text type alone; reading this form empties the list of
    // descriptions.
    case EDataAction::UpdateExtraText: {
        static const Form& textUpdate = reduced({
            group(),
            trace().ReadOnly(),
            ListWrapper("Descriptions",
                        NeverFilled(Repeated(&Self::m_Descriptions)).WriteWith(WriteExtraTexts), "Update"),
        });
        return textUpdate;
    }
    // Has neither group nor trace row. Reading it empties the prices and the stagger prices, and
    // nothing here rebuilds them.
    case EDataAction::UpdatePrices: {
        static const Form& priceUpdate = reduced({
            ListWrapper("ItemPrices", NeverFilled(Repeated(&Self::m_ItemPrices)).WriteWith(WritePriceUpdates),
                        "Update")
                .OnStart(ClearStaggerPrices),
        });
        return priceUpdate;
    }
    // Any format not named above gets the whole item.
    default:
        static const Form& whole = MakeForm(kIdentity, WholeTable());
        return whole;
    }
}

/// The entries of four lists are taken from any child element, not only from their wrapper.
std::vector<int>* CItem_STD::LooseList(const char* entryName) const {
    // These point at the item's own lists, so the caller adds to the item directly. Names are
    // compared without regard to case, and null means that the element belongs to none of them.
    const std::pair<const char*, std::vector<int>*> lists[] = {
        {"BarcodeID", Barcodes()},
        {"IngredientID", Ingredients()},
        {"NutritionInformationID", Nutrition()},
        {"TaxRuleID", Taxes()},
    };
    for (const auto& [name, list] : lists) {
        if (EqualIgnoringCase(name, entryName))
            return list;
    }
    return nullptr;
}

bool CItem_STD::OnReadNode(const char* name, const char* text) {
    // Entries are taken only at this depth, with no child record being read and nothing being
    // skipped. A price update is left out, but the other reduced forms accept entries although
    // their tables do not list them.
    const bool isEntry = Depth() == 3 && !Child() && !Skip() && m_Format != EDataAction::UpdatePrices;
    std::vector<int>* list = isEntry ? LooseList(name) : nullptr;
    // Whatever is not such an entry takes the usual way through the base class.
    if (!list)
        return CVQObjectItem::OnReadNode(name, text);

    // A text that is not a whole number makes the read fail and adds nothing. A valid one is
    // appended without looking for duplicates, so the same number sent twice is held twice.
    int id = 0;
    if (!GetInt32Value(text, id))
        return false;
    list->push_back(id);
    return true;
}

} // namespace VQOltrin
