#pragma once

#include <tests/support/documents.h>

#include <initializer_list>

// A table of quirks: each case reads documents into a new record, or sets its fields, and compares what it
// then writes, logs and says with what the case expects.

inline const std::string kTail = "<LocalStoreID>S1</LocalStoreID><CWANID>W2</CWANID>"
                                 "<DeleteFlag>true</DeleteFlag><ReadOnlyFlag>false</ReadOnlyFlag>";
inline const std::string kFlags = "<DeleteFlag/><ReadOnlyFlag/>";

/// What became of a record: the XML it writes, the lines it logged, and whether its last read went through.
struct Outcome {
    std::string written;
    std::vector<std::string> log = {};
    bool accepted = true;
    /// The object's error text; checked only where a case gives one.
    std::string error = {};
};

class QuirkTest : public DocumentTest {
public:
    /// Reads the documents one after the other into one new record, and writes it.
    template <class Record>
    Outcome Reread(std::initializer_list<std::string> documents) {
        auto record = New<Record>();
        Outcome outcome{};
        for (const std::string& document : documents)
            outcome.accepted = record->DeSerializeFromString(document);
        return Finish(*record, outcome);
    }

    /// Writes a new record after `set` has changed it.
    template <class Record, class Set>
    Outcome After(Set set) {
        auto record = New<Record>();
        set(*record);
        Outcome outcome{};
        return Finish(*record, outcome);
    }

    void Expect(const char* what, const Outcome& actual, const Outcome& expected) {
        SCOPED_TRACE(what);
        EXPECT_EQ(actual.written, Compact(expected.written));
        EXPECT_EQ(actual.log, expected.log);
        EXPECT_EQ(actual.accepted, expected.accepted);
        if (!expected.error.empty()) {
            EXPECT_EQ(actual.error, expected.error);
        }
    }

private:
    Outcome Finish(CXMLSAXObject& record, Outcome& outcome) {
        outcome.written = Written(record);
        outcome.error = record.ErrorMsg() ? record.ErrorMsg() : "";
        outcome.log = TakeLog();
        return outcome;
    }
};

struct Case {
    const char* what;
    Outcome actual;
    Outcome expected;
};

template <class Record>
Record* Added(std::vector<Record*>& list) {
    list.push_back(Record::CreateInstance());
    return list.back();
}
