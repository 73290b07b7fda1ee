#pragma once

#include <vqrecords/platform/export.h>

#include <cstddef>
#include <string>
#include <vector>

/// Operations on UTF-8 texts. Case rules touch ASCII letters only.
class VQ_API COsString {
public:
    /// 0 when equal, otherwise negative or positive as `a` sorts before or after `b`. Null sorts first.
    static int Compare(const char* a, const char* b, bool ignoreCase);
    /// Compares no more than the first `count` bytes.
    static int Compare(const char* a, const char* b, std::size_t count, bool ignoreCase);
    static int Compare(const std::string& a, const std::string& b, bool ignoreCase);

    /// Replaces `*target` by a copy of `source` (null for null) that is released with `delete[]`. Returns 0.
    static int Copy(const char* source, char** target);

    /// The pieces between the separators, in order. With both flags set they are exactly as they stand;
    /// otherwise empty pieces are dropped, or each piece is trimmed.
    static std::vector<std::string> Split(const std::string& text, const std::string& separator,
                                          bool keepEmpty, bool keepBlanks);

    /// Removes ASCII white space (blanks, tabs, line feeds, vertical tabs, form feeds and carriage returns)
    /// from both ends.
    static std::string Trim(const std::string& text);
    static std::string TrimEnd(const std::string& text, const std::string& characters);
    static std::string ToUpper(const std::string& text);
};

/// Operations on lists of texts that are released with `delete[]`.
class VQ_API COsContainer {
public:
    static void Clear(std::vector<char*>* list);
    /// Replaces the target's texts by copies of the source's. Null entries are passed over.
    static void Copy(std::vector<char*> source, std::vector<char*>* target);
};

/// Where `part` first occurs in `text` ignoring case, or null.
VQ_API const char* stristr(const char* text, const char* part);
