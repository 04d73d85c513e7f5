#pragma once

#include <string>

/// An empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }

    /// A file of the folder, whole; empty when there is none.
    std::string Read(const std::string& file) const;
    void Write(const std::string& file, const std::string& bytes) const;

    /// Removes all that it holds.
    void Clear() const;

private:
    std::string path;
};
