/*
 * Schedules notifications as Android alarms, cancels them, creates channels and reads the user
 * info kept by the launcher activity. Schedule numbers its alarms from zero, and CancelAll relies
 * on this: it rebuilds the intent for each possible number and cancels those the device still
 * knows, so no list of alarms is kept. Both must therefore build their intents with the same class
 * and address. The device's classes and the names of the extras are looked up once and shared
 * through one service.
 */
#include "framework/notifications/LocalNotificationAgent.h"

#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "framework/app/VantApp_AndroidJava.h"
#include "framework/notifications/cUserNotificationManager.h"
#include "platform/localisation/Localisation.h"

using namespace engine;
using namespace platform;

namespace Vantor {
namespace {

using Java = VantApp_AndroidJava;

constexpr int FLAG_CANCEL_CURRENT = 0x10000000;
constexpr int FLAG_NO_CREATE = 0x20000000;
constexpr int FLAG_ONE_SHOT = 0x40000000;
/// A wall-clock alarm that does not wake the device.
constexpr int ALARM_RTC = 1;
constexpr int LAST_LEVEL_WITH_TITLES = 23;
constexpr int FIRST_LEVEL_WITH_CHANNELS = 26;
constexpr double MILLISECONDS_PER_SECOND = 1000;

// Called while sAgentState is being built, so a missing class is logged and gives an empty handle;
// a throw here would take scheduling down with it.
DeviceObject FindLauncherClass() {
    try {
        return DeviceObject::FindClass(Java::GetCurrentActivity().Call("getPackageName").AsText() +
                                       ".LauncherActivity");
    } catch (const DeviceError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

struct sAgentState final : Service {
    int ms_sdkInt = -1;
    // The number of the next alarm. It starts at zero on each launch, even if alarms from an
    // earlier one are still set.
    int nextNotificationId = 0;
    DeviceObject systemClass = DeviceObject::FindClass("java.lang.System");
    DeviceObject pendingIntentClass = DeviceObject::FindClass("android.app.PendingIntent");
    DeviceObject uriClass = DeviceObject::FindClass("android.net.Uri");
    DeviceObject receiverClass = DeviceObject::FindClass("com.vantor.notifications.Receiver");
    DeviceObject launcherClass = FindLauncherClass();
    // Members are initialised in the order of their declaration, so receiverClass must stay above
    // these.
    DeviceValue ID_EXTRA = receiverClass.GetStatic("ID_EXTRA");
    DeviceValue TITLE_EXTRA = receiverClass.GetStatic("TITLE_EXTRA");
    DeviceValue TEXT_EXTRA = receiverClass.GetStatic("TEXT_EXTRA");
    DeviceValue USERINFO_EXTRA = receiverClass.GetStatic("USERINFO_EXTRA");
    DeviceValue CHANNEL_ID_EXTRA = receiverClass.GetStatic("CHANNEL_ID_EXTRA");
};

sAgentState& State() {
    return Service::Get<sAgentState>();
}

/// Either may be missing.
struct sServices {
    DeviceObject alarmManager;
    DeviceObject notificationManager;
};

sServices getServices(const DeviceObject& context) {
    return {Java::CallNullableMethod(context, "getSystemService", {"alarm"}),
            Java::CallNullableMethod(context, "getSystemService", {"notification"})};
}

DeviceObject makeModelIntent(const DeviceObject& context) {
    DeviceObject intent = DeviceObject::New("android.content.Intent");
    intent.Call("setClass", {context, State().receiverClass});
    return intent;
}

/// Extras do not tell two intents apart, but an address does.
void setIntentUri(const DeviceObject& intent, int notificationId) {
    // Number 7 gives the address "notify:7", which lets CancelAll find that alarm again from its
    // number alone.
    intent.Call("setData",
                {State().uriClass.CallStatic("fromParts", {"notify", std::to_string(notificationId), DeviceValue()})});
}

DeviceObject getBroadcast(const DeviceObject& context, const DeviceObject& intent, bool cancelling) {
    // When scheduling, a pending intent left with the same address is replaced, so that its old
    // extras are not used. When cancelling, none is created, and null means that this number has
    // no alarm. FLAG_ONE_SHOT is in both cases because Android counts it when matching pending
    // intents.
    const int flags = FLAG_ONE_SHOT | (cancelling ? FLAG_NO_CREATE : FLAG_CANCEL_CURRENT);
    return Java::CallNullableStaticMethod(State().pendingIntentClass, "getBroadcast", {context, 0, intent, flags});
}

std::string putMethodForType(std::string_view type) {
    static const std::map<std::string_view, std::string> METHODS = {
        {"boolean", "putBoolean"}, {"char", "putChar"},   {"byte", "putByte"},     {"int", "putInt"},
        {"long", "putLong"},       {"float", "putFloat"}, {"double", "putDouble"}, {"String", "putString"},
    };
    const auto found = METHODS.find(type);
    if (found == METHODS.end())
        throw std::invalid_argument("No conversion provided for userInfo of type " + std::string(type));
    return found->second;
}

DeviceObject convertUserInfo(const LocalNotification::UserInfo& userInfo) {
    DeviceObject bundle = DeviceObject::New("android.os.Bundle");
    for (const auto& [key, value] : userInfo) {
        if (value.IsArray()) {
            const DeviceArgs elements = value.AsArray();
            // An array is typed by its first element, so all its elements should share one type:
            // an array of int goes through "putIntArray". An empty array has no element to ask and
            // is stored as an array of strings.
            const std::string_view type = elements.empty() ? "String" : elements.front().GetTypeName();
            bundle.Call(putMethodForType(type) + "Array", {key, value});
        } else {
            bundle.Call(putMethodForType(value.GetTypeName()), {key, value});
        }
    }
    return bundle;
}

std::int64_t convertFireDate(double fireDate) {
    // The time left by the game's clock is added to the device's clock, so the delay is right even
    // if the two disagree. With a fire date of 1060, a game clock at 1000 and a device clock at
    // 5000000 ms, the alarm is set for 5060000 ms. A date in the past gives a time already gone,
    // and Android fires such an alarm at once.
    return State().systemClass.CallStatic("currentTimeMillis").AsLong() +
           static_cast<std::int64_t>((fireDate - Clock::Now()) * MILLISECONDS_PER_SECOND);
}

DeviceObject getIntentExtrasReference() {
    const DeviceValue reference =
        State().launcherClass ? State().launcherClass.GetStatic("intentExtras") : DeviceValue();
    return reference.IsNull() ? DeviceObject() : reference.AsObject();
}

} // namespace

void LocalNotificationAgent::Schedule(const LocalNotification& notification) {
    sAgentState& state = State();
    const DeviceObject context = Java::GetCurrentActivity();
    const auto [alarmManager, notificationManager] = getServices(context);
    // Numbers run from 0 to maxNotifications - 1, the range that CancelAll goes through; an alarm
    // beyond it would never be cancelled there.
    if (state.nextNotificationId == maxNotifications)
        throw std::runtime_error("More local notifications set up than anticipated");
    // Without either service nothing is scheduled and the number stays free.
    if (!alarmManager || !notificationManager)
        return;
    const DeviceObject intent = makeModelIntent(context);
    setIntentUri(intent, state.nextNotificationId);
    const bool hasTitles = GetSdkInt() <= LAST_LEVEL_WITH_TITLES;
    intent.Call("putExtra", {state.ID_EXTRA, state.nextNotificationId});
    intent.Call("putExtra", {state.TITLE_EXTRA, hasTitles ? notification.alertAction : notification.alertSubtitle});
    intent.Call("putExtra", {state.TEXT_EXTRA, notification.alertBody});
    if (notification.userInfo)
        intent.Call("putExtra", {state.USERINFO_EXTRA, convertUserInfo(*notification.userInfo)});
    intent.Call("putExtra", {state.CHANNEL_ID_EXTRA, notification.channelId});
    alarmManager.Call("set", {ALARM_RTC, convertFireDate(notification.fireDate), getBroadcast(context, intent, false)});
    // Raised only once the alarm is set, so a failure above, such as user info of an unknown type,
    // does not use up a number.
    ++state.nextNotificationId;
}

void LocalNotificationAgent::CancelAll() {
    const DeviceObject context = Java::GetCurrentActivity();
    const auto [alarmManager, notificationManager] = getServices(context);
    const DeviceObject intent = makeModelIntent(context);
    // Goes through the whole range instead of stopping at nextNotificationId, since alarms of an
    // earlier launch may have higher numbers than this launch has given out.
    for (int id = 0; alarmManager && id < maxNotifications; ++id) {
        setIntentUri(intent, id);
        if (const DeviceObject pending = getBroadcast(context, intent, true))
            alarmManager.Call("cancel", {pending});
    }
    // Takes away the notifications already on display, which cancelling alarms does not touch.
    if (notificationManager)
        notificationManager.Call("cancelAll");
    State().nextNotificationId = 0;
}

void LocalNotificationAgent::InitialiseChannels(const std::vector<cLocalNotificationChannel>& channels) {
    if (channels.empty() || GetSdkInt() < FIRST_LEVEL_WITH_CHANNELS)
        return;
    const DeviceObject service = Java::GetCurrentActivity().CallObject("getSystemService", {"notification"});
    const bool translate = cUserNotificationManager::m_Instance->m_UseTransalation;
    for (const cLocalNotificationChannel& channel : channels) {
        const std::string* translation = translate ? Localisation::Find(channel.ChannelName) : nullptr;
        // The names of the enum values are sent to the device. An Importance value must be named
        // like a constant of NotificationManager, and renaming a ChannelId value would make a new
        // channel in the player's settings.
        const DeviceArgs description = {EnumName(channel.ChannelId), translation ? *translation : channel.ChannelName,
                                        service.GetStatic(EnumName(channel.Importance))};
        service.Call("createNotificationChannel", {DeviceObject::New("android.app.NotificationChannel", description)});
    }
}

int LocalNotificationAgent::GetSdkInt() {
    // A reference into the shared state, so the level is asked of the device once and -1 marks it
    // as not yet known.
    int& level = State().ms_sdkInt;
    if (level < 0)
        level = DeviceObject::FindClass("android.os.Build$VERSION").GetStatic("SDK_INT").AsInt();
    return level;
}

std::optional<std::map<std::string, std::string>> LocalNotificationAgent::GetTriggeredNotificationUserInfo() {
    // Each step may come up empty: no launcher class, no extras or no bundle all lead to the same
    // empty result.
    const DeviceObject reference = getIntentExtrasReference();
    const DeviceObject extras = reference ? Java::CallNullableMethod(reference, "get") : DeviceObject();
    const DeviceObject bundle =
        extras ? Java::CallNullableMethod(extras, "getBundle", {State().USERINFO_EXTRA}) : DeviceObject();
    if (!bundle)
        return std::nullopt;
    std::map<std::string, std::string> userInfo;
    for (const DeviceValue& key : bundle.CallObject("keySet").Call("toArray").AsArray())
        userInfo[key.ToString()] = bundle.Call("get", {key}).ToString();
    // User info without a "deepLink" entry counts as none, whatever else it holds.
    return userInfo.contains("deepLink") ? std::optional(userInfo) : std::nullopt;
}

// Empties the launcher's reference, after which GetTriggeredNotificationUserInfo finds nothing;
// until then it gives the same answer on each call. Scheduled and displayed notifications stay as
// they are, as CancelAll deals with those.
void LocalNotificationAgent::ClearAllNotifications() {
    if (const DeviceObject reference = getIntentExtrasReference())
        reference.Call("set", {DeviceValue()});
}

} // namespace Vantor
