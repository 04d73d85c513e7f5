/*
 * Declares the gzip layer of a save's processing chain, with one override for each direction.
 */
#pragma once

#include "engine/files/Codecs.h"
#include "state/savedata/DataProcessingBlock.h"

namespace Quenvale::SaveData {

/// The gzip format.
class CompressionProcessor : public DataProcessorBase {
public:
    static void Describe(TypeInfo<CompressionProcessor>& type);

    CompressionLevel Compression() const { return compression; }
    void SetCompression(CompressionLevel value) { compression = value; }

    std::unique_ptr<Stream> LoadData(Stream& below) const override;
    std::unique_ptr<Stream> SaveData(Stream& below) const override;

private:
    // Used for saving alone. Gzip data expands without knowing its level, so older saves stay
    // readable after a change.
    CompressionLevel compression = CompressionLevel::Fastest;
};

}  // namespace Quenvale::SaveData
