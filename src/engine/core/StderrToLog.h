#pragma once

#include <cstdio>
#include <string>

namespace engine {

/// While it lives, what anything in the process writes to standard error is kept aside, and when it goes, each line
/// of it is written to the log, after a prefix. It is for libraries that complain on the terminal, for a short call on
/// the main thread, while nothing else logs.
class StderrToLog {
public:
    explicit StderrToLog(std::string prefix);
    StderrToLog(const StderrToLog&) = delete;
    StderrToLog& operator=(const StderrToLog&) = delete;
    ~StderrToLog();

private:
    std::string m_Prefix;
    std::FILE* m_Kept = nullptr;
    /// The real standard error, or -1 when it could not be set aside.
    int m_Stderr = -1;
};

} // namespace engine
