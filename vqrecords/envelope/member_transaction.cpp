/*
 * Binds the member payment command to its XML: an action code attribute with nested response and
 * command.
 */
#include <vqrecords/envelope/member_transaction.h>

#include <vqrecords/envelope/internal/action_code.h>

using namespace vq;

namespace VQOltrin {

VQ_FORM(CVQOltrinMemberTransaction) {
    return {
        ActionCodeAttribute(&Self::m_ActionCode),
        Nested(&Self::m_Response),
        Nested(&Self::m_Command),
    };
}

} // namespace VQOltrin
