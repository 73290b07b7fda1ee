#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>
#include <vqrecords/records/items/discount.h>
#include <vqrecords/records/items/promotion_rule.h>
#include <vqrecords/records/items/tax_rule.h>
#include <vqrecords/records/sales/registration.h>
#include <vqrecords/records/sales/spare_fields.h>
#include <vqrecords/records/sales/ticket_payment.h>
#include <vqrecords/records/sales/ticket_type.h>

/// Where a ticket stands between its first line and its payment.
enum class ETicketStateType : int {
    Closed = 0,
    Void = 1,
    Open = 2,
    OnHold = 3,
    Payment = 4,
    VoidReopen = 5,
};
vq::EnumTexts TextsOf(ETicketStateType);
VQ_API bool TicketStateTypeToString(ETicketStateType value, char*& text);
VQ_API bool StringToTicketStateType(const char* text, ETicketStateType& value);
VQ_API bool ParseTicketStateType(const char* text, CNullable<ETicketStateType>& value);

/// Who the other party of a ticket is.
enum class EBusinessContractType : int { Supplier = 0, Store = 1, Warehouse = 2, Customer = 3 };
vq::EnumTexts TextsOf(EBusinessContractType);
VQ_API bool ParseBusinessContractType(const char* text, CNullable<EBusinessContractType>& value);

/// The total weight of a ticket. A unit that is not known reads as pieces.
class VQ_API CVQObjectTicketWeight : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectTicketWeight, "Weight");

    VQ_VALUE(double, Value);
    VQ_VALUE(EUnitOfMeasure, UnitOfMeasureCode);
};

/// What a ticket sums up to for one VAT rate.
class VQ_API CVQObjectTicketVAT : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectTicketVAT, "VAT");

    VQ_VALUE(int, VATID);
    VQ_VALUE(double, VATValue);
    VQ_VALUE(double, VATTurnover);
    VQ_VALUE(double, Value);
};

/// One receipt as a scale reports it, with its lines and payments.
///
/// It computes nothing: sums and numbers are what was set or read.
class VQ_API CVQObjectTicket : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectTicket, "Ticket", EDataType::Ticket);

    VQ_TEXT(FlowNo);
    VQ_TEXT(ScaleID);
    VQ_TEXT(ScaleType);
    VQ_VALUE(int, TicketNo);
    VQ_VALUE(int, SubNo);
    /// Reading refuses more than 80 bytes.
    VQ_TEXT(DeviceID);
    VQ_TEXT(IPPoint);
    VQ_VALUE(int, PaperType);
    VQ_VALUE(int, SellType);
    VQ_TEXT(ReceiptID);
    VQ_VALUE(_STSystemTime, ReceiptDate);
    /// Held and copied, but not part of the XML.
    VQ_VALUE(_STSystemTime, Timestamp);
    VQ_VALUE(ETicketType, SalesType);
    VQ_VALUE(ETicketStateType, State);
    VQ_VALUE(_STSystemTime, VoidDate);
    VQ_TEXT(ReopenedReceiptID);
    VQ_VALUE(int, Items);
    VQ_VALUE(int, UserID);
    VQ_VALUE(int, CustomerID);
    VQ_VALUE(int, BarcodeID);
    VQ_CHILD(CVQObjectTicketWeight, Weight);
    VQ_VALUE(double, PriceToPay);
    VQ_VALUE_BY_COPY(double, Amount);
    VQ_VALUE_BY_COPY(int, DiscountID);
    VQ_VALUE_BY_COPY(double, DiscountPercentage);
    VQ_VALUE_BY_COPY(double, DiscountAbsolute);
    VQ_VALUE_BY_COPY(double, DiscountAmount);
    VQ_VALUE(double, Change);
    VQ_VALUE(double, RoundAmount);
    VQ_VALUE(bool, Training);
    VQ_VALUE(ETaxRuleType, VatPercentType);
    VQ_VALUE(bool, FiscalExported);
    VQ_VALUE(int, PromotionID);
    VQ_VALUE(ETargetPromotionType, PromotionType);
    /// Reading into a used ticket adds to these, while it replaces the other lists.
    VQ_TEXT_LIST(ContactIDs);
    VQ_VALUE(EBusinessContractType, ContractType);
    VQ_LIST(CVQObjectTicketPayment, Payment);
    VQ_LIST(CVQObjectTicketRegistration, Registration);
    VQ_LIST(CVQObjectTicketVAT, VAT);
    VQ_SPARE_FIELDS();
    /// Held and copied, but not part of the XML.
    VQ_TEXT(SyncFlag);
    VQ_VALUE_BY_COPY(EDiscountType, DiscountType);
    VQ_TEXT(BoothNumber);
    VQ_TEXT(MemberID);
    VQ_TEXT(MemberName);
    VQ_TEXT(MemberShip);
    VQ_VALUE_BY_COPY(double, BonusRate);
    VQ_VALUE_BY_COPY(double, Balance);
    VQ_VALUE_BY_COPY(double, DiscountPay);
    VQ_VALUE_BY_COPY(double, CashSum);
    VQ_VALUE_BY_COPY(double, TotalSum);
    VQ_VALUE_BY_COPY(double, NoCashSum);
};
