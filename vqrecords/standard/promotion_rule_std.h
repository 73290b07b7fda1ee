#pragma once

#include <vqrecords/records/items/promotion_rule.h>
#include <vqrecords/records/items/special_price.h>

// On the wire a promotion rule and a special price are both a "PromotionRule", without the store and the
// flags. These classes take the ID as it is; it is the transaction that tells the two apart by it.
namespace VQOltrin {

/// A promotion rule on the wire.
class VQ_API CPromotionRule_STD : public CVQObjectPromotionRule {
    VQ_STANDARD_FORM(CPromotionRule_STD, CVQObjectPromotionRule, CVQObjectPromotionRule::s_NodeTag);
};

/// A special price on the wire: a rule with one window, and one target for each item.
///
/// Of a rule it keeps only the targets that are special prices of a PLU, and one date window with its first
/// hours: the first window when it is made from a rule, the last when it is read.
class VQ_API CSpecialPrice_STD : public CVQObjectSpecialPrice {
    VQ_STANDARD_FORM(CSpecialPrice_STD, CVQObjectSpecialPrice, "PromotionRule");

public:
    static CSpecialPrice_STD* CreateInstance(const CPromotionRule_STD& source, CVQXMLSAX* sax = nullptr) {
        return new (std::nothrow) CSpecialPrice_STD(source, sax);
    }
    static CSpecialPrice_STD* CreateInstance(const CPromotionRule_STD* source, CVQXMLSAX* sax) {
        return source ? CreateInstance(*source, sax) : nullptr;
    }

    void OnStartElement(const char* name) override;

protected:
    CSpecialPrice_STD(const CPromotionRule_STD& source, CVQXMLSAX* sax);

private:
    // These hold a part of the rule only while its element is being read.
    vq::NotCopied<vq::OwnedList<CVQObjectPromotionDateTime>> m_readWindows;
    vq::NotCopied<vq::OwnedList<CVQObjectPromotionTarget>> m_readTargets;
};

} // namespace VQOltrin
