#pragma once

/// The kinds of system that the engine can run on. Content stores sets of these by position, so add new ones last.
enum class RuntimePlatform { Android, IOS, Linux, MacOS, Windows };

#if defined(__ANDROID__)
inline constexpr RuntimePlatform kRunningPlatform = RuntimePlatform::Android;
#else
inline constexpr RuntimePlatform kRunningPlatform = RuntimePlatform::Linux;
#endif
