#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Bytes of any value.
using Bytes = std::string;

/// A source or a sink of bytes. Failures are raised. Meant for small files: a read takes everything that is left.
class Stream {
public:
    virtual ~Stream() = default;

    virtual Bytes ReadAll() = 0;
    virtual void Write(std::string_view bytes) = 0;
    /// Passes on whatever is held back. Closing again does nothing.
    virtual void Close() {}
};

/// A stream over bytes in memory, which stay available after it is closed.
class MemoryStream : public Stream {
public:
    explicit MemoryStream(Bytes contents = {}) : contents(std::move(contents)) {}

    Bytes ReadAll() override;
    void Write(std::string_view bytes) override { contents += bytes; }

    const Bytes& Contents() const { return contents; }

private:
    Bytes contents;
    size_t readPosition = 0;
};

/// Converts the bytes that pass between its user and the stream below, which must outlive it. What is written is held
/// back until it closes; closing it closes the stream below.
class ConvertingStream : public Stream {
public:
    enum class Mode { Read, Write };
    using Conversion = std::function<Bytes(std::string_view)>;

    ConvertingStream(Stream& below, Mode mode, Conversion convert)
        : below(below), mode(mode), convert(std::move(convert)) {}

    Bytes ReadAll() override;
    void Write(std::string_view bytes) override;
    void Close() override;

private:
    void Require(Mode wanted) const;

    Stream& below;
    Mode mode;
    Conversion convert;
    Bytes written;
    bool drained = false;
    bool closed = false;
};
