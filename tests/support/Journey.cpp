/*
 * Drives a `playtest` child process over two pipes, one command per line in and one JSON answer
 * per line out, and reads or writes its save directly through SQLite. `Start` spawns the child,
 * `Send` pairs a command with its answer, and `Reap` closes the pipes and clears `process`, which
 * is what `IsRunning` looks at. The playing methods are built on `Send`, and those that wait poll
 * the state through `StepUntil`. `secondsPassed` adds up stepped and skipped time across launches,
 * so that a relaunch can carry on from there.
 */
#include "support/Journey.h"

#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/time/DateTime.h"
#include "platform/Desktop.h"
#include "support/FinishedTutorial.h"

namespace {

/// Runs one statement on the preference file, with the key and the value bound, and answers its first cell.
Journey::Json Query(const std::string& folder, const char* sql, const std::string& key, const Journey::Json& value) {
    sqlite3* opened = nullptr;
    sqlite3_open((folder + "/preferences.db").c_str(), &opened);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    // The table is made here so that a test can store values before the game has ever run. The
    // value column has no type, so integers, reals and texts stay as they were bound.
    sqlite3_exec(opened, "PRAGMA synchronous = OFF; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
                 nullptr, nullptr, nullptr);

    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(opened, sql, -1, &prepared, nullptr);
    // Declared after the database, so it is finalized first: SQLite will not close a connection
    // that still has statements.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    // A statement with fewer parameters refuses the surplus bindings, and that result is ignored,
    // so callers pass an empty key or null there. SQLITE_STATIC makes no copy; the caller's
    // strings outlive the statement.
    sqlite3_bind_text(prepared, 1, key.c_str(), -1, SQLITE_STATIC);
    if (value.is_number_integer()) sqlite3_bind_int64(prepared, 2, value.get<std::int64_t>());
    if (value.is_number_float()) sqlite3_bind_double(prepared, 2, value.get<double>());
    if (value.is_string())
        sqlite3_bind_text(prepared, 2, value.get_ref<const std::string&>().c_str(), -1, SQLITE_STATIC);

    const int result = sqlite3_step(prepared);
    // No row: the statement only wrote, or nothing is stored under the key.
    if (result == SQLITE_DONE) return nullptr;
    if (result != SQLITE_ROW) throw Error("The preference file failed: {}", sqlite3_errmsg(opened));
    switch (sqlite3_column_type(prepared, 0)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(prepared, 0);
        case SQLITE_FLOAT: return sqlite3_column_double(prepared, 0);
        // The text belongs to the statement, and is copied into the answer before the statement is
        // finalized.
        case SQLITE_TEXT: return reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        default: return nullptr;
    }
}

// The test's time starts at noon on 31 January 2026, so 90 seconds passed give
// "2026-01-31T12:01:30".
std::string ClockText(double secondsPassed) {
    const CalendarTime time =
        (*DateTime::FromCalendar({2026, 1, 31, 12}) + TimeSpan::FromSeconds(secondsPassed)).ToCalendar();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

bool Holds(const Journey::Json& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

Journey::~Journey() {
    try {
        // After a failure the game may no longer answer sensibly, so it is killed rather than
        // asked to quit. An exception must not leave a destructor, so it becomes a test failure
        // instead.
        if (IsRunning()) HasFailure() ? Kill() : Quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // Asked only now, so that a failure found by `Quit` brings out the log too.
    if (!HasFailure()) return;
    const std::string log = Log();
    std::printf("The end of the game's log:\n%s\n",
                log.substr(log.size() - std::min<std::size_t>(log.size(), 6000)).c_str());
}

void Journey::Store(const std::string& key, const Json& value) {
    Query(dataFolder.Path(), "INSERT OR REPLACE INTO prefs VALUES(?, ?)", key, value);
}

std::string Journey::CurrencyKey(const std::string& currency) {
    return "Inventory_Inventory+Collection`1[Inventory+CurrencyTypes]_" + currency;
}

Journey::Json Journey::Stored(const std::string& key) const {
    return Query(dataFolder.Path(), "SELECT value FROM prefs WHERE key = ?", key, nullptr);
}

Journey::Json Journey::StoredAll() const {
    const char* sql = "SELECT json_group_object(key, value) FROM prefs";
    return Json::parse(Query(dataFolder.Path(), sql, "", nullptr).get<std::string>());
}

void Journey::StoreAll(const Json& save) {
    // Two calls, because preparing a text compiles only its first statement.
    Query(dataFolder.Path(), "DELETE FROM prefs", "", nullptr);
    Query(dataFolder.Path(), "INSERT INTO prefs SELECT key, value FROM json_each(?)", save.dump(), nullptr);
}

void Journey::StoreFinishedTutorial() {
    for (const std::string& key : FinishedTutorialKeys()) Store(key, 1);
}

void Journey::Launch(std::vector<std::string> options) {
    Start(std::move(options));
    StepSeconds(1);
}

void Journey::Start(std::vector<std::string> options) {
    if (IsRunning()) throw Error("The game is running already");
    // The clock text has whole seconds only. Rounding up keeps the clock from going back: after
    // 61.2 seconds the next launch starts at 12:01:02.
    if (std::ranges::count(options, "--clock") == 0)
        options.insert(options.end(), {"--clock", ClockText(std::ceil(secondsPassed))});
    options.insert(options.begin(), {Desktop::ProgramFolder() + "/playtest", "--data-dir", dataFolder.Path()});
    // These point into the strings of `options`, which must not change until the game is spawned.
    // The list ends with a null, as argv must.
    std::vector<char*> arguments;
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    // A game that has died shows as a missing answer, not as a signal to the test.
    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    // Close-on-exec keeps the raw pipe ends out of the game, which gets only the copies made by
    // dup2. Otherwise it would hold the write end of its own input and never see that input end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw Error("Cannot make pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (logFolder.Path() + "/log").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int failure = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The game's ends are closed on this side. Were the write end of its output still open here,
    // `Send` would wait forever for a game that had died.
    close(input[0]);
    close(output[1]);
    commands = fdopen(input[1], "w");
    answers = fdopen(output[0], "r");
    if (failure != 0) throw Error("Cannot start {}", options[0]);
    transcript.clear();
}

void Journey::Quit() {
    // Asked before quitting, since no answer comes afterwards.
    EXPECT_EQ(State()["errors"], 0) << "errors escaped to the frame loop";
    Send("quit");
    // `Send` has reaped the process by now, so the log is complete.
    std::istringstream log(Log());
    for (std::string line; std::getline(log, line);) {
        if (!line.starts_with("error: ")) continue;
        const auto expected = [&](const std::string& text) { return line.find(text) != line.npos; };
        EXPECT_TRUE(std::ranges::any_of(expectedErrors, expected)) << "the game logged " << line;
    }
}

void Journey::Kill(int signal) {
    // With `process` at 0, kill would signal the test's whole process group.
    if (!IsRunning()) return;
    kill(process, signal);
    Reap();
}

int Journey::Reap() {
    // Closing the commands first gives the game an end of input before the wait.
    std::fclose(commands);
    int status = 0;
    waitpid(std::exchange(process, 0), &status, 0);
    std::fclose(answers);
    return status;
}

void Journey::Post(const std::string& command) {
    if (!IsRunning()) throw Error("The game is not running, for '{}'", command);
    std::fprintf(commands, "%s\n", command.c_str());
    // A stream on a pipe is buffered: unflushed, the command would stay here while both sides
    // waited.
    std::fflush(commands);
    transcript.push_back(command);
}

// Answers are matched to commands by order alone, so no answer to an earlier `Post` may be
// pending.
Journey::Json Journey::Send(const std::string& command) {
    Post(command);
    char* line = nullptr;
    std::size_t size = 0;
    const bool answered = getline(&line, &size, answers) > 0;
    const std::unique_ptr<char, void (*)(void*)> owner(line, std::free);
    // No line means that the game closed its output. The status is the raw one of waitpid: exit
    // code 1 shows as 256, death by SIGKILL as 9.
    if (!answered) throw Error("The game ended with status {} during '{}'", Reap(), command);

    Json answer = Json::parse(line);
    if (answer["ok"] != true) throw Error("'{}' failed: {}", command, answer["error"].dump());
    // The game can quit on other commands than "quit", so callers that go on afterwards check
    // `IsRunning`.
    if (answer.contains("quit") && Reap() != 0) throw Error("The game did not exit cleanly");
    return answer;
}

Journey::Json Journey::Step(int frames) {
    secondsPassed += frames / 60.0;
    return Send(fmt::format("step {}", frames));
}

void Journey::MoveClock(double seconds) {
    secondsPassed += seconds;
    Send(fmt::format("clock {}", seconds));
}

Journey::Json Journey::StepUntil(const std::string& what, const std::function<bool(const Json&)>& done,
                                 float mostSeconds) {
    constexpr int kStride = 6;
    // The state is tested before the first step and once more at the limit: 10 seconds make 600
    // frames, so at most 101 looks.
    for (int frames = 0;; frames += kStride) {
        Json state = State();
        if (done(state)) return state;
        if (frames >= mostSeconds * 60) throw Error("Waited in vain for {}, in {}", what, state.dump());
        Step(kStride);
    }
}

void Journey::AwaitScreen(const std::string& id) {
    StepUntil("the screen " + id, [&](const Json& state) { return Holds(state.at("screens"), id); });
}

bool Journey::IsOn(const std::string& screenId) {
    return Holds(State().at("screens"), screenId);
}

void Journey::Touch(const std::string& action, Vec2 point) {
    Send(fmt::format("touch {} {} {}", action, point.x, point.y));
}

void Journey::TapAt(Vec2 point) {
    Touch("down", point);
    Step(2);
    Touch("up", point);
    Step();
}

void Journey::Tap(const std::string& callOrPath, float settleSeconds) {
    // A control that is still sliding in would slip from under the finger.
    Json button;
    StepUntil("the control " + callOrPath, [&](const Json& state) {
        // The control must be found in two looks running, 6 frames apart, with its centre moved by
        // less than 12 pixels. The first look therefore never succeeds.
        const Json earlier = std::exchange(button, FindButton(state, callOrPath));
        return !button.is_null() && !earlier.is_null() &&
               (Centre(button["rect"]) - Centre(earlier["rect"])).Length() < 12;
    });
    TapAt(Centre(button["rect"]));
    // The tap itself may have made the game quit.
    if (IsRunning()) StepSeconds(settleSeconds);
}

void Journey::Swipe(Vec2 from, Vec2 to, int frames) {
    Touch("down", from);
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        Touch("move", Mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    // Each move is sent after a frame, so the last one needs a frame of its own before the finger
    // lifts.
    Step();
    Touch("up", to);
    Step();
}

void Journey::PressKey(const std::string& name) {
    Send("key down " + name);
    Step();
    Send("key up " + name);
    Step();
}

Journey::Json Journey::FindButton(const Json& state, const std::string& callOrPath) {
    for (const Json& button : state.at("buttons")) {
        const auto& path = button.at("path").get_ref<const std::string&>();
        // A call must match in full, a path only in part: "StartGame" does not match the call
        // "MainMenu.StartGame".
        if (Holds(button.at("calls"), callOrPath) || path.find(callOrPath) != path.npos) return button;
    }
    return nullptr;
}

Vec2 Journey::Centre(const Json& rect) {
    // A rectangle is left, top, width and height: [100, 200, 60, 40] has its centre at 130, 220.
    return Vec2(rect.at(0), rect.at(1)) + Vec2(rect.at(2), rect.at(3)) / 2;
}
