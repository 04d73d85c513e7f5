/*
 * Keeps preferences as rows of one SQLite table, under a lock on their folder. Load reads through
 * a writable connection, or a read-only one if that fails for a reason other than damage. When
 * neither gives the rows, it salvages what it can, moves the file aside and has Store begin a new
 * one. The salvaged rows wait in memory until a commit holds them, and `unread` keeps Store off a
 * file that could not be moved. SQLite failures travel between these steps as DatabaseError.
 */
#include "platform/preferences/PreferenceFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "engine/base/Log.h"

namespace {

class DatabaseError : public std::runtime_error {
public:
    // Must be made before the next call on the connection, which could replace the message and the
    // code.
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}
    explicit DatabaseError(const std::string& damage) : std::runtime_error(damage), code(SQLITE_CORRUPT) {}

    /// Whether the file's content is at fault, rather than the disk or the permissions.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

private:
    int code;
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw DatabaseError(database);
}

// A prepared statement, finalized with its scope. That has to come before the connection closes,
// because sqlite3_close refuses while a statement is left.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int index, int value) { Check(sqlite3_bind_int(statement, index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(statement, index, value)); }
    void Bind(int index, const std::string& value) {
        // SQLITE_STATIC means that SQLite makes no copy, so the string must stay alive and
        // unchanged until the statement has run.
        Check(sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Moves to the next row. After the last it returns false and is ready to run again.
    bool Step() {
        if (sqlite3_step(statement) == SQLITE_ROW) return true;
        // Resetting also returns the error of a step that failed, so a failure throws here and is
        // not taken for the end of the rows.
        Check(sqlite3_reset(statement));
        return false;
    }

    std::string Text(int column) {
        // The text is fetched before its length, as fetching may convert the value. Using the
        // length keeps zero bytes inside the text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    std::optional<PreferenceValue> Value(int column) {
        using Limits = std::numeric_limits<int>;
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                // A stored 3000000000 does not fit an int and becomes 2147483647 instead of
                // wrapping round.
                return static_cast<int>(
                    std::clamp<sqlite3_int64>(sqlite3_column_int64(statement, column), Limits::min(), Limits::max()));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) throw DatabaseError(database);
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

/// Adds row after row, so that an error leaves those before it in `values`.
void ReadRows(sqlite3* database, PreferenceValues& values) {
    Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.Step()) {
        if (auto value = rows.Value(1)) {
            values.emplace(rows.Text(0), std::move(*value));
        } else {
            Log::Warning("The preference \"{}\" is neither a number nor a text, and is ignored", rows.Text(0));
        }
    }
}

// Gives all rows or throws. Salvage calls ReadRows directly, since it wants the rows that came
// before an error.
PreferenceValues ReadAll(sqlite3* database) {
    // A file that was cut short within its last page reads without complaint, and then loses or refuses every write.
    Statement check(database, "PRAGMA integrity_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw DatabaseError("it fails the integrity check");

    PreferenceValues values;
    ReadRows(database, values);
    return values;
}

// Applies the changes as one transaction. An error leaves it open, and Store then closes the
// connection to roll it back.
void WriteAll(sqlite3* database, const PreferenceChanges& changes) {
    Execute(database, "BEGIN IMMEDIATE");
    // Comes first, so that values set along with the deletion survive it.
    if (changes.deleteAll) Execute(database, "DELETE FROM prefs");
    Statement write(database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    Statement erase(database, "DELETE FROM prefs WHERE key = ?");
    for (const auto& [key, value] : changes.values) {
        // A key without a value is one to delete.
        Statement& statement = value ? write : erase;
        statement.Bind(1, key);
        if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
        statement.Step();
    }
    Execute(database, "COMMIT");
}

/// Closing a connection folds its log into the file, which must not happen to one that may be damaged.
void KeepLogOnClose(sqlite3* database, bool keep) {
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

std::string FileUri(const std::string& path, const char* options) {
    std::string uri = "file://";
    for (const char c : path) uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", +c) : std::string(1, c);
    return uri + '?' + options;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

PreferenceFile::FolderLock::FolderLock(const std::string& folder) {
    // A folder that cannot be made or opened holds nothing to protect; the failed commits will tell of it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Closed on exec, since a program started from the game would otherwise inherit the descriptor
    // and keep the lock after the game ends.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere is fatal. Any other failure, such as a file system without locks,
    // lets the game go on.
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(descriptor);
        throw std::runtime_error(fmt::format("Another copy of the game is already using the data folder {}", folder));
    }
}

PreferenceFile::FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

// An absolute path suits FileUri and outlasts a change of the working directory. The lock is
// declared before the database, so it is released only after the connection has closed.
PreferenceFile::PreferenceFile(const std::string& folder)
    : path((std::filesystem::absolute(folder) / "preferences.db").string()), lock(folder) {}

PreferenceValues PreferenceFile::Load() {
    // A file that cannot even be looked for may still be there.
    if (std::error_code error; !std::filesystem::exists(path, error) && !error) return {};
    try {
        return Read();
    } catch (const DatabaseError& error) {
        // Reads from the file in its old place, so it has to come before SetAside renames it.
        salvaged = Salvage();
        Log::Warning("Cannot read {} ({}); starting afresh with the {} entries that are left of it", path, error.what(),
                     salvaged.size());
        unread = !SetAside();
        // A copy, because a successful Store clears `salvaged`.
        PreferenceValues values = salvaged;
        // Even empty changes carry the salvaged rows into the new file. If this fails, they stay
        // for the next commit.
        if (!values.empty()) Store({});
        return values;
    }
}

bool PreferenceFile::Store(const PreferenceChanges& changes) {
    // Each commit first tries again to move the old file away, and saves nothing until that works.
    if (unread) unread = !SetAside();
    if (unread) return false;
    try {
        if (!database) Open();
        PreferenceChanges all = changes;
        // Inserting leaves keys that are already there, so a new value or a deletion wins over the
        // salvaged row. After a full deletion no salvaged row may return.
        if (!changes.deleteAll) all.values.insert(salvaged.begin(), salvaged.end());
        WriteAll(database.get(), all);
        salvaged.clear();
        // A commit has gone through, so closing may now fold the log into the file.
        KeepLogOnClose(database.get(), false);
        return true;
    } catch (const DatabaseError& error) {
        Log::Error("Cannot save to {} ({}); the changes will go with the next commit", path, error.what());
        database.reset();  // Closing rolls the transaction back.
        return false;
    }
}

void PreferenceFile::Connect(int flags, const char* options) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(FileUri(path, options).c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is owned from here on, so
    // it gets closed, and it still holds the message for the error.
    database.reset(opened);
    if (result != SQLITE_OK) throw DatabaseError(opened);
    KeepLogOnClose(opened, true);
}

void PreferenceFile::Open() {
    Connect(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "");
    // The value column has no type, so SQLite converts nothing: a float 2.0 comes back as a float
    // and the text "12" as a text.
    Execute(database.get(),
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

// A full or read-only folder has no room for the log and its index, so this makes neither. It takes no locks, but the
// folder's own keeps other writers away.
void PreferenceFile::OpenToRead() {
    database.reset();
    // An immutable file is read without its log, which would miss commits that are only there. So
    // that option serves only when no log exists.
    Connect(SQLITE_OPEN_READONLY, Exists(path + "-wal") ? "vfs=unix-none" : "immutable=1");
    // Set before the first read, this makes SQLite keep the log's index in memory instead of in a
    // file.
    Execute(database.get(), "PRAGMA locking_mode = EXCLUSIVE");
}

PreferenceValues PreferenceFile::Read() {
    try {
        Open();
        return ReadAll(database.get());
    } catch (const DatabaseError& error) {
        // Damage goes on to Load, as a read-only connection would meet the same content.
        if (error.IsDamage()) throw;
        Log::Warning("Cannot open {} for writing ({})", path, error.what());
    }
    OpenToRead();
    PreferenceValues values = ReadAll(database.get());
    // Store opens a connection only when there is none, and this one could not write.
    database.reset();
    return values;
}

PreferenceValues PreferenceFile::Salvage() {
    PreferenceValues values;
    try {
        // With this setting SQLite reads a file that is shorter than its header says.
        OpenToRead();
        Execute(database.get(), "PRAGMA writable_schema = ON");
        ReadRows(database.get(), values);
    } catch (const DatabaseError&) {
        // The damage begins here.
    }
    // No connection may hold the files when SetAside renames them.
    database.reset();
    return values;
}

bool PreferenceFile::SetAside() {
    std::string aside = path + ".unreadable";
    for (int count = 2; Exists(aside); ++count) aside = fmt::format("{}.unreadable{}", path, count);

    // The main file goes last because the free name is chosen by it alone. If a rename fails
    // halfway, the next try finds the same name, skips what has moved and goes on. The log keeps
    // its suffix, so it still belongs to the file set aside.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::error_code error;
        if (std::filesystem::exists(path + suffix, error))
            std::filesystem::rename(path + suffix, aside + suffix, error);
        if (error) {
            Log::Error("Cannot set {} aside ({}), so nothing is saved", path, error.message());
            return false;
        }
    }
    Log::Warning("The unreadable preference file is kept as {}", aside);
    return true;
}
