#pragma once

#include <memory>
#include <string>

#include "engine/preferences/PreferenceDevice.h"

struct sqlite3;

/// Keeps the preference store in the SQLite file "preferences.db" of a data folder.
///
/// A damaged file is set aside under another name and a fresh one is started with what could be read of it. In a
/// folder that cannot be written the game still runs, and every commit tries again.
class PreferenceFile : public PreferenceDevice {
public:
    /// Makes the folder if need be. Throws when another copy of the game is using it.
    explicit PreferenceFile(const std::string& folder);

    PreferenceValues Load() override;
    bool Store(const PreferenceChanges& changes) override;

private:
    /// An exclusive hold on a folder, which ends with the process however that ends.
    class FolderLock {
    public:
        explicit FolderLock(const std::string& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor;
    };

    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Connect(int flags, const char* options);
    void Open();
    void OpenToRead();
    PreferenceValues Read();
    PreferenceValues Salvage();
    bool SetAside();

    std::string path;
    FolderLock lock;
    std::unique_ptr<sqlite3, Closer> database;
    /// The file holds a save that this session never saw, which must not be written over.
    bool unread = false;
    /// What could be read of a damaged file, until the fresh one holds it.
    PreferenceValues salvaged;
};
