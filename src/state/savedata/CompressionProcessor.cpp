/*
 * Wraps the stream below in one that expands gzip data on loading or compresses it on saving, with
 * the conversion itself left to the device's `Codecs`.
 */
#include "state/savedata/CompressionProcessor.h"

#include "engine/reflect/TypeInfo.h"

namespace Quenvale::SaveData {

void CompressionProcessor::Describe(TypeInfo<CompressionProcessor>& type) {
    type.Extends<DataProcessorBase>();
    type.Field("compression", &CompressionProcessor::compression);
}

std::unique_ptr<Stream> CompressionProcessor::LoadData(Stream& below) const {
    const auto expand = [](std::string_view bytes) { return Devices::Get<Codecs>().Gunzip(bytes); };
    return std::make_unique<ConvertingStream>(below, ConvertingStream::Mode::Read, expand);
}

std::unique_ptr<Stream> CompressionProcessor::SaveData(Stream& below) const {
    // The level is copied into the lambda, so a later `SetCompression` does not affect a stream
    // already opened.
    const auto compress = [level = compression](std::string_view bytes) {
        return Devices::Get<Codecs>().Gzip(bytes, level);
    };
    return std::make_unique<ConvertingStream>(below, ConvertingStream::Mode::Write, compress);
}

}  // namespace Quenvale::SaveData
