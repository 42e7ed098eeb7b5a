/*
 * Pairs each transfer with a weak reference to its request's answer slot. Each frame delivers
 * finished responses, cancels transfers whose slot is gone, and drops the jobs that are done.
 */
#include "platform/net/HttpClient.h"

#include "platform/Settings.h"

#include <algorithm>

namespace platform {

HttpClient::~HttpClient() {
    // All are told first, so that they wind down side by side.
    for (const Job& job : m_Jobs)
        job.transfer->Cancel();
}

void HttpClient::Start(std::string address, HttpOptions options, std::weak_ptr<std::optional<HttpResponse>> answer) {
    auto transfer = std::make_unique<HttpTransfer>(std::move(address), std::move(options), Settings::Get().m_CaFile);
    m_Jobs.push_back({std::move(transfer), std::move(answer)});
}

void HttpClient::OnFrame() {
    for (Job& job : m_Jobs) {
        const auto answer = job.answer.lock();
        // A cancelled job stays listed until its thread reports the end. Destroying a transfer
        // joins its thread, so doing it earlier could hold up the frame.
        if (job.transfer->IsFinished()) {
            if (answer)
                *answer = job.transfer->TakeResponse();
            job.transfer.reset();
        } else if (!answer) {
            job.transfer->Cancel();
        }
    }
    std::erase_if(m_Jobs, [](const Job& job) { return !job.transfer; });
}

bool HttpClient::IsBusy() {
    // A transfer that nobody waits for any more does not count.
    return std::ranges::any_of(m_Jobs,
                               [](const Job& job) { return !job.answer.expired() && !job.transfer->IsFinished(); });
}

} // namespace platform
