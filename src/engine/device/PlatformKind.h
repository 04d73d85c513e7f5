#pragma once

/// The kinds of system that the engine can run on. Content stores sets of these by position, so add new ones last.
enum class PlatformKind { Android, IOS, Linux, MacOS, Windows };

#if defined(__ANDROID__)
inline constexpr PlatformKind kRunningPlatform = PlatformKind::Android;
#else
inline constexpr PlatformKind kRunningPlatform = PlatformKind::Linux;
#endif
