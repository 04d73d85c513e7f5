/*
 * Forwards messages to the engine log at three levels, through one private check of the owner's
 * chosen output. Any choice but Console drops the message.
 */
#pragma once

#include <string_view>

#include "engine/base/Log.h"

/// A log that its owner can silence. Only `Console` writes anything.
class DebugLogging {
public:
    enum class DebugTypes { None, Console, OnScreen };

    constexpr explicit DebugLogging(DebugTypes debugType) : DebugType(debugType) {}

    // The leading colons are needed because inside this class the plain name Log means this
    // method, not the engine's namespace.
    void Log(std::string_view message) const { Write(::Log::Level::Info, message); }
    void LogWarning(std::string_view message) const { Write(::Log::Level::Warning, message); }
    void LogError(std::string_view message) const { Write(::Log::Level::Error, message); }

    // Public and read on every message, so a change takes effect at once.
    DebugTypes DebugType;

private:
    void Write(::Log::Level level, std::string_view message) const {
        if (DebugType == DebugTypes::Console) ::Log::Write(level, message);
    }
};
