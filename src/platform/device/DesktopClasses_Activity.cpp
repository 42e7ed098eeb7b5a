/*
 * Fills the bridge's table with desktop answers for the activity and the objects reached from it:
 * window, packages, files and system services. Fixed answers are given as constants, while those
 * that can change, such as the window's size, are worked out by a function at each call.
 * DefineActivityClasses is the way in and calls the two helpers for the window and the packages.
 */
#include "platform/device/DesktopClasses.h"

#include "engine/core/Application.h"
#include "engine/core/Messages.h"
#include "engine/core/Screen.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/DeviceBridge.h"

using namespace engine;

#include <fmt/core.h>

namespace platform {
namespace {

constexpr int GET_PROVIDERS = 8;
// Twelve bytes make exactly 16 Base64 characters, so the id carries no "=" padding.
constexpr std::size_t INSTANCE_ID_BYTES = 12;

DeviceValue GetSystemService(const DeviceCall& call) {
    const std::string name = call[0].AsText();
    if (name == "alarm")
        return DeviceObject::New("android.app.AlarmManager");
    // A name other than these two yields an empty DeviceObject rather than an error.
    return name == "notification" ? DeviceObject::New("android.app.NotificationManager") : DeviceObject();
}

void DefineWindow(DeviceBridge& bridge) {
    bridge.Define("android.view.Window").Constant("getDecorView", DeviceObject::Blank("android.view.View"));
    bridge.Define("android.view.View")
        .Method("getWidth", [](const DeviceCall&) { return Screen::PixelWidth(); })
        .Method("getHeight", [](const DeviceCall&) { return Screen::PixelHeight(); });
}

void DefinePackages(DeviceBridge& bridge) {
    const DeviceObject provider = DeviceObject::Blank("android.content.pm.ProviderInfo");
    provider.Set("name", "androidx.core.content.FileProvider");
    // Built from the same constant that getPackageName answers with, so the two agree.
    provider.Set("authority", fmt::format("{}.files", DeviceBridge::PACKAGE_NAME));
    const DeviceObject package = DeviceObject::Blank("android.content.pm.PackageInfo");
    package.Set("providers", DeviceValue::MakeArray({provider}));

    // No other app is installed.
    bridge.Define("android.content.pm.PackageManager")
        .StaticField("GET_PROVIDERS", GET_PROVIDERS)
        .Constant("getPackageInfo", package)
        .Constant("getLaunchIntentForPackage", {});
}

} // namespace

void DefineActivityClasses(DeviceBridge& bridge) {
    DefineWindow(bridge);
    DefinePackages(bridge);
    // The field name "path" matters beyond this getter: getUriForFile, among the intent classes,
    // reads it directly.
    bridge.Define("java.io.File").Constructor({"path"}).Getter("getPath", "path");

    bridge.Define(DeviceBridge::PLAYER_CLASS)
        .StaticField("currentActivity", DeviceObject::Blank("android.app.Activity"))
        .StaticMethod("sendMessage", [](const DeviceCall& call) {
            Messages::Send(call[0].AsText(), call[1].AsText(), call[2].AsText());
        });

    // The method startActivity is not among these; DefineIntentClasses adds it by calling Define
    // with this same class name. runOnUiThread calls the proxy's "run" directly instead of
    // queueing it here.
    bridge.Define("android.app.Activity")
        .Constant("getPackageName", DeviceBridge::PACKAGE_NAME)
        .Constant("getPackageManager", DeviceObject::Blank("android.content.pm.PackageManager"))
        .Constant("getContentResolver", DeviceObject::Blank("android.content.ContentResolver"))
        .Constant("getWindow", DeviceObject::Blank("android.view.Window"))
        .Method("getSystemService", GetSystemService)
        .Method("getCacheDir",
                [](const DeviceCall&) { return DeviceObject::New("java.io.File", {Application::DataPath("cache")}); })
        // The desktop's UI thread is the main thread.
        .Method("runOnUiThread", [](const DeviceCall& call) { call[0].AsProxy()->Invoke("run", {}); })
        .Method("fetchRemoteConfigInstanceID", [](const DeviceCall&) {
            // New at every launch, so that it cannot identify the player.
            const std::string id = Base64::Encode(SecureRandom::GetBytes(INSTANCE_ID_BYTES));
            // The caller gets no return value. The id reaches it as this message, and each call of
            // the method draws another one.
            Messages::Post("RemoteConfig", "ReceiveInstanceId", id);
        });
}

} // namespace platform
