#include "engine/core/Log.h"

#include <fmt/format.h>

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> PREFIXES{"", "warning: ", "error: ", "FAULT: "};
constexpr size_t LARGEST_FILE = 4 << 20;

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

void Log::Format(Level level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer line;
    fmt::vformat_to(std::back_inserter(line), format, args);
    Write(level, {line.data(), line.size()});
}

} // namespace engine
