/*
 * Defines the strings under which analytics events and their parameters are sent, so that the code
 * which logs an event shares one spelling with whatever reads it. Events and parameters sit in
 * separate namespaces. Except for the defaults, a parameter's prefix matches that of its event:
 * scAmount goes with scEvent, ftueID with ftueEvent.
 */
#pragma once

/// The game's events, as the analytics service knows them.
namespace AnalyticsEventNames {

inline constexpr const char* SoftCurrencyEvent = "scEvent";
inline constexpr const char* HardCurrencyEvent = "hcEvent";
inline constexpr const char* AdEvent = "adEvent";
inline constexpr const char* FtueEvent = "ftueEvent";
inline constexpr const char* GameLoadEvent = "gameLoadEvent";

}  // namespace AnalyticsEventNames

namespace AnalyticsParameterNames {

// Soft and hard currency have the same five parameters under different prefixes, so a field added
// to one group usually needs its twin in the other.
inline constexpr const char* ScAmount = "scAmount";
inline constexpr const char* ScMode = "scMode";
inline constexpr const char* ScSourceSpecific = "scSourceSpecific";
inline constexpr const char* ScSourceType = "scSourceType";
inline constexpr const char* ScType = "scType";

inline constexpr const char* HcAmount = "hcAmount";
inline constexpr const char* HcMode = "hcMode";
inline constexpr const char* HcSourceSpecific = "hcSourceSpecific";
inline constexpr const char* HcSourceType = "hcSourceType";
inline constexpr const char* HcType = "hcType";

inline constexpr const char* AdName = "adName";
inline constexpr const char* AdStatus = "adStatus";
inline constexpr const char* AdType = "adType";

inline constexpr const char* FtueID = "ftueID";
inline constexpr const char* FtueName = "ftueName";
inline constexpr const char* FtueStatus = "ftueStatus";

inline constexpr const char* GameLoadName = "gameLoadName";
inline constexpr const char* GameLoadStatus = "gameLoadStatus";
inline constexpr const char* GameLoadTime = "gameLoadTime";

// Default_ belongs to the C++ name only: the string sent for Default_BuildVersion is plain
// buildVersion.
inline constexpr const char* Default_BuildVersion = "buildVersion";
inline constexpr const char* Default_DeviceSpecifcID = "deviceSpecifcID";
inline constexpr const char* Default_IsDeveloper = "isDeveloper";

}  // namespace AnalyticsParameterNames
