/*
 * Turns the stagger prices of one price into a text and back. Packing picks those that share the
 * price's key out of the list of all; unpacking appends to such a list and stamps the new entries
 * with that key, so that a later packing finds them again.
 */
#include <vqrecords/standard/internal/stagger_packing.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/platform/os/converter.h>

namespace vq {
namespace {

std::vector<std::string> Pieces(const std::string& text, const char* separator) {
    return COsString::Split(text, separator, true, true);
}

} // namespace

std::string PackStaggerPrices(const CVQObjectPluPrice& price,
                              const std::vector<CVQObjectPluStaggerPrice*>& all) {
    std::vector<CVQObjectPluStaggerPrice*> own;
    for (CVQObjectPluStaggerPrice* stagger : all) {
        if (stagger && SharesKey(*stagger, price))
            own.push_back(stagger);
    }
    // Sorts the borrowed pointers in `own`; the caller's list keeps its order.
    SortRecords(own, StaggerPriceCompLess());

    std::string text;
    for (const CVQObjectPluStaggerPrice* stagger : own) {
        text += COsConverter::DoubleToString(stagger->Condition()) + ":";
        text += COsConverter::DoubleToString(stagger->Price()) + ";";
    }
    return text;
}

void UnpackStaggerPrices(const char* text, const CVQObjectPluPrice& price,
                         std::vector<CVQObjectPluStaggerPrice*>& all) {
    for (const std::string& piece : Pieces(text, ";")) {
        const std::vector<std::string> parts = Pieces(piece, ":");
        double condition = 0;
        double amount = 0;
        // A piece that lacks two numbers is skipped without ending the loop. Parts after the
        // second are ignored.
        if (parts.size() < 2 || !COsConverter::StringToDouble(parts[0], condition) ||
            !COsConverter::StringToDouble(parts[1], amount))
            continue;

        auto& stagger = Append(all, Make<CVQObjectPluStaggerPrice>());
        stagger.Condition(condition);
        stagger.Price(amount);
        stagger.ValueTypeCode(price.ValueTypeCode());
        stagger.Index(price.Index());
    }
}

} // namespace vq
