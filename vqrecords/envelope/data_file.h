#pragma once

#include <vqrecords/core/record.h>

#include <cstdint>

/// A data file: records of any kinds in their native form under the root "Data".
///
/// `DeSerializeFromFile` reads a whole file. A "Data" root replaces the held records, any other root adds to
/// them. Writing leaves the records as they are and gives a wire form's native XML. A record whose class
/// does not fit its `DataType` is left out and the write returns false; one whose `DataType` is no kind at
/// all is left out silently. A null `DataType` counts as a scale.
class VQ_API CVQObjectDatas : public CVQObject, public CVQXmlObject {
    VQ_RECORD(CVQObjectDatas, "Data", "Tavrin.", vq::ErrorText::None, vq::NoKind());

public:
    /// What `ReadDataCount` gives for a file that cannot be read.
    static constexpr int kUnreadable = -99999;

    /// Replaces the target's records by native copies of the source's. A record whose class does not fit
    /// its `DataType` is left out with a warning, one whose `DataType` is no kind at all silently.
    static void CopyList(const std::vector<CVQObjectData*>& source, std::vector<CVQObjectData*>* target);

    /// Reads the `count` records from position `start` on, and no more of the file. Records before the
    /// window are released as each ends, so no more than the window and the record being read are held.
    ///
    /// Positions count from 0 over all elements under the root: one that is no record takes a position
    /// before the window, but none inside it. A `count` of 0 stops after the first element, which is held
    /// only if `start` is 0 and it is a record. Under a root other than "Data" the records already held
    /// count towards the window.
    bool DeSerializeFromFilePiece(const char* path, std::uint32_t start, std::uint32_t count);

    /// The number of elements under the root, records or not, or `kUnreadable`. Keeps none of them; a
    /// "Data" root releases the held records, as in every read.
    int ReadDataCount(const char* path);

    void OnStartElement(const char* name) override;
    void OnEndElement(const char* name) override;

    using Records = vq::OwnedList<CVQObjectData, &CopyList>;
    VQ_OWNED(Records, std::vector<CVQObjectData*>, Data);

    /// Releases the record that was read only to be counted or skipped.
    void ReleaseData();

private:
    /// The part of a file that is kept. By default, all of it.
    struct Window {
        std::uint64_t toSkip = 0;
        std::uint64_t size = UINT64_MAX;
        vq::Owned<CVQObjectData> passing; ///< The record being read, while it lies before the window.
    };

    /// Sets `skipped` to the number of elements that lay before the window.
    bool ReadWindow(const char* path, std::uint64_t start, std::uint64_t size, std::uint64_t& skipped);

    vq::NotCopied<Window> m_window;
};
