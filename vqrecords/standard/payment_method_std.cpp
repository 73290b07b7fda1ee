/*
 * Maps a payment method to one element per field, with a reader of its own for the cancel
 * permission, whose wire texts include one that is handled apart from the enum.
 */
#include <vqrecords/standard/payment_method_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace VQOltrin {

namespace {

// Starts from the permission already held, so that value is written back if parsing leaves it
// alone. The result is true in either case: an unreadable permission does not stop the rest of the
// method from being read.
bool ReadAllowCancel(CVQObjectPaymentMethod& method, const char* text, Reading& in) {
    CNullable<EPaymentModifyType> permission = method.AllowCancel();
    if (COsString::Compare(text, "Unknown", true) == 0)
        permission = EPaymentModifyType::No;
    else
        in.Read(text, permission);
    method.AllowCancel(permission);
    return true;
}

} // namespace

VQ_FORM(CPaymentMethod_STD) {
    return {
        Element("ID", &Self::m_PaymentID),
        Element("Name", &Self::m_PaymentName),
        Element("DriverName", &Self::m_DriverName).ErrorTextFromParser(),
        Element("AmountInputType", &Self::m_AmountInputType).ErrorTextFromParser(),
        Element("AllowChange", &Self::m_AllowChange),
        Element("AllowGroupInPrinting", &Self::m_AllowGroupInPrinting),
        Element("AllowInRefundMode", &Self::m_AllowInRefundMode),
        Element("PayTimesLimit", &Self::m_PayTimesLimit),
        Element("AllowCancel", &Self::m_AllowCancel).ErrorTextFromParser().ReadWith(ReadAllowCancel),
        Element("AllowInTopUp", &Self::m_AllowInTopUp),
        Element("DefaultAmount", &Self::m_DefaultAmount).ErrorTextFromParser(),
        Element("MaxAmount", &Self::m_MaxAmount),
        Element("MinAmount", &Self::m_MinAmount),
        Element("IsEnabled", &Self::m_Enabled),
    };
}

} // namespace VQOltrin
