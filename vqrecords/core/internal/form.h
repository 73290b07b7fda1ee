#pragma once

#include <vqrecords/core/internal/table.h>

#include <array>
#include <memory>

namespace vq {

/// A table made ready for use: the one reader and writer of all records. It never changes once it is made.
class Form {
public:
    Form(const Identity& identity, const Table& table);

    // The events that no child reader has taken. `depth` is that of the element that has ended.
    void Start(CVQXmlObject& object, CVQObject& record, const char* name) const;
    void End(const CVQXmlObject& object, CVQObject& record, const char* name, int depth) const;
    bool ReadText(CVQXmlObject& object, CVQObject& record, const char* name, const char* text) const;
    bool ReadAttribute(CVQXmlObject& object, CVQObject& record, const char* name, const char* value) const;

    /// Writes for a host, and for a parent. False when any part of the record is missing from the XML.
    bool WriteOwn(xml::Writer& writer, CVQXmlObject& object, CVQObject& record) const;
    bool Write(xml::Writer& writer, const CVQObject& record, const char* tag) const;

private:
    /// Finds a row by its name.
    class Index {
    public:
        void Add(const Row& row);
        const Row* Find(const char* name) const;

    private:
        static constexpr std::size_t kBuckets = 128;
        /// The row's name and case rule are copied beside it, so that a search reads these entries and not
        /// the rows, each of which spans several cache lines.
        struct Entry {
            const char* name;
            const Row* row;
            std::uint16_t next;
            bool matchCase;
        };
        static std::size_t BucketOf(const char* name);

        // Chains of entries, counted from 1.
        std::array<std::uint16_t, kBuckets> m_first{};
        std::vector<Entry> m_entries;
    };

    /// The rows of one element: the record's own, or a group's.
    struct Scope {
        explicit Scope(const std::vector<Row>& table);
        void Flatten(const std::vector<Row>& table);
        void ClearLists(CVQObject& record) const;
        bool HasEntries(const CVQObject& record) const;

        std::vector<Row> rows;
        std::vector<std::unique_ptr<Scope>> groups; ///< For each row; null unless it is a group.
        Index attributes;
        Index values;
        Index structures;
        std::vector<const Row*> ownTexts;
        std::vector<const Row*> lists;
        bool watchesEnds = false;
    };

    bool IsOwnElement(const CVQXmlObject& object, const char* name) const;
    const Scope* OpenGroup(const CVQXmlObject& object) const;
    const Scope* ScopeAround(const CVQXmlObject& object, int depth) const;
    const Row* FindText(const CVQXmlObject& object, const char* name) const;
    const Row* FindAttribute(const CVQXmlObject& object, const char* name) const;
    bool Read(const Row* row, CVQXmlObject& object, CVQObject& record, const char* name,
              const char* text) const;
    bool WriteRecord(Writing& out) const;
    static void WriteElement(Writing& out, std::string_view name, const Scope& scope);

    Identity m_identity;
    Table::OwnName m_ownName;
    std::function<const char*(const CVQObject&)> m_writtenName;
    std::function<void(CVQObject&)> m_beforeOwnWrite;
    Scope m_scope;
};

} // namespace vq
