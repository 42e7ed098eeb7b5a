/*
 * Runs work in forked copies of this process and learns the outcome from their exit status.
 * AskInCopy waits for its one copy, while ForEachInCopies keeps several going and waits for
 * whichever ends first.
 */
#include "balance/Processes.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace balance {
namespace {

// The values are exit statuses, and WaitFor takes anything above NO as a failure, so FAILED must
// stay last.
enum Outcome { YES, NO, FAILED };

pid_t StartCopy(const std::function<bool()>& work) {
    const pid_t copy = fork();
    if (copy < 0)
        throw std::runtime_error("no process could be started");
    if (copy > 0)
        return copy;

    // The copy leaves without destroying anything: the files are the original's too.
    try {
        _exit(work() ? YES : NO);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        _exit(FAILED);
    }
}

Outcome WaitFor(pid_t copy) {
    int status = 0;
    // A copy ended by a signal has not exited by itself and counts as failed too.
    if (waitpid(copy, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) > NO)
        return FAILED;
    return static_cast<Outcome>(WEXITSTATUS(status));
}

} // namespace

bool AskInCopy(const std::function<bool()>& question) {
    const Outcome outcome = WaitFor(StartCopy(question));
    if (outcome == FAILED)
        throw std::runtime_error("a copy of the game gave no answer");
    return outcome == YES;
}

void ForEachInCopies(int count, int atOnce, const std::function<void(int)>& job) {
    constexpr pid_t ANY = -1;
    bool failed = false;
    // After a failure no more copies are started, but those still running are waited for before
    // the throw.
    for (int started = 0, running = 0; running > 0 || (started < count && !failed);) {
        if (started < count && running < atOnce && !failed) {
            StartCopy([&] {
                job(started);
                return true;
            });
            ++started;
            ++running;
        } else {
            failed |= WaitFor(ANY) == FAILED;
            --running;
        }
    }
    if (failed)
        throw std::runtime_error("a game could not be played to its end");
}

} // namespace balance
