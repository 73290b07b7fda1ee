/*
 * Maps tenders and fast tenders to their elements, with one table each for both directions.
 */
#include <vqrecords/standard/tender_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace VQOltrin {

// "CurrencyPosition" is the one row here that does not ask for matching case.
VQ_FORM(CTender_STD) {
    return {
        Element("ID", &Self::m_TenderID).MatchCase(),
        Element("Description", &Self::m_Description).MatchCase(),
        Element("ShortName", &Self::m_ShortName).MatchCase(),
        Element("Decimals", &Self::m_Decimals).MatchCase(),
        Element("ExchangeRate", &Self::m_ExchangeRate).MatchCase(),
        Element("Resolution", &Self::m_Resolution).MatchCase(),
        Element("CurrencyPosition", &Self::m_CurrencyPosition).ErrorTextFromParser(),
        Element("CurrencySymbol", &Self::m_CurrencySymbol).MatchCase(),
    };
}

// Currency and amount share the "Amount" element: the currency is its attribute, the number its
// text.
VQ_FORM(CFastTender_STD) {
    return {
        Element("ID", &Self::m_FasTenderID),
        Group("Amount",
              {
                  Attribute("Currency", &Self::m_Currency).ErrorTextFromParser(),
                  OwnText(&Self::m_Amount),
              }),
    };
}

} // namespace VQOltrin
