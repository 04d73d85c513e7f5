#pragma once

#include <memory>
#include <vector>

#include "engine/files/Stream.h"
#include "engine/scene/Asset.h"

namespace Quenvale::SaveData {

/// One step between a profile's text and its file. The streams it makes borrow the stream below.
class DataProcessorBase : public Asset {
public:
    static void Describe(TypeInfo<DataProcessorBase>&) {}

    /// A stream that reads what this step restores from `below`.
    virtual std::unique_ptr<Stream> LoadData(Stream& below) const = 0;
    /// A stream whose bytes reach `below` processed.
    virtual std::unique_ptr<Stream> SaveData(Stream& below) const = 0;
    /// Finishes a stream that this processor made.
    virtual void CloseStream(Stream& stream) const { stream.Close(); }
};

/// The steps of a file, from the file outward: with compression and then encryption, the file holds the gzip of the
/// encrypted text.
class DataProcessingBlock : public Asset {
public:
    using List = std::vector<Ref<DataProcessorBase>>;

    static void Describe(TypeInfo<DataProcessingBlock>& type);

    const List& Processors() const { return processors; }
    /// Missing entries are left out.
    void AssignProcessors(List list);

private:
    List processors;
};

}  // namespace Quenvale::SaveData
