#include <tests/support/documents.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

std::string Compact(const std::string& xml) {
    std::string compact;
    bool inTag = false;
    for (std::size_t i = 0; i < xml.size();) {
        if (xml[i] == '\n') {
            compact += inTag ? " " : "";
            i = xml.find_first_not_of(" \n", i);
        } else {
            inTag = xml[i] == '<' || (inTag && xml[i] != '>');
            compact += xml[i++];
        }
    }
    return compact;
}

_STSystemTime At(int year, int month, int day, int hour, int minute, int second, int milli) {
    const auto field = [](int value) { return static_cast<std::uint16_t>(value); };
    return {field(year),   field(month),  0,           field(day), field(hour),
            field(minute), field(second), field(milli)};
}

void PrintTo(const _STSystemTime& time, std::ostream* out) {
    *out << time.Year << '-' << time.Month << '-' << time.Day << ' ' << time.Hour << ':' << time.Minute << ':'
         << time.Second << '.' << time.Milliseconds;
}

std::string TiedEntries(const std::function<std::string(int number, int key)>& entry) {
    std::string xml;
    for (int number = 0; number < kTiedEntries; ++number)
        xml += entry(number, number % kTiedKeys);
    return xml;
}

std::vector<int> TiedInOrder() {
    std::vector<int> order;
    for (int key = 0; key < kTiedKeys; ++key) {
        for (int number = key; number < kTiedEntries; number += kTiedKeys)
            order.push_back(number);
    }
    return order;
}

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    do
        m_path = std::filesystem::temp_directory_path() / ("vqrecords-" + std::to_string(random()));
    while (!std::filesystem::create_directory(m_path));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TemporaryFolder::Path(const std::string& name) const {
    return m_path.u8string() + "/" + name;
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& content) const {
    std::ofstream(std::filesystem::u8path(Path(name)), std::ios::binary) << content;
    return Path(name);
}

std::string TemporaryFolder::Read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(std::filesystem::u8path(Path(name)), std::ios::binary).rdbuf();
    return content.str();
}

std::vector<std::string> TemporaryFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().u8string());
    std::sort(names.begin(), names.end());
    return names;
}

DocumentTest::~DocumentTest() {
    CVQLogger::SetSink(nullptr);
    EXPECT_THAT(m_log, IsEmpty()) << "log lines that the test did not expect";
}

std::string DocumentTest::Written(CXMLSAXObject& object, bool result) {
    std::string xml;
    EXPECT_EQ(object.SerializeToString(xml), result) << sax.ErrorMsg();
    return xml.empty() ? xml : xml.substr(xml.find("?>") + 2);
}

void DocumentTest::Write(const char* source, ELogLevel level, ELogCatalogs catalog, const char* message) {
    EXPECT_EQ(static_cast<int>(catalog), 2);
    m_log.push_back(std::to_string(static_cast<int>(level)) + " " + source + ": " + message);
}
