#pragma once

#include <vqrecords/records/devices/user.h>

namespace VQOltrin {

/// An operator on the wire. `VendorKey`, `Fix`, the store and the flags do not travel.
class VQ_API CUser_STD : public CVQObjectUser {
    VQ_STANDARD_FORM(CUser_STD, CVQObjectUser, CVQObjectUser::s_NodeTag);
};

} // namespace VQOltrin
