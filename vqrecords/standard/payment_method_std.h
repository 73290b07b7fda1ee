#pragma once

#include <vqrecords/records/sales/payment_method.h>

namespace VQOltrin {

/// A payment method on the wire.
///
/// `PasswordInputType`, `PrintCardNumber`, `PrintCardRemain`, `KeyNo`, `CardNoType`, `Storage` and the
/// fields common to all data records do not travel. The cancel permission "Unknown" reads as "No".
class VQ_API CPaymentMethod_STD : public CVQObjectPaymentMethod {
    VQ_STANDARD_FORM(CPaymentMethod_STD, CVQObjectPaymentMethod, CVQObjectPaymentMethod::s_NodeTag);
};

} // namespace VQOltrin
