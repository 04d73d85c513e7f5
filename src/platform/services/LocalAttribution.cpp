/*
 * Opens a session after a short delay, reports success or failure by whether the device is online,
 * and on success attributes the installation once.
 */
#include "platform/services/LocalAttribution.h"

#include <fstream>
#include <future>

#include "engine/async/Tasks.h"
#include "engine/device/Application.h"
#include "platform/services/LocalId.h"

namespace {

constexpr float kSessionSeconds = 0.2f;

}  // namespace

void LocalAttribution::Start(Configuration given) {
    configuration = std::move(given);
    Tasks::Detach(OpenSession());
}

Task<> LocalAttribution::OpenSession() {
    const Task<> delay = Tasks::Delay(kSessionSeconds);
    co_await delay;

    // Set before either handler runs, so AdId already answers there, even offline.
    adId = LocalId(dataFolder, "attribution");
    const bool online = Application::IsOnline();
    const auto& handler = online ? configuration.onSessionSuccess : configuration.onSessionFailure;
    // The handler gets a thread of its own, and the frame waits for it so that a replay stays exact.
    if (handler) std::async(std::launch::async, handler, Session{adId}).wait();
    if (online) AttributeOnce();
}

void LocalAttribution::AttributeOnce() {
    const std::string marker = dataFolder + "/attribution";
    // The marker file outlasts the launch, so later sessions stop here. It is written before the
    // callback, and even when there is none.
    if (std::ifstream(marker)) return;
    std::ofstream(marker) << "organic\n";
    if (configuration.onAttributionChanged) configuration.onAttributionChanged({std::nullopt, "", "organic"});
}
