/*
 * Puts the static state of the game's classes back to what a newly started process has, so that
 * tests sharing a process do not affect each other. Restore is the entry point: it resets the
 * foundations itself and then calls one helper each for services, the run and the screens. Static
 * state added to the game has to be reset here as well, or it carries over into later tests.
 */
#include "support/FreshProcess.h"

#include "core/Quenvale/Async/AsyncWebRequest.h"
#include "core/Quenvale/Async/RoutineRunner.h"
#include "core/Quenvale/Environment/EnvironmentSettings.h"
#include "core/Quenvale/Events/EventManager.h"
#include "core/pools/ObjectPool.h"
#include "engine/base/Log.h"
#include "engine/text/Text.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/collection/CharacterSelect.h"
#include "fishtank/shop/FishTankUI.h"
#include "run/entities/EntityManager.h"
#include "run/flow/GameController.h"
#include "run/input/InputHandler.h"
#include "run/input/JoyStick.h"
#include "run/player/Player.h"
#include "run/spawners/Spawner.h"
#include "services/AdController.h"
#include "services/ad_integration/AdIntegration.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsDebugMenu.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/consent/TrackingConsent.h"
#include "services/time/TimeValidator.h"
#include "state/Inventory.h"
#include "state/SaveHandler.h"
#include "state/savedata/DataIOUtility.h"
#include "ui/sound/AudioUtil.h"
#include "ui/sound/MuteButtons.h"
#include "ui/widgets/iPhoneXCompliance.h"

namespace FreshProcess {
namespace {

void RestoreServices() {
    using namespace Quenvale;
    AdController::ResetStaticFields();
    // Assigning a fresh value resets the instance in place, so references to it stay valid.
    Ads::AdIntegration::Instance() = {};
    TimeValidator::Instance() = {};
    Analytics::AnalyticsManager::ResetStaticFields();
    Analytics::AnalyticsDebugMenu::showMenu = false;
    // The list holds pointers because a list of strings would hold copies, and clearing those
    // would leave the real fields as they were.
    for (std::string* id : {&Analytics::AnalyticsDebugMenu::AdvertisingID,
                            &Analytics::AnalyticsDebugMenu::AdjustAppToken, &Analytics::AnalyticsDebugMenu::AdjustAdID,
                            &Analytics::AnalyticsDebugMenu::MaxSdkKey, &Analytics::AnalyticsDebugMenu::MaxUserID,
                            &Analytics::AnalyticsDebugMenu::FirebaseID, &Analytics::AnalyticsDebugMenu::DdnaUserID}) {
        id->clear();
    }
    Analytics::AnalyticsDebugMenu::AdjustSandbox = Analytics::AnalyticsDebugMenu::DdnaLive = false;
    // Each instantiation of the template has statics of its own, so each type needs its own call.
    // AnalyticsManager is reset twice, once for its own fields and once for those of its singleton
    // base.
    Singleton::MonoSingleton<Ads::AdManager>::ResetStaticFields();
    Singleton::MonoSingleton<Analytics::AnalyticsManager>::ResetStaticFields();
    Singleton::MonoSingleton<Privacy::TrackingConsent>::ResetStaticFields();
}

void RestoreRun() {
    GameController::ResetStaticFields();
    InputHandler::ResetStaticFields();
    EntityManager::ResetStaticFields();
    Spawner::ResetStaticFields();
    // Emptied so that handlers attached by an earlier test, whose objects may be gone, are not
    // called in the next.
    JoyStick::OnAxisChange = {};
    Player::OnHealthChanged = {};
    Player::OnLevelUp = {};
    Player::onEXPAdded = {};
    ObjectPool::ResetStaticFields();
}

void RestoreScreens() {
    iPhoneXCompliance::ResetStaticFields();
    AudioUtil::isSFXMuted = AudioUtil::isMusicMuted = false;
    MuteButtons::OnMusicStatusChange = {};
    MuteButtons::OnSFXStatusChange = {};
    CharacterSelect::unlockedCharacters.clear();
    CharacterArtLoader::ResetStaticFields();
    // Zero would be a real skin, so -1 stands for none.
    FishTankUI::skinBeingPreviewed = -1;
}

}  // namespace

void Restore() {
    // Tests that follow take their starting count from here.
    Log::ResetEscapedCount();
    // A language chosen in one test would otherwise pick the letter forms of every later test's text.
    Text::SetLanguage("");
    // As the launch begins.
    Quenvale::Events::EventManager::Init();
    Inventory::ResetStaticFields();
    SaveHandler::ResetStaticFields();
    // Null takes out a serialiser that a test may have put in, as it does for the JSON processor
    // below.
    Quenvale::SaveData::DataIOUtility::SetProfileSerialiser(nullptr);
    Quenvale::Async::AsyncWebRequest::SetJsonProcessor(nullptr);
    Quenvale::Async::RoutineRunner::ResetStaticFields();
    Quenvale::Environment::EnvironmentSettings::ResetStaticFields();
    RestoreServices();
    RestoreRun();
    RestoreScreens();
}

}  // namespace FreshProcess
