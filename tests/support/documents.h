#pragma once

#include <vqrecords/core/record.h>
#include <vqrecords/platform/log/logger.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A document as the library writes it: without the line breaks and indentation that a test lays it out
/// with. A line break inside a tag stands for one blank.
std::string Compact(const std::string& xml);

_STSystemTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int milli = 0);

void PrintTo(const _STSystemTime& time, std::ostream* out);

template <class T>
void PrintTo(const CNullable<T>& value, std::ostream* out) {
    *out << (value.HasValue() ? testing::PrintToString(value.GetValueOrDefault()) : "null");
}

// ---- For a test that a sort keeps the entries of one key in the order in which they came ----

/// Entry n of such a list has the key n % kTiedKeys. The list is too long for an unstable sort to keep
/// them in order by chance.
inline constexpr int kTiedEntries = 30;
inline constexpr int kTiedKeys = 3;

/// The list's XML, `entry(n, key)` giving each entry's.
std::string TiedEntries(const std::function<std::string(int number, int key)>& entry);

/// The entries' numbers in the order that the sort must leave: by key, and as they came within one key.
std::vector<int> TiedInOrder();

/// The number that `number` reads from each entry of a list.
template <class Entry, class Number>
std::vector<int> NumbersOf(const std::vector<Entry*>& list, Number number) {
    std::vector<int> numbers;
    for (const Entry* entry : list)
        numbers.push_back(static_cast<int>(number(*entry)));
    return numbers;
}

/// A folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// The UTF-8 path of a file in the folder.
    std::string Path(const std::string& name) const;
    /// Makes the file and returns its path.
    std::string Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::filesystem::path m_path;
};

/// A test about documents: it has a parser, and sees the log.
class DocumentTest : public testing::Test, private CVQLogSink {
protected:
    DocumentTest() { CVQLogger::SetSink(this); }
    ~DocumentTest() override;

    template <class Record, class... Arguments>
    vq::Owned<Record> New(const Arguments&... arguments) {
        return vq::Make<Record>(arguments..., &sax);
    }

    /// A new record read from a document that it must accept.
    template <class Record, class... Arguments>
    vq::Owned<Record> Read(const std::string& xml, const Arguments&... arguments) {
        auto record = New<Record>(arguments...);
        EXPECT_TRUE(record->DeSerializeFromString(xml)) << sax.ErrorMsg();
        return record;
    }

    /// A new record after a document that it must refuse.
    template <class Record, class... Arguments>
    vq::Owned<Record> Refuse(const std::string& xml, const Arguments&... arguments) {
        auto record = New<Record>(arguments...);
        EXPECT_FALSE(record->DeSerializeFromString(xml)) << xml;
        return record;
    }

    /// The object's XML without the declaration. The write must have the given result.
    std::string Written(CXMLSAXObject& object, bool result = true);

    /// Reads a document, and expects the record and a copy of it to write that same document.
    template <class Record, class... Arguments>
    vq::Owned<Record> RoundTrip(const std::string& xml, const Arguments&... arguments) {
        auto record = Read<Record>(xml, arguments...);
        EXPECT_EQ(Written(*New<Record>(*record)), Compact(xml)) << "as a copy";
        EXPECT_EQ(Written(*record), Compact(xml));
        return record;
    }

    /// The lines logged since the last call, each as "<level> <source>: <message>".
    /// A test fails if it leaves lines that it has not looked at.
    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

    CVQXMLSAX sax;

private:
    void Write(const char* source, ELogLevel level, ELogCatalogs catalog, const char* message) override;

    std::vector<std::string> m_log;
};
