#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "support/TemporaryFolder.h"

/// Plays the real game from outside, through `playtest`, as a player and a device would. Whatever cannot be done raises
/// an error, which fails the test and shows the end of the game's log. Points are pixels from the top left.
class Journey : public testing::Test {
public:
    using Json = nlohmann::json;

    ~Journey() override;

    // The saved game. Write to it only while the game is not running.

    /// Takes a whole number, a real number or a text.
    void Store(const std::string& key, const Json& value);

    /// What is committed under the key, or null.
    Json Stored(const std::string& key) const;

    /// Everything that is committed, as an object.
    Json StoredAll() const;

    /// Replaces the whole save by the members of the object.
    void StoreAll(const Json& save);

    void StoreFinishedTutorial();

    /// The preference key of a currency, such as "Coins".
    static std::string CurrencyKey(const std::string& currency);

    // The process

    /// Starts the game on this test's data folder and runs its first second. Unless the options say otherwise, the wall
    /// clock goes on from where the last launch left it.
    void Launch(std::vector<std::string> options = {});

    /// `Launch` without the first second: returns while the game is still starting up.
    void Start(std::vector<std::string> options = {});

    /// Checks that no error escaped, quits cleanly, and checks that the game logged no error but those expected.
    void Quit();
    void Kill(int signal = SIGKILL);
    bool IsRunning() const { return process != 0; }

    /// One command, and its answer.
    Json Send(const std::string& command);

    /// A command whose answer is never read, so that `Kill` can come in the middle of it.
    void Post(const std::string& command);

    /// The commands since the last launch.
    const std::vector<std::string>& Transcript() const { return transcript; }
    Json State() { return Send("state"); }
    std::string Log() const { return logFolder.Read("log"); }

    // Playing

    Json Step(int frames = 1);
    void StepSeconds(float seconds) { Step(RoundToEven(seconds * 60)); }
    void MoveClock(double seconds);

    /// Steps a few frames at a time until the state satisfies `done`, and answers that state.
    Json StepUntil(const std::string& what, const std::function<bool(const Json&)>& done, float mostSeconds = 10);

    /// Waits for a screen to be on.
    void AwaitScreen(const std::string& id);
    bool IsOn(const std::string& screenId);
    int Amount(const std::string& currency) { return State()["currencies"][currency]; }

    void Touch(const std::string& action, Vec2 point);

    /// Presses and lifts. The frame that sees the release has run when this returns, and no other after it.
    void TapAt(Vec2 point);

    /// Waits for a control that makes the call (such as "MainMenu.StartGame") or whose path holds the text, taps it,
    /// and then lets the screens settle.
    void Tap(const std::string& callOrPath, float settleSeconds = 0.7f);
    void Swipe(Vec2 from, Vec2 to, int frames = 10);
    void PressKey(const std::string& name);

    /// The first of the state's `buttons` that `Tap` would take, or null.
    static Json FindButton(const Json& state, const std::string& callOrPath);
    static Vec2 Centre(const Json& rect);

    TemporaryFolder dataFolder;
    /// Texts of the errors that the game may log in this test. Every start-up asks the ad manager a second time to set
    /// up its services, which it refuses with an error.
    std::vector<std::string> expectedErrors{"AdManager is unable to setup Ad Service, service is already active"};

private:
    /// Waits for the process to end, and answers its status.
    int Reap();

    TemporaryFolder logFolder;
    int process = 0;
    std::FILE* commands = nullptr;
    std::FILE* answers = nullptr;
    std::vector<std::string> transcript;
    double secondsPassed = 0;
};
