// The spare fields that tickets, lines and payments share: set, read, copied and written alike in all three.

#include <tests/support/documents.h>

#include <vqrecords/records/sales/ticket.h>

#include <cmath>
#include <string>

namespace {

template <class Record>
class SpareFieldsTest : public DocumentTest {
protected:
    /// The record's element with the spare fields given, in the order they are read in.
    static std::string Document(const std::string& fields) {
        return "<" + std::string(Record::s_NodeTag) + ">" + fields + "</" + Record::s_NodeTag + ">";
    }

    static void ExpectNull(const Record& record) {
        EXPECT_FALSE(record.DateBak1().HasValue());
        EXPECT_FALSE(record.DateBak3().HasValue());
        EXPECT_FALSE(record.NumberBak2().HasValue());
        EXPECT_EQ(record.StringBak1(), nullptr);
        EXPECT_EQ(record.StringBak3(), nullptr);
    }
};

using Records = testing::Types<CVQObjectTicket, CVQObjectTicketRegistration, CVQObjectTicketPayment>;
TYPED_TEST_SUITE(SpareFieldsTest, Records, ); // the empty argument keeps -Wpedantic quiet under clang

TYPED_TEST(SpareFieldsTest, HoldWhatIsSetApartFromCopies) {
    auto record = this->template New<TypeParam>();
    this->ExpectNull(*record);
    record->NumberBak2(CNullable<double>());
    record->StringBak1(nullptr);
    this->ExpectNull(*record);

    record->DateBak3(At(2024, 3, 3, 3, 3, 3));
    record->NumberBak2(-0.0);
    record->StringBak1("a spare text longer than a short one");
    record->StringBak3("X3");
    EXPECT_EQ(At(2024, 3, 3, 3, 3, 3), record->DateBak3());
    EXPECT_TRUE(record->NumberBak2().HasValue());
    EXPECT_TRUE(std::signbit(record->NumberBak2().GetValueOrDefault()));
    EXPECT_FALSE(record->DateBak1().HasValue());
    EXPECT_EQ(record->StringBak2(), nullptr);

    // A text set from the record's own, and one changed in place through its getter.
    record->StringBak2(record->StringBak1());
    record->StringBak1(record->StringBak1());
    record->StringBak3()[0] = 'Y';
    EXPECT_STREQ(record->StringBak1(), "a spare text longer than a short one");
    EXPECT_STREQ(record->StringBak2(), "a spare text longer than a short one");
    EXPECT_NE(record->StringBak1(), record->StringBak2());
    EXPECT_STREQ(record->StringBak3(), "Y3");

    const auto copy = this->template New<TypeParam>(*record);
    record->StringBak1("changed");
    record->NumberBak2(CNullable<double>());
    EXPECT_STREQ(copy->StringBak1(), "a spare text longer than a short one");
    EXPECT_EQ(copy->NumberBak2(), 0.0);
    EXPECT_EQ(At(2024, 3, 3, 3, 3, 3), copy->DateBak3());
    EXPECT_STREQ(copy->StringBak3(), "Y3");
}

TYPED_TEST(SpareFieldsTest, EmptyElementsMakeSetFieldsNull) {
    const std::string values = "<DateBak1>2024-01-01T01:01:01</DateBak1><NumberBak3>3.5</NumberBak3>"
                               "<StringBak2>X2</StringBak2>";
    const std::string empty = "<DateBak1/><NumberBak3/><StringBak2/>";

    auto record = this->template Read<TypeParam>(this->Document(empty));
    this->ExpectNull(*record);
    EXPECT_TRUE(record->DeSerializeFromString(this->Document(values)));
    EXPECT_EQ(At(2024, 1, 1, 1, 1, 1), record->DateBak1());
    EXPECT_EQ(record->NumberBak3(), 3.5);
    EXPECT_STREQ(record->StringBak2(), "X2");

    EXPECT_TRUE(record->DeSerializeFromString(this->Document(empty)));
    EXPECT_FALSE(record->DateBak1().HasValue());
    EXPECT_FALSE(record->NumberBak3().HasValue());
    EXPECT_EQ(record->StringBak2(), nullptr);

    // A number that does not read leaves the field as it was, with or without values beside it.
    auto fresh = this->template New<TypeParam>();
    EXPECT_FALSE(fresh->DeSerializeFromString(this->Document("<NumberBak1>many</NumberBak1>")));
    EXPECT_FALSE(fresh->NumberBak1().HasValue());
    record->NumberBak1(1.5);
    EXPECT_FALSE(record->DeSerializeFromString(this->Document("<NumberBak1>many</NumberBak1>")));
    EXPECT_EQ(record->NumberBak1(), 1.5);
    this->TakeLog();
}

} // namespace
