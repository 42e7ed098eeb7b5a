/*
 * Reads, replaces, lists and names files through POSIX calls and the standard file system library.
 * Reading opens without blocking and accepts regular files only, while writing goes through a
 * temporary file that takes the real name once its contents are on the disk. Failure is reported
 * in different ways: the simple calls answer false or nothing, while the limited read and the
 * write throw.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

/// A few, so that a disk that keeps failing cannot fill the folder.
constexpr int KEPT_ASIDE = 3;

// Owns one open file and closes it when the scope ends, on every way out. A failed opening is held
// as a negative number, which callers must test for. Copying is ruled out, as two owners would
// close the same number twice.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : m_Number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_Number >= 0)
            close(m_Number);
    }

    operator int() const { return m_Number; }

private:
    int m_Number;
};

bool WriteAndSync(const Descriptor& file, std::string_view contents) {
    // One call may write only part of the contents, so what was taken is cut off the front and the
    // rest is tried again. An interrupted call counts as 0 bytes written.
    while (file >= 0 && !contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR)
            return false;
        contents.remove_prefix(static_cast<size_t>(std::max<ssize_t>(written, 0)));
    }
    // The sync comes before the caller's rename, or a power cut could leave the new name on a file
    // whose contents never reached the disk.
    return file >= 0 && fsync(file) == 0;
}

} // namespace

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path) {
    // Anyone may put anything in the data folder, and opened the ordinary way a pipe would wait for a writer that never
    // comes, while a device may never end.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string contents;
    std::array<char, 16384> chunk{};
    for (;;) {
        const ssize_t count = read(file, chunk.data(), chunk.size());
        if (count == 0)
            return contents;
        if (count > 0)
            contents.append(chunk.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
}

// Unlike the plain read, this one tells a missing file, which gives nothing, from one that is
// there but cannot be used, which throws a reason fit to follow the file's name.
std::optional<std::string> ReadPlainFile(const std::string& path, std::size_t limit) {
    // Opened the ordinary way, a pipe would wait for a writer that never comes.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (file < 0 && errno == ENOENT)
        return std::nullopt;
    if (file < 0 || fstat(file, &status) != 0)
        throw std::runtime_error("it cannot be read: " + std::generic_category().message(errno));
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error("it is not a plain file");
    const std::string tooLarge = "it is larger than " + std::to_string(limit) + " bytes";
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        throw std::runtime_error(tooLarge);
    std::string contents;
    std::array<char, 16384> chunk{};
    for (;;) {
        // One byte more than the limit tells a file that grew since it was measured.
        const ssize_t count = read(file, chunk.data(), std::min(chunk.size(), limit + 1 - contents.size()));
        if (count == 0)
            return contents;
        if (count > 0)
            contents.append(chunk.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            throw std::runtime_error("it cannot be read: " + std::generic_category().message(errno));
        // Checked on every pass, so the next read always asks for at least 1 byte. A request for 0
        // would return 0 and pass for the end of the file.
        if (contents.size() > limit)
            throw std::runtime_error(tooLarge);
    }
}

std::string ReadTail(const std::string& path, std::size_t count) {
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    const auto size = static_cast<std::size_t>(status.st_size);
    std::string tail(std::min(size, count), '\0');
    // A file of 100 bytes and a count of 30 read from offset 70. If the file shrank meanwhile
    // fewer bytes come back, and the resize below drops the unfilled rest.
    const ssize_t read = pread(file, tail.data(), tail.size(), static_cast<off_t>(size - tail.size()));
    tail.resize(static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
    return tail;
}

void Write(const std::string& path, std::string_view contents) {
    // Made absolute first, because a bare file name has no parent folder to create.
    fs::create_directories(fs::absolute(path).parent_path());
    // Beside the target, so that the rename stays within one file system and replaces the old file
    // in one step. Until then the old contents stay whole.
    const std::string temporary = path + ".tmp";
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (WriteAndSync(file, contents) && Rename(temporary, path))
        return;
    // Saved before the removal, which may overwrite errno with a failure of its own.
    const int reason = errno;
    Remove(temporary);
    throw std::system_error(reason, std::generic_category(), "cannot write " + path);
}

bool Remove(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool Rename(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0;
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // A folder that cannot be opened gives an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing))
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(folder));
    // The file system lists entries in no set order, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> AsideNames(const std::string& path) {
    // The first keeps the name that copies have always had, so that those already kept are found beside the others.
    std::vector<std::string> names{path + ".bad"};
    // For "a.db" the names are "a.db.bad", "a.db.bad2" and "a.db.bad3".
    for (int place = 2; place <= KEPT_ASIDE; ++place)
        names.push_back(path + ".bad" + std::to_string(place));
    return names;
}

std::string FreeAsideName(const std::string& path) {
    const std::vector<std::string> names = AsideNames(path);
    const auto free = std::ranges::find_if_not(names, Exists);
    // With every name taken the last is given again, so a rename onto it replaces that copy while
    // the earlier ones stay.
    return free == names.end() ? names.back() : *free;
}

} // namespace engine::Files
