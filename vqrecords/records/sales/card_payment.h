#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>

/// How a member's data was captured.
enum class EMemberDataType : int { ManualInput = 0, TrackData = 1, PaymentBarcode = 2, MemberBarcode = 3 };
vq::EnumTexts TextsOf(EMemberDataType);
VQ_API bool ParseMemberDataType(const char* text, CNullable<EMemberDataType>& value);

/// The form in which a member's password travels.
enum class EMemberPasswordType : int { Plain = 0, Encrypted = 1 };
vq::EnumTexts TextsOf(EMemberPasswordType);
VQ_API bool ParseMemberPasswordType(const char* text, CNullable<EMemberPasswordType>& value);

/// A scale's request to a payment service to charge or top up a member's card.
class VQ_API CVQObjectCardPaymentCommand : public CVQObject, public CVQXmlObject {
    VQ_RECORD(CVQObjectCardPaymentCommand, "Command", "VQHalvaneData.", vq::ErrorText::Composed,
              vq::NoKind());

    VQ_TEXT(Encryped);
    VQ_VALUE_BY_COPY(EMemberDataType, MemberDataType);
    VQ_TEXT(MemberData);
    VQ_TEXT(DeviceID);
    VQ_VALUE_BY_COPY(EMemberPasswordType, PasswordType);
    VQ_TEXT(Password);
    /// Reading reduces it to the number that follows the device ID in it, or to "0" when there is none.
    VQ_TEXT(ReceiptID);
    VQ_VALUE_BY_COPY(int, PaymentSeq);
    VQ_VALUE_BY_COPY(_STSystemTime, Date);
    VQ_VALUE_BY_COPY(int, PaymentMethodID);
    VQ_VALUE_BY_COPY(double, Amount);
    VQ_VALUE_BY_COPY(ECurrency, Currency);
    VQ_LOCAL_STORE_ID();
    VQ_TEXT(CWANID);
    VQ_VALUE_BY_COPY(int, TopUpFlag);
    VQ_TEXT(TradeNo);

public:
    void OnEndElement(const char* name) override;
};

/// The payment service's answer: who the member is, and what is left on the card.
class VQ_API CVQObjectCardPaymentResponse : public CVQObject, public CVQXmlObject {
    VQ_RECORD(CVQObjectCardPaymentResponse, "Response", "VQHalvaneData.", vq::ErrorText::Composed,
              vq::NoKind());

    VQ_TEXT(Encryped);
    VQ_VALUE_BY_COPY(int, ResponseCode);
    VQ_TEXT(MemberName);
    VQ_TEXT(MemberID);
    VQ_TEXT(Membership);
    VQ_VALUE_BY_COPY(double, BonusRate);
    VQ_VALUE_BY_COPY(double, Balance);
    VQ_TEXT(Description);
};
