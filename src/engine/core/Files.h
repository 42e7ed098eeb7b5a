#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Paths and contents are plain strings, the contents any bytes.
namespace engine::Files {

bool Exists(const std::string& path);
/// A plain file, or a link to one. Nothing when it is missing, cannot be read or is anything else, such as a pipe or a
/// device, which is neither waited on nor read.
std::optional<std::string> Read(const std::string& path);
/// A plain file, or a link to one, of at most `limit` bytes, for a file that anyone may put in the data folder. It is
/// opened without waiting, so that a pipe or a device in its place is refused at once rather than read. Nothing when
/// the path is missing; throws std::runtime_error, saying why, for anything else that is not such a file.
std::optional<std::string> ReadPlainFile(const std::string& path, std::size_t limit);
/// The last `count` bytes, or fewer, of a plain file. Empty for anything else, such as a pipe, which is not waited for.
std::string ReadTail(const std::string& path, std::size_t count);
/// Writes a temporary file, syncs it and renames it, so the path always holds the old contents or the new.
/// Makes missing folders. Throws std::system_error.
void Write(const std::string& path, std::string_view contents);
/// These answer whether they did it.
bool Remove(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
/// The files below a folder, at any depth, relative to it and sorted.
std::vector<std::string> List(const std::string& folder);

/// The names under which damaged copies of a file are kept aside, first to last: ".bad" added to its name, then
/// ".bad2" and ".bad3".
std::vector<std::string> AsideNames(const std::string& path);
/// The first of those that no file holds yet. When all do, the last: the newest copy makes way for the next, and the
/// first, which holds what the player had before anything went wrong, is never replaced.
std::string FreeAsideName(const std::string& path);

} // namespace engine::Files
