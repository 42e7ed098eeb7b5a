#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"

#include <fmt/core.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

/// Lines go to "pellomar.log" in the data folder, and from a chosen level up to standard error. Main thread only.
class Log final : public Service {
public:
    /// A fault is a defect of the game itself: an exception caught at a callback, or a missing resource, clip, sound
    /// or term. An error is trouble from outside that the game has dealt with.
    enum class Level { INFO, WARNING, ERROR, FAULT };

    ~Log() override;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(Level::INFO, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(Level::WARNING, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(Level::ERROR, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Fault(fmt::format_string<Args...> format, Args&&... args) {
        Format(Level::FAULT, format, fmt::make_format_args(args...));
    }

    static void Write(Level level, std::string_view line);
    /// Why a launch stops before it runs, in the file only, as whatever stops it prints the reason itself. It is the
    /// last line of the file, and tells the next launch to go on with the file rather than turn it over, so that the
    /// log of the last launch that ran is kept however many are refused after it.
    static void Refused(std::string_view reason);
    /// Whether the log at `path` ends with such a line.
    static bool EndsInRefusal(const std::string& path);
    static int FaultCount() { return Get<Log>().m_FaultCount; }
    static Event<Level, std::string_view>& Written() { return Get<Log>().m_Written; }

private:
    friend class Engine;

    static void Format(Level level, fmt::string_view format, fmt::format_args args);

    Event<Level, std::string_view> m_Written;
    std::FILE* m_File = nullptr;
    size_t m_FileSize = 0;
    Level m_EchoFrom = Level::WARNING;
    int m_FaultCount = 0;
};

} // namespace engine
