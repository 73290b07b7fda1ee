#pragma once

#include <vqrecords/core/record.h>
#include <vqrecords/records/items/promotion_rule.h>
#include <vqrecords/records/sales/registration_parts.h>
#include <vqrecords/records/sales/spare_fields.h>
#include <vqrecords/records/sales/ticket_type.h>

/// Whether a line counts, was cancelled, or only shows a subtotal.
enum class EVoidType : int { NoVoid = 0, Void = 1, Subtotal = 2 };
vq::EnumTexts TextsOf(EVoidType);
VQ_API bool ParseVoidType(const char* text, CNullable<EVoidType>& value);

/// Where the weight of a line came from.
enum class EWeightOriginType : int { FromWeighingInterface = 0, ManualInput = 1, FixedWeight = 2 };
vq::EnumTexts TextsOf(EWeightOriginType);
VQ_API bool ParseWeightOriginType(const char* text, CNullable<EWeightOriginType>& value);

/// Where the price of a line came from. "ItemData" reads as `FromItem`.
enum class EPriceOriginType : int { FromItem = 0, FreeBasePrice = 1, ManualInput = 2 };
vq::EnumTexts TextsOf(EPriceOriginType);
VQ_API bool ParsePriceOriginType(const char* text, CNullable<EPriceOriginType>& value);

/// The rule that set the price of a line.
enum class EPriceRuleType : int {
    None = 0,
    MemberPrice = 1,
    OverwriteUnitPrice = 2,
    OverwriteTotalPrice = 3,
    Discount = 4,
    Markup = 5,
    Promotion = 6,
    StaggerPrice = 7,
    ScannedPrice = 8,
};
vq::EnumTexts TextsOf(EPriceRuleType);
VQ_API bool PriceRuleTypeToString(EPriceRuleType value, char*& text);
VQ_API bool StringToPriceRuleType(const char* text, EPriceRuleType& value);
VQ_API bool ParsePriceRuleType(const char* text, CNullable<EPriceRuleType>& value);

/// How the discount of a line is given.
enum class ETicketDiscountType : int { Percentage = 0, AbsoluteTotal = 1, Absolute = 2, PercentTotal = 3 };
vq::EnumTexts TextsOf(ETicketDiscountType);
VQ_API bool ParseTicketDiscountType(const char* text, CNullable<ETicketDiscountType>& value);

/// How the mark-up of a line is given. It shares its texts and its parser's name with the discount.
enum class ETicketMarkUpType : int { Percentage = 0, AbsoluteTotal = 1, Absolute = 2, PercentTotal = 3 };
vq::EnumTexts TextsOf(ETicketMarkUpType);
VQ_API bool ParseTicketDiscountType(const char* text, CNullable<ETicketMarkUpType>& value);

/// One sold line of a ticket. It computes nothing: amounts are what was set or read.
class VQ_API CVQObjectTicketRegistration : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectTicketRegistration, "Registration");

    VQ_TEXT(FlowNo);
    VQ_TEXT(IPPoint);
    VQ_TEXT(DeviceID);
    VQ_TEXT(ScaleID);
    VQ_TEXT(ScaleType);
    VQ_VALUE(int, TicketNo);
    VQ_VALUE(int, SubNo);
    VQ_VALUE(int, SellType);
    VQ_VALUE(ETicketType, SalesType);
    VQ_CHILD(CVQObjectRegistrationPLU, PLU);
    VQ_VALUE(int, DepartmentID);
    VQ_TEXT(AlternativeItemID);
    VQ_TEXT(Description);
    VQ_VALUE(_STSystemTime, TradeDate);
    VQ_VALUE(int, GroupID);
    VQ_VALUE(double, Count);
    VQ_CHILD(CVQObjectRegistrationWeight, Weight);
    VQ_CHILD(CVQObjectRegistrationPrice, BasePrice);
    VQ_TEXT(ExtraText);
    VQ_CHILD(CVQObjectRegistrationTare, TareWeight);
    VQ_VALUE(int, PaperType);
    VQ_VALUE(EVoidType, VoidType);
    VQ_VALUE(EWeightOriginType, WeightOriginType);
    /// A value without a text ends the line's element there, and the write returns false.
    VQ_VALUE(EPriceOriginType, PriceOriginType);
    VQ_VALUE_BY_COPY(double, Amount);
    VQ_VALUE_BY_COPY(double, PriceToPay);
    VQ_VALUE_BY_COPY(int, DiscountID);
    VQ_VALUE_BY_COPY(double, DiscountPercentage);
    VQ_VALUE_BY_COPY(double, DiscountAbsolute);
    VQ_VALUE_BY_COPY(double, DiscountAmount);
    VQ_VALUE(double, RoundAmount);
    VQ_LIST(CVQObjectRegistrationLabelFormatID, LabelFormatIDs);
    VQ_VALUE(int, PromotionID);
    VQ_VALUE(ETargetPromotionType, PromotionType);
    VQ_VALUE(double, OriginalCount);
    VQ_CHILD(CVQObjectRegistrationOriginalWeight, OriginalWeight);
    VQ_LIST(CVQObjectRegistrationDateOffset, DateOffsets);
    VQ_TEXT(TraceCode);
    VQ_LIST(CVQObjectRegistrationVAT, VAT);
    VQ_VALUE(_STSystemTime, PrintTime);
    VQ_SPARE_FIELDS();
    /// Held and copied, but not part of the XML.
    VQ_TEXT(SyncFlag);
    VQ_VALUE_BY_COPY(ETicketDiscountType, DiscountType);
    VQ_TEXT(CWANID);
    VQ_LOCAL_STORE_ID();
    /// Read, but never written.
    VQ_TEXT(ValueTypeName);
    VQ_TEXT(BoothNumber);
    VQ_VALUE_BY_COPY(int, UserID);
    VQ_VALUE_BY_COPY(int, MarkUpID);
    VQ_VALUE_BY_COPY(double, MarkUpPercentage);
    VQ_VALUE_BY_COPY(double, MarkUpAbsolute);
    VQ_VALUE_BY_COPY(double, MarkUpAmount);
    VQ_VALUE_BY_COPY(ETicketMarkUpType, MarkUpType);
    VQ_TEXT(OutTraceCode);
    VQ_VALUE_BY_COPY(int, StoreType);
    VQ_VALUE_BY_COPY(double, GrossWeight);
    VQ_TEXT(SubShopNo);
    VQ_VALUE_BY_COPY(double, EffectivePrice);
    VQ_VALUE_BY_COPY(EPriceRuleType, PriceRuleType);
};
