/*
 * Puts a local implementation behind each service interface that InstallLocalServices names. The
 * small ones are defined here and the larger ones in files of their own. Answers to callbacks here
 * go through Tasks::Post, so a caller gets them after its request has returned. The services that
 * derive ids share the data folder, and so the same installation file.
 */
#include "platform/services/LocalServices.h"

#include "engine/async/Tasks.h"
#include "engine/services/AdvertisingIdentity.h"
#include "engine/services/GameServices.h"
#include "engine/services/UsageEvents.h"
#include "platform/services/LocalAdMediation.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalCrashReporter.h"
#include "platform/services/LocalId.h"
#include "platform/services/LocalRemoteConfiguration.h"

namespace {

/// Usage events share the analytics service's file.
class LocalUsageEvents : public UsageEvents {
public:
    explicit LocalUsageEvents(const std::string& dataFolder) : file(dataFolder) {}

    // Append opens the file by its path at each call, so this EventFile and the one in
    // LocalAnalytics can take turns on one file. The empty parameters give a line that ends in
    // "params":{}}.
    void Send(std::string_view name) override { file.Append(name, {}); }

private:
    EventFile file;
};

class LocalAdvertisingIdentity : public AdvertisingIdentity {
public:
    explicit LocalAdvertisingIdentity(std::string dataFolder) : dataFolder(std::move(dataFolder)) {}

    bool Request(std::function<void(const Answer&)> onAnswer) override {
        // The id is worked out now and the callback copied into the task, which therefore does not
        // need this object to be alive.
        Tasks::Post([onAnswer, id = LocalId(dataFolder, "advertising")] { onAnswer({id, false}); });
        return true;
    }

private:
    std::string dataFolder;
};

/// Nobody is signed in, so there are no achievements or scores.
class LocalGameServices : public GameServices {
public:
    bool IsSignedIn() const override { return false; }

    void LoadAchievements(std::function<void(const std::vector<AchievementProgress>&)> answer) override {
        // A caller that waits for the answer gets an empty list and can go on; without a callback
        // nothing is posted.
        if (answer) Tasks::Post([answer] { answer({}); });
    }

    void LoadScores(const std::string&, std::function<void(const std::vector<Score>&)> answer) override {
        if (answer) Tasks::Post([answer] { answer({}); });
    }
};

}  // namespace

void InstallLocalServices(const std::string& dataFolder) {
    Devices::Install<AdMediation>(std::make_unique<LocalAdMediation>());
    Devices::Install<AdvertisingIdentity>(std::make_unique<LocalAdvertisingIdentity>(dataFolder));
    Devices::Install<AnalyticsService>(std::make_unique<LocalAnalytics>(dataFolder));
    Devices::Install<Attribution>(std::make_unique<LocalAttribution>(dataFolder));
    Devices::Install<CrashReporter>(std::make_unique<LocalCrashReporter>(dataFolder));
    Devices::Install<GameServices>(std::make_unique<LocalGameServices>());
    Devices::Install<RemoteConfiguration>(std::make_unique<LocalRemoteConfiguration>(dataFolder));
    Devices::Install<UsageEvents>(std::make_unique<LocalUsageEvents>(dataFolder));
}
