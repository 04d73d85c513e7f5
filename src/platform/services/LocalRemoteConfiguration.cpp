/*
 * Keeps switches in three layers: the defaults, the last fetch, and the active set that is also
 * stored on disk. Fetch reads the remote file into fetched, which GetBool does not see until
 * Activate copies it to the active set and writes it out.
 */
#include "platform/services/LocalRemoteConfiguration.h"

#include <nlohmann/json.hpp>

#include "engine/async/Tasks.h"
#include "engine/culture/Culture.h"
#include "engine/device/Application.h"
#include "engine/files/FileStore.h"
#include "engine/time/WallClock.h"
#include "platform/services/LocalId.h"

namespace {

constexpr float kFetchSeconds = 0.1f;

/// No switches when there is no such file; nothing when it cannot be read as an object.
std::optional<std::map<std::string, bool>> ReadSwitches(const std::string& path) try {
    FileStore& files = Devices::Get<FileStore>();
    const auto json = files.Exists(path) ? nlohmann::json::parse(files.Read(path)) : nlohmann::json::object();
    if (!json.is_object()) return std::nullopt;

    std::map<std::string, bool> switches;
    for (const auto& [name, value] : json.items()) {
        // Entries of other types are skipped, so one odd value does not spoil the rest.
        if (value.is_boolean()) switches[name] = value;
    }
    return switches;
} catch (const std::exception&) {
    return std::nullopt;
}

}  // namespace

Task<std::string> LocalRemoteConfiguration::RequestInstanceId() {
    co_await Tasks::NextFrame();
    co_return LocalId(dataFolder, "instance");
}

Task<> LocalRemoteConfiguration::SetDefaults(Switches values) {
    defaults = std::move(values);
    co_await Tasks::NextFrame();
}

Task<> LocalRemoteConfiguration::Fetch(int) {
    lastFetch.status = FetchStatus::Pending;
    const Task<> delay = Tasks::Delay(kFetchSeconds);
    co_await delay;

    // A failed fetch also drops an earlier result that was not yet activated, so Activate then
    // leaves the active set alone.
    fetched = Application::IsOnline() ? ReadSwitches(dataFolder + "/remote-config.json") : std::nullopt;
    if (!fetched) {
        lastFetch = {FetchStatus::Failure, FailureReason::Error};
        throw std::runtime_error("The remote configuration could not be fetched");
    }
    lastFetch = {FetchStatus::Success, FailureReason::None, Culture::GeneralText(WallClock::Now())};
}

Task<> LocalRemoteConfiguration::Activate() {
    co_await Tasks::NextFrame();
    // A fetch that brought the same switches costs no write.
    if (!fetched || *fetched == Active()) co_return;
    active = fetched;
    Devices::Get<FileStore>().Write(ActivePath(), nlohmann::json(*active).dump());
}

bool LocalRemoteConfiguration::GetBool(const std::string& name) {
    // An active false wins over a default of true; a name in neither set is false.
    if (Active().contains(name)) return Active().at(name);
    return defaults.contains(name) && defaults.at(name);
}

const LocalRemoteConfiguration::Switches& LocalRemoteConfiguration::Active() {
    // A stored file that is missing or unreadable counts as no switches, and is not tried again.
    if (!active) active = ReadSwitches(ActivePath()).value_or(Switches());
    return *active;
}
