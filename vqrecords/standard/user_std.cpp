#include <vqrecords/standard/user_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace VQOltrin {

VQ_FORM(CUser_STD) {
    return {
        Element("ID", &Self::m_UserID),
        Element("Name", &Self::m_UserName),
        Element("Password", &Self::m_Password),
        Element("AccessDomains", &Self::m_AccessDomains),
    };
}

} // namespace VQOltrin
