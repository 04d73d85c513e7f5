#pragma once

/// The game's own version.
namespace CurrentBundleVersion {

inline constexpr const char* Version = "2.2";
inline constexpr const char* BuildDate = "2022-06-07";

}  // namespace CurrentBundleVersion
