#pragma once

#include "platform/crypto/Bytes.h"
#include "platform/device/DeviceValue.h"

#include <exception>

namespace Vantor {

/// The framework's way to the device: the running activity, calls that may answer null, and the two requests that
/// the device takes only on its UI thread. Those wait in locked queues and are carried out in order.
class VantApp_AndroidJava {
public:
    using OptionalText = std::optional<std::string>;

    /// Reports a fixed button code to the app object when the device calls back.
    class NativeAlertCallback : public platform::DeviceProxy {
    public:
        NativeAlertCallback(std::string interfaceName, int code);
        void call() const;

    private:
        std::string data;
    };

    class NativeAlertClickCallback final : public NativeAlertCallback {
    public:
        explicit NativeAlertClickCallback(int code);
        void Invoke(std::string_view method, const platform::DeviceArgs& args) override;
    };

    class NativeAlertCancelCallback final : public NativeAlertCallback {
    public:
        explicit NativeAlertCancelCallback(int code);
        void Invoke(std::string_view method, const platform::DeviceArgs& args) override;
    };

    /// What an alert reports for its first (or only) button and for a dismissal, and for its second button.
    static constexpr int CANCEL_BUTTON_CODE = 0;
    static constexpr int OTHER_BUTTON_CODE = 1;

    static platform::DeviceObject GetPlayerClass();
    static platform::DeviceObject GetCurrentActivity();

    /// A null result gives an empty handle; any other failure is thrown.
    static platform::DeviceObject CallNullableMethod(const platform::DeviceObject& obj, std::string_view methodName,
                                                     const platform::DeviceArgs& args = {});
    static platform::DeviceObject CallNullableStaticMethod(const platform::DeviceObject& obj,
                                                           std::string_view methodName,
                                                           const platform::DeviceArgs& args = {});
    static bool isNullJavaObjectException(const std::exception& e);

    /// Without `otherButton` the alert has one button.
    static void ShowNativeAlert(const std::string& title, const std::string& message, const std::string& cancelButton,
                                const OptionalText& otherButton);
    /// A picture that cannot be written is left out of the share.
    static void ShowShareSheet(const OptionalText& title, const OptionalText& subject,
                               const std::optional<platform::Bytes>& encodedImage, const OptionalText& url);

    static OptionalText getFileProviderAuthority();
    static void TimestampLog(const std::string& /*tag*/, const std::string& /*message*/) {}

private:
    static void showNativeAlertOnUiThread();
    static void showShareSheetOnUiThread();
};

} // namespace Vantor
