#pragma once

#include <vqrecords/core/record.h>

// The enumerations that records of several families share.
//
// All converters of the library have one of three shapes, and read texts ignoring case:
// - `NameToString` replaces `text` by a copy to be released with `delete[]`; for a value without a text it
//   releases `text`, makes it null and returns false.
// - `StringToName` leaves `value` untouched for a text it does not know. Many do not know their first text.
// - `ParseName` knows every text, and makes `value` null for any other.
// `TextsOf` is the library's own way to the table.

/// The language of a text.
enum class ELanguage : int { Chinese = 0, English = 1, German = 2, French = 3 };
vq::EnumTexts TextsOf(ELanguage);
VQ_API bool StringToLanguage(const char* text, ELanguage& value);
VQ_API bool ParseLanguage(const char* text, CNullable<ELanguage>& value);

/// The currency of a price or an amount.
enum class ECurrency : int { CNY = 0, HKD = 1, USD = 2, GBP = 3, JPY = 4, EUR = 5 };
vq::EnumTexts TextsOf(ECurrency);
VQ_API bool CurrencyToString(ECurrency value, char*& text);
VQ_API bool StringToCurrency(const char* text, ECurrency& value);
VQ_API bool ParseCurrency(const char* text, CNullable<ECurrency>& value);

/// What the value of a date offset counts, or that it is a fixed date or time.
enum class EUnitOfPluDateOffset : int { Day = 0, HalfDay = 1, Hour = 2, Date = 3, Time = 4 };
vq::EnumTexts TextsOf(EUnitOfPluDateOffset);
VQ_API bool UnitOfPluDateOffsetToString(EUnitOfPluDateOffset value, char*& text);
VQ_API bool StringToUnitOfPluDateOffset(const char* text, EUnitOfPluDateOffset& value);
VQ_API bool ParseUnitOfPluDateOffset(const char* text, CNullable<EUnitOfPluDateOffset>& value);

/// Which date is printed on a label.
enum class EPluDateType : int {
    SellBy = 0,
    BestBefore = 1,
    PullBy = 2,
    PackedDate = 3,
    UserDef1 = 4,
    UserDef2 = 5,
};
vq::EnumTexts TextsOf(EPluDateType);
VQ_API bool PluDateTypeToString(EPluDateType value, char*& text);
VQ_API bool StringToPluDateType(const char* text, EPluDateType& value);
VQ_API bool ParsePluDateType(const char* text, CNullable<EPluDateType>& value);

/// The unit of a quantity, or that a price is for.
enum class EUnitOfMeasure : int {
    KGM = 0,
    GRM = 1,
    LBR = 2,
    HalfLBR = 3,
    QuarterLBR = 4,
    Grams100 = 5,
    Grams500 = 6,
    PCS = 7,
};
vq::EnumTexts TextsOf(EUnitOfMeasure);
VQ_API bool UnitOfMeasureToString(EUnitOfMeasure value, char*& text);
VQ_API bool StringToUnitOfMeasure(const char* text, EUnitOfMeasure& value);
VQ_API bool ParseUnitOfMeasure(const char* text, CNullable<EUnitOfMeasure>& value);

/// How a date is printed. The numbers between these have no text.
enum class EPrintDateFormat : int { YYMMDD = 1, DDMMYY = 2, MMDD = 4, Days = 5, MMDDYY = 7 };
vq::EnumTexts TextsOf(EPrintDateFormat);
VQ_API bool StringToPrintDateFormat(const char* text, EPrintDateFormat& value);
VQ_API bool ParsePrintDateFormat(const char* text, CNullable<EPrintDateFormat>& value);
