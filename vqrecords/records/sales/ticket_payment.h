#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>
#include <vqrecords/records/items/discount.h>
#include <vqrecords/records/sales/spare_fields.h>

/// The amount of a payment in the currency that the customer tendered.
class VQ_API CVQObjectPaymentTenderValue : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPaymentTenderValue, "TenderValue");

    VQ_VALUE(double, Value);
    /// Any text; it need not be one of `ECurrency`.
    VQ_TEXT(Currency);
    VQ_VALUE_BY_COPY(double, ExchangeRate);
};

/// An amount of money with its currency.
class VQ_API CVQObjectPaymentValue : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPaymentValue, "PaymentValue");

    VQ_VALUE(double, Value);
    VQ_VALUE(ECurrency, Currency);
};

/// A discount as a host names it beside a ticket: its number, name, type and value, all as attributes.
class VQ_API CVQObjectTicketDiscount : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectTicketDiscount, "Discount");

    VQ_VALUE(int, DiscountID);
    VQ_TEXT(DiscountName);
    VQ_VALUE(double, Value);
    VQ_VALUE(EDiscountType, Type);
};

/// One payment of a ticket: which method paid how much.
class VQ_API CVQObjectTicketPayment : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectTicketPayment, "Payment");

    VQ_TEXT(FlowNo);
    VQ_TEXT(DeviceID);
    VQ_TEXT(ScaleID);
    VQ_TEXT(IPPoint);
    VQ_TEXT(ScaleType);
    VQ_VALUE(int, TicketNo);
    VQ_VALUE(int, SubNo);
    VQ_VALUE(_STSystemTime, TradeTime);
    /// The number of the payment method.
    VQ_VALUE(int, PaymentID);
    VQ_TEXT(PaymentName);
    VQ_VALUE_BY_COPY(double, PaymentValue);
    VQ_VALUE(bool, RefundFlag);
    VQ_CHILD(CVQObjectPaymentTenderValue, TenderValue);
    VQ_VALUE(bool, PaymentConfirmed);
    VQ_VALUE(double, RemainMoney);
    VQ_TEXT(CardNo);
    VQ_VALUE_BY_COPY(int, UserID);
    VQ_VALUE(int, SeqNo);

    // Spare fields.
    VQ_SPARE_FIELDS();

    /// Held and copied, but not part of the XML.
    VQ_TEXT(SyncFlag);
    VQ_TEXT(CWANID);
    VQ_LOCAL_STORE_ID();
    VQ_VALUE_BY_COPY(bool, IsReopened);
    VQ_VALUE_BY_COPY(bool, IsVoided);

    // The reply of an external card terminal.
    VQ_VALUE_BY_COPY(double, PosTotalAmount);
    VQ_VALUE_BY_COPY(double, PosDiscountAmount);
    VQ_VALUE_BY_COPY(double, PosBonusAmount);
    VQ_VALUE_BY_COPY(int, PosBonus);
    VQ_VALUE_BY_COPY(int, PosMemberLevel);
    VQ_TEXT(PosFlowNo);
    VQ_TEXT(PosTransNo);
    VQ_TEXT(PosMerchantNo);
    VQ_TEXT(PosTerminalNo);
    VQ_TEXT(PosBatchNo);
    VQ_TEXT(PosVoucherNo);
    VQ_TEXT(PosDate);
    VQ_TEXT(PosTime);
    VQ_TEXT(PosRefNo);

    VQ_VALUE_BY_COPY(bool, CancelFlag);
    VQ_VALUE_BY_COPY(int, ManualConfirmFlag);
    VQ_TEXT(TradeNo);
};
