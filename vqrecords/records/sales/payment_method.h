#pragma once

#include <vqrecords/core/record.h>

/// How the operator enters the amount of a payment.
enum class EAmountInputType : int { LimitedFreeInput = 0, FreeInput = 1, FixToOpenAmount = 2 };
vq::EnumTexts TextsOf(EAmountInputType);
VQ_API bool ParseAmountInputType(const char* text, CNullable<EAmountInputType>& value);

/// The amount that the scale proposes.
enum class EDefaultAmount : int { Zero = 0, OpenAmount = 1 };
vq::EnumTexts TextsOf(EDefaultAmount);
VQ_API bool ParseDefaultAmount(const char* text, CNullable<EDefaultAmount>& value);

/// What the operator may do to a payment once it is entered.
enum class EPaymentModifyType : int { No = 0, AllowModify = 1, AllowDelete = 2, AllowModifyAndDelete = 3 };
vq::EnumTexts TextsOf(EPaymentModifyType);
VQ_API bool ParsePaymentModifyType(const char* text, CNullable<EPaymentModifyType>& value);

/// The driver that serves a payment method.
enum class EPaymentDriverName : int {
    RFIDBalance = 0,
    ICBalance = 1,
    MagnetBalance = 2,
    REDPayment = 3,
    SocialPayment = 4,
    UnionPayment = 5,
};
vq::EnumTexts TextsOf(EPaymentDriverName);
VQ_API bool ParsePaymentDriverName(const char* text, CNullable<EPaymentDriverName>& value);
VQ_API bool PaymentDriverNameToString(EPaymentDriverName value, char*& text);
/// Does not know "RFID Balance".
VQ_API bool StringToPaymentDriverName(const char* text, EPaymentDriverName& value);

/// Where a card's password is entered.
enum class EPasswordInputType : int { None = 0, CardReader = 1 };
vq::EnumTexts TextsOf(EPasswordInputType);
VQ_API bool ParsePasswordInputType(const char* text, CNullable<EPasswordInputType>& value);

/// How a card number is taken.
enum class ECardNoType : int { String = 0, Integer = 1 };
vq::EnumTexts TextsOf(ECardNoType);
VQ_API bool ParseCardNoType(const char* text, CNullable<ECardNoType>& value);

/// Where a card's balance is kept.
enum class ECardStorageType : int { Server = 0, Card = 1 };
vq::EnumTexts TextsOf(ECardStorageType);
VQ_API bool ParseCardStorageType(const char* text, CNullable<ECardStorageType>& value);

/// One way of paying at the scale, with its driver, limits and permissions.
class VQ_API CVQObjectPaymentMethod : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectPaymentMethod, "PaymentMethod", EDataType::PaymentMethod);

    VQ_VALUE_BY_COPY(int, PaymentID);
    VQ_TEXT(PaymentName);
    VQ_VALUE_BY_COPY(bool, AllowInTopUp);
    VQ_VALUE_BY_COPY(EAmountInputType, AmountInputType);
    VQ_VALUE_BY_COPY(bool, AllowChange);
    VQ_VALUE_BY_COPY(bool, AllowGroupInPrinting);
    VQ_VALUE_BY_COPY(bool, AllowInRefundMode);
    VQ_VALUE_BY_COPY(int, PayTimesLimit);
    VQ_VALUE_BY_COPY(EPaymentModifyType, AllowCancel);
    VQ_VALUE_BY_COPY(EDefaultAmount, DefaultAmount);
    VQ_VALUE_BY_COPY(double, MaxAmount);
    VQ_VALUE_BY_COPY(double, MinAmount);
    VQ_VALUE_BY_COPY(EPaymentDriverName, DriverName);
    VQ_VALUE_BY_COPY(EPasswordInputType, PasswordInputType);
    VQ_VALUE_BY_COPY(bool, PrintCardNumber);
    VQ_VALUE_BY_COPY(bool, PrintCardRemain);
    VQ_VALUE_BY_COPY(int, KeyNo);
    VQ_VALUE_BY_COPY(bool, Enabled);
    VQ_VALUE_BY_COPY(ECardNoType, CardNoType);
    VQ_VALUE_BY_COPY(ECardStorageType, Storage);

    /// A copy is always of the kind PaymentMethod, whatever a host has made of the source.
    void CopyKind(const CVQObjectData&) {}
};
