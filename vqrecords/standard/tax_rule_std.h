#pragma once

#include <vqrecords/records/items/tax_rule.h>

namespace VQOltrin {

/// A tax rule on the wire, without the store and the flags of a data record.
class VQ_API CTaxRule_STD : public CVQObjectTaxRule {
    VQ_STANDARD_FORM(CTaxRule_STD, CVQObjectTaxRule, CVQObjectTaxRule::s_NodeTag);
};

} // namespace VQOltrin
