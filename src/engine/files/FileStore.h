#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Device.h"
#include "engine/files/Stream.h"

/// The file, or a folder on the way to it, does not exist.
class FileNotFoundError : public std::runtime_error {
public:
    explicit FileNotFoundError(const std::string& path) : std::runtime_error("Could not find '" + path + "'") {}
};

/// Whole files, by path. Failures are raised.
class FileStore : public Device {
public:
    virtual bool Exists(const std::string& path) = 0;
    virtual Bytes Read(const std::string& path) = 0;

    /// Creates the file and its folders, or replaces it. Whatever happens on the way, a crash included, the file holds
    /// either all of the old bytes or all of the new ones.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;

    virtual void Delete(const std::string& path) = 0;

    /// The sorted paths of the files directly in `folder` whose names end in `suffix`; none if it does not exist.
    virtual std::vector<std::string> List(const std::string& folder, std::string_view suffix) = 0;
};
