/*
 * Wraps a plain function as a proxy that the device can call back.
 */
#include "platform/device/DeviceProxy.h"

namespace platform {
namespace {

class Runnable final : public DeviceProxy {
public:
    explicit Runnable(std::function<void()> body) : DeviceProxy("java.lang.Runnable"), m_Body(std::move(body)) {}

    // The method's name is ignored, since a Runnable has only `run`. The body must not be empty,
    // or this throws std::bad_function_call.
    void Invoke(std::string_view, const DeviceArgs&) override { m_Body(); }

private:
    std::function<void()> m_Body;
};

} // namespace

std::shared_ptr<DeviceProxy> DeviceProxy::MakeRunnable(std::function<void()> body) {
    return std::make_shared<Runnable>(std::move(body));
}

} // namespace platform
