#include "engine/core/Log.h"

#include "engine/core/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> PREFIXES{"", "warning: ", "error: ", "FAULT: "};
constexpr size_t LARGEST_FILE = 4 << 20;
constexpr std::string_view REFUSAL = "The launch is refused: ";
/// Enough for the last line of a refusal, whose reason names a path at most.
constexpr size_t REFUSAL_TAIL = 16 << 10;

size_t Print(std::FILE* file, std::string_view prefix, std::string_view line) {
    std::fwrite(prefix.data(), 1, prefix.size(), file);
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    std::fflush(file);
    return prefix.size() + line.size() + 1;
}

} // namespace

Log::~Log() {
    if (m_File)
        std::fclose(m_File);
}

void Log::Write(Level level, std::string_view line) {
    auto& log = Get<Log>();
    const std::string_view prefix = PREFIXES[static_cast<size_t>(level)];
    if (level == Level::FAULT)
        ++log.m_FaultCount;
    if (level >= log.m_EchoFrom)
        Print(stderr, prefix, line);
    if (log.m_File && log.m_FileSize < LARGEST_FILE)
        log.m_FileSize += Print(log.m_File, prefix, line);
    log.m_Written.Raise(level, line);
}

void Log::Refused(std::string_view reason) {
    auto& log = Get<Log>();
    std::string line = std::string(REFUSAL) + std::string(reason);
    // The next launch knows by the last line that this one did not run, and a reason that names a folder may break it.
    std::ranges::replace_if(
        line, [](char character) { return character == '\n' || character == '\r'; }, ' ');
    // Past the limit, so that a folder that keeps refusing still marks its file.
    if (log.m_File)
        log.m_FileSize += Print(log.m_File, PREFIXES[static_cast<size_t>(Level::ERROR)], line);
    log.m_Written.Raise(Level::ERROR, line);
}

bool Log::EndsInRefusal(const std::string& path) {
    const std::string tail = Files::ReadTail(path, REFUSAL_TAIL);
    std::string_view lines = tail;
    if (!lines.ends_with('\n'))
        return false;
    lines.remove_suffix(1);
    const std::size_t newline = lines.rfind('\n');
    if (newline == std::string_view::npos && tail.size() == REFUSAL_TAIL)
        return false; // A line longer than any refusal.
    const std::string_view last = newline == std::string_view::npos ? lines : lines.substr(newline + 1);
    const std::string_view prefix = PREFIXES[static_cast<size_t>(Level::ERROR)];
    return last.starts_with(prefix) && last.substr(prefix.size()).starts_with(REFUSAL);
}

void Log::Format(Level level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer line;
    fmt::vformat_to(std::back_inserter(line), format, args);
    Write(level, {line.data(), line.size()});
}

} // namespace engine
