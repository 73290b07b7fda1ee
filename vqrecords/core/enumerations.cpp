/*
 * Holds the static tables of values and texts for the shared enumerations, together with the
 * exported converters that search them. Each converter only forwards to EnumToString, StringToEnum
 * or ParseEnum, whose default argument calls the TextsOf overload chosen by the enumeration's
 * type; the value handed to TextsOf is not looked at. A row added to a table is therefore seen at
 * once by that enumeration's converters, subject to its TextRule.
 */
#include <vqrecords/core/enumerations.h>

#include <vqrecords/core/internal/enum_texts.h>

using namespace vq;

EnumTexts TextsOf(ELanguage) {
    using E = ELanguage;
    // The table must be static, because the EnumTexts returned below keeps only two pointers into
    // it and copies nothing.
    static constexpr EnumText texts[] = {
        {E::Chinese, "zho"},
        {E::English, "eng"},
        {E::German, "deu"},
        {E::French, "fra"},
    };
    return texts;
}

bool StringToLanguage(const char* text, ELanguage& value) {
    return StringToEnum(text, value);
}

bool ParseLanguage(const char* text, CNullable<ELanguage>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(ECurrency) {
    using E = ECurrency;
    static constexpr EnumText texts[] = {
        {E::CNY, "CNY"}, {E::HKD, "HKD"}, {E::USD, "USD"}, {E::GBP, "GBP"}, {E::JPY, "JPY"}, {E::EUR, "EUR"},
    };
    return texts;
}

bool CurrencyToString(ECurrency value, char*& text) {
    return EnumToString(value, text);
}

bool StringToCurrency(const char* text, ECurrency& value) {
    return StringToEnum(text, value);
}

bool ParseCurrency(const char* text, CNullable<ECurrency>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EUnitOfPluDateOffset) {
    using E = EUnitOfPluDateOffset;
    // ParseOnly makes the two readers differ: for "day", ParseUnitOfPluDateOffset gives Day, while
    // StringToUnitOfPluDateOffset returns false and leaves its argument alone. Writing ignores
    // that rule, so Day still becomes "day".
    static constexpr EnumText texts[] = {
        {E::Day, "day", TextRule::ParseOnly},
        {E::HalfDay, "1/2day"},
        {E::Hour, "hour"},
        {E::Date, "date"},
        {E::Time, "time"},
    };
    return texts;
}

bool UnitOfPluDateOffsetToString(EUnitOfPluDateOffset value, char*& text) {
    return EnumToString(value, text);
}

bool StringToUnitOfPluDateOffset(const char* text, EUnitOfPluDateOffset& value) {
    return StringToEnum(text, value);
}

bool ParseUnitOfPluDateOffset(const char* text, CNullable<EUnitOfPluDateOffset>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EPluDateType) {
    using E = EPluDateType;
    // StringToPluDateType refuses "SellBy" and keeps the caller's old value, so the result has to
    // be checked before the value is used.
    static constexpr EnumText texts[] = {
        {E::SellBy, "SellBy", TextRule::ParseOnly},
        {E::BestBefore, "BestBefore"},
        {E::PullBy, "PullBy"},
        {E::PackedDate, "PackedDate"},
        {E::UserDef1, "UserDef1"},
        {E::UserDef2, "UserDef2"},
    };
    return texts;
}

bool PluDateTypeToString(EPluDateType value, char*& text) {
    return EnumToString(value, text);
}

bool StringToPluDateType(const char* text, EPluDateType& value) {
    return StringToEnum(text, value);
}

bool ParsePluDateType(const char* text, CNullable<EPluDateType>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EUnitOfMeasure) {
    using E = EUnitOfMeasure;
    // All rows are plain, so both readers accept the first text too. Fractions and multiples are
    // read by their spelling: "1/4lbr" gives QuarterLBR, whose number is 4.
    static constexpr EnumText texts[] = {
        {E::KGM, "KGM"},           {E::GRM, "GRM"},       {E::LBR, "LBR"},       {E::HalfLBR, "1/2LBR"},
        {E::QuarterLBR, "1/4LBR"}, {E::Grams100, "100g"}, {E::Grams500, "500g"}, {E::PCS, "PCS"},
    };
    return texts;
}

bool UnitOfMeasureToString(EUnitOfMeasure value, char*& text) {
    return EnumToString(value, text);
}

bool StringToUnitOfMeasure(const char* text, EUnitOfMeasure& value) {
    return StringToEnum(text, value);
}

bool ParseUnitOfMeasure(const char* text, CNullable<EUnitOfMeasure>& value) {
    return ParseEnum(text, value);
}

EnumTexts TextsOf(EPrintDateFormat) {
    using E = EPrintDateFormat;
    // The values 3 and 6 have no row, so a field cast from one of them counts as invalid when a
    // form writes it.
    static constexpr EnumText texts[] = {
        {E::YYMMDD, "YYMMDD", TextRule::ParseOnly},
        {E::DDMMYY, "DDMMYY"},
        {E::MMDD, "MMDD"},
        {E::Days, "Days"},
        {E::MMDDYY, "MMDDYY"},
    };
    return texts;
}

bool StringToPrintDateFormat(const char* text, EPrintDateFormat& value) {
    return StringToEnum(text, value);
}

bool ParsePrintDateFormat(const char* text, CNullable<EPrintDateFormat>& value) {
    return ParseEnum(text, value);
}
