/*
 * Implements reading from memory and the stream that converts on the way through.
 */
#include "engine/files/Stream.h"

#include <stdexcept>
#include <utility>

Bytes MemoryStream::ReadAll() {
    // Moves the position to the end, so another read gives only what was written since.
    return contents.substr(std::exchange(readPosition, contents.size()));
}

Bytes ConvertingStream::ReadAll() {
    Require(Mode::Read);
    // The source is read and converted once; later reads give no bytes rather than converting an
    // empty input.
    return std::exchange(drained, true) ? Bytes() : convert(below.ReadAll());
}

void ConvertingStream::Write(std::string_view bytes) {
    Require(Mode::Write);
    written += bytes;
}

void ConvertingStream::Close() {
    // Marked as closed first, so a conversion that raises is not run again by a second call.
    if (std::exchange(closed, true)) return;
    if (mode == Mode::Write) below.Write(convert(written));
    below.Close();
}

void ConvertingStream::Require(Mode wanted) const {
    if (closed) throw std::logic_error("The stream is closed");
    if (mode != wanted) throw std::logic_error("The stream runs in the other direction");
}
