/*
 * Gives its owner a folder in the system's temporary place for as long as the object lives.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Error.h"

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "tilvane-XXXXXX") {
    // mkdtemp replaces the six X at the end in place, so path holds the real name afterwards.
    if (!mkdtemp(path.data())) throw Error("Cannot make the folder {}", path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error_code a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

std::string TemporaryFolder::Read(const std::string& file) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path + "/" + file, std::ios::binary).rdbuf();
    return bytes.str();
}

void TemporaryFolder::Write(const std::string& file, const std::string& bytes) const {
    std::ofstream(path + "/" + file, std::ios::binary) << bytes;
}

void TemporaryFolder::Clear() const {
    for (const auto& entry : std::filesystem::directory_iterator(path)) std::filesystem::remove_all(entry);
}
