/*
 * Lists the elements of a tax rule in one table, which serves both reading and writing.
 */
#include <vqrecords/standard/tax_rule_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace VQOltrin {

VQ_FORM(CTaxRule_STD) {
    return {
        Element("ID", &Self::m_TaxRuleID),
        Element("Name", &Self::m_TaxRuleName).EvenWhenNull(),
        Repeated(&Self::m_TaxPercent).MatchCase(),
    };
}

} // namespace VQOltrin
