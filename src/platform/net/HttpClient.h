#pragma once

#include "engine/core/Service.h"
#include "platform/net/HttpTransfer.h"

namespace platform {

/// Owns the transfers in flight, and hands their answers to the HttpRequests at the start of a frame.
class HttpClient final : public engine::Service {
public:
    static HttpClient& Get() { return Service::Get<HttpClient>(); }
    ~HttpClient() override;

    /// The transfer is given up if `answer` is dropped first.
    void Start(std::string address, HttpOptions options, std::weak_ptr<std::optional<HttpResponse>> answer);

private:
    struct Job {
        std::unique_ptr<HttpTransfer> transfer;
        std::weak_ptr<std::optional<HttpResponse>> answer;
    };

    void OnFrame() override;
    bool IsBusy() override;

    std::vector<Job> m_Jobs;
};

} // namespace platform
