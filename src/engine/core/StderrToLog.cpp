/*
 * Points the standard error descriptor at a temporary file, then restores it and replays the file
 * into the log.
 */
#include "engine/core/StderrToLog.h"

#include "engine/core/Log.h"

#include <unistd.h>

namespace engine {

StderrToLog::StderrToLog(std::string prefix) : m_Prefix(std::move(prefix)), m_Kept(std::tmpfile()) {
    // Whatever is still buffered belongs to the real standard error, so it goes out before the
    // switch.
    std::fflush(stderr);
    if (m_Kept)
        m_Stderr = dup(STDERR_FILENO);
    if (m_Stderr >= 0 && dup2(fileno(m_Kept), STDERR_FILENO) < 0) {
        close(m_Stderr);
        m_Stderr = -1;
    }
}

StderrToLog::~StderrToLog() {
    if (m_Stderr >= 0) {
        // Flushed while the descriptor still leads to the file, or the last output would miss it.
        std::fflush(stderr);
        dup2(m_Stderr, STDERR_FILENO);
        close(m_Stderr);
        std::rewind(m_Kept);
        std::string line;
        // Empty lines are dropped; a last line without a newline is logged after the loop.
        for (int character; (character = std::fgetc(m_Kept)) != EOF;) {
            if (character != '\n') {
                line += static_cast<char>(character);
            } else if (!line.empty()) {
                Log::Info("{}{}", m_Prefix, std::exchange(line, {}));
            }
        }
        if (!line.empty())
            Log::Info("{}{}", m_Prefix, line);
    }
    if (m_Kept)
        std::fclose(m_Kept);
}

} // namespace engine
