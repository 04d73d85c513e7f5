/*
 * Registers the types behind the game's services: ads, analytics, consent, web requests, platform
 * and environment filters, and saved data. Settings assets are listed here next to controllers and
 * managers.
 */
#include "app/Game.h"
#include "core/Quenvale/Async/AsyncWebRequest.h"
#include "core/Quenvale/Environment/DestroyForEnvironment.h"
#include "core/Quenvale/Management/DestroyForPlatforms.h"
#include "core/Quenvale/Utility/VersionNumber.h"
#include "core/version/VersionNumber.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/services/AnalyticsService.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/ServiceKeys.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsOverrides.h"
#include "services/analytics/AnalyticsDebugMenu.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/consent/TrackingConsent.h"
#include "state/savedata/CompressionProcessor.h"
#include "state/savedata/DataManager.h"
#include "state/savedata/EncryptionProcessor.h"
#include "state/savedata/MultiDataManager.h"

void AddServiceTypes() {
    using namespace Quenvale;
    // The using-directive opens Quenvale but not the namespaces inside it. VersionNumber therefore
    // does not reach into Quenvale::Utility, whose own type is written out below as
    // Utility::VersionNumber_Display.
    Types::Add<AdController, AnalyticsController, ServiceKeys, VersionNumber, AnalyticsConfiguration>();
    Types::Add<Ads::AdManager, Ads::AdsOverrides, Privacy::TrackingConsent>();
    Types::Add<Analytics::AnalyticsManager, Analytics::AnalyticsOverrides, Analytics::AnalyticsDebugMenu>();
    // WebRequestSettings is the asset type that AsyncWebRequest loads to get the key for a file
    // update.
    Types::Add<Async::WebRequestSettings, Environment::DestroyForEnvironment, Management::DestroyForPlatforms,
               Utility::VersionNumber_Display>();
    Types::Add<SaveData::DataManager, SaveData::MultiDataManager, SaveData::DataProfile, SaveData::DataProcessingBlock,
               SaveData::DataProcessorBase, SaveData::CompressionProcessor, SaveData::EncryptionProcessor>();
}
