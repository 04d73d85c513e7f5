/*
 * Passes whole files in and out as bytes.
 */
#pragma once

#include "engine/files/FileStore.h"

/// Files on the machine's own disk.
class DiskFileStore : public FileStore {
public:
    bool Exists(const std::string& path) override;
    Bytes Read(const std::string& path) override;
    // Replaces the whole file, and makes its folder when that is missing.
    void Write(const std::string& path, std::string_view bytes) override;
    void Delete(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder, std::string_view suffix) override;
};
