/*
 * Reads, replaces, deletes and lists files on a POSIX system. Write fills a temporary file beside
 * the target and renames it into place, so a reader finds the old content or the new, never a
 * part. RaiseLastError reads errno, so it has to follow the failed call directly.
 */
#include "platform/files/DiskFileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void RaiseLastError(const std::string& path) {
    if (errno == ENOENT) throw FileNotFoundError(path);
    throw std::system_error(errno, std::generic_category(), "'" + path + "'");
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) RaiseLastError(path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    Bytes ReadAll() {
        Bytes bytes;
        char buffer[4096];
        while (const ssize_t count = read(descriptor, buffer, sizeof buffer)) bytes.append(buffer, Moved(count));
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) bytes.remove_prefix(Moved(write(descriptor, bytes.data(), bytes.size())));
    }

    void FlushToDisk() {
        if (fsync(descriptor) != 0) RaiseLastError(path);
    }

private:
    /// How many bytes a read or write moved. An interrupted one moved none.
    size_t Moved(ssize_t count) const {
        if (count < 0 && errno != EINTR) RaiseLastError(path);
        // Counting an interrupted call as 0 bytes makes ReadAll and WriteAll try again from the
        // same place.
        return static_cast<size_t>(std::max<ssize_t>(count, 0));
    }

    std::string path;
    int descriptor;
};

}  // namespace

bool DiskFileStore::Exists(const std::string& path) {
    std::error_code ignored;
    // With an error code to fill, a path that cannot be examined counts as absent instead of
    // raising an error.
    return fs::is_regular_file(path, ignored);
}

Bytes DiskFileStore::Read(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void DiskFileStore::Write(const std::string& path, std::string_view bytes) {
    // Made absolute because a bare file name has no parent folder to create.
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);

    const std::string temporary = path + ".tmp";
    try {
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        // The data must be on disk before the rename, or a crash could leave the final name on an
        // incomplete file.
        file.FlushToDisk();
        fs::rename(temporary, path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    // The rename is recorded in the folder, which needs a flush of its own to survive a power cut.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).FlushToDisk();
}

void DiskFileStore::Delete(const std::string& path) {
    if (unlink(path.c_str()) != 0) RaiseLastError(path);
}

std::vector<std::string> DiskFileStore::List(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) paths.push_back(entry.path());
    }
    // The system lists entries in no fixed order.
    std::ranges::sort(paths);
    return paths;
}
