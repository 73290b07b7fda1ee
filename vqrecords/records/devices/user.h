#pragma once

#include <vqrecords/core/record.h>

// Passwords are plain data in these records and in their XML. They never reach a log line or an error text.

/// An operator who may work on a scale.
class VQ_API CVQObjectUser : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectUser, "User", EDataType::User);

    VQ_VALUE(int, UserID);
    VQ_TEXT(UserName);
    VQ_VALUE(int, Password);
    VQ_VALUE(int, VendorKey);
    VQ_VALUE(bool, Fix);
    VQ_TEXT(AccessDomains);
};

/// The function of a scale that a password protects.
enum class EPasswordType : int {
    Manager = 0,
    Scale = 1,
    Code = 2,
    ChangePrice = 3,
    Discount = 4,
    Refund = 5,
    Report = 6,
    Tare = 7,
};
vq::EnumTexts TextsOf(EPasswordType);
VQ_API bool PasswordTypeToString(EPasswordType value, char*& text);
VQ_API bool StringToPasswordType(const char* text, EPasswordType& value);
VQ_API bool ParsePasswordType(const char* text, CNullable<EPasswordType>& value);

/// The password of one protected function.
class VQ_API CVQObjectPassword : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectPassword, "Password", EDataType::Password);

    VQ_VALUE(EPasswordType, Type);
    VQ_TEXT(Password);
};
