/*
 * Answers the calls that schedule notifications, and passes what they hold to DeviceAlarms, the
 * state that these functions share. An intent's alarm id is read once, in getBroadcast, and kept
 * in the pending intent; `set` and `cancel` then find the alarm by that id. Channels are stored
 * apart from the alarms, which name theirs by id, so either may be registered first.
 */
#include "platform/device/DesktopClasses.h"

#include "platform/device/DeviceAlarms.h"
#include "platform/device/DeviceBridge.h"

#include <fmt/core.h>

namespace platform {
namespace {

constexpr const char* PENDING_INTENT = "android.app.PendingIntent";
constexpr const char* ID_EXTRA = "notification.id";
constexpr const char* TITLE_EXTRA = "notification.title";
constexpr const char* TEXT_EXTRA = "notification.text";
constexpr const char* USERINFO_EXTRA = "notification.userInfo";
constexpr const char* CHANNEL_ID_EXTRA = "notification.channel";
constexpr int FLAG_NO_CREATE = 0x20000000;
constexpr double MILLISECONDS_PER_SECOND = 1000;

/// Intents are told apart by their data address, which holds the alarm's id.
std::string AlarmId(const DeviceObject& intent) {
    // Both fields must have been set: an intent without data throws DeviceNullError, and data
    // without a part throws DeviceError.
    return intent.Get("data").AsObject().Get("part").AsText();
}

DeviceValue GetBroadcast(const DeviceCall& call) {
    const std::string id = AlarmId(call[2].AsObject());
    // With this flag the call only asks whether an alarm is still scheduled. Null means no, also
    // after the alarm has fired, because firing removes it.
    if ((call[3].AsInt() & FLAG_NO_CREATE) != 0 && !DeviceAlarms::Get().GetAlarms().contains(id))
        return {};
    // The order must match the constructor fields given for this class below, since SetAlarm and
    // `cancel` read them back by name. Nothing is scheduled yet.
    return DeviceObject::New(PENDING_INTENT, {id, call[2]});
}

void SetAlarm(const DeviceCall& call) {
    const DeviceObject pending = call[2].AsObject();
    const DeviceObject intent = pending.Get("intent").AsObject();
    const DeviceValue userInfo = intent.Get(USERINFO_EXTRA);
    // A due time of 1700000000500 ms becomes 1700000000.5 s, the unit in which DeviceAlarms
    // compares it with the clock. The title, text and channel must be present as text, or this
    // throws before the table changes; only the user info may be missing, and AsObject would throw
    // on its null.
    DeviceAlarms::Get().Set(pending.Get("id").AsText(),
                            {.m_DueAt = static_cast<double>(call[1].AsLong()) / MILLISECONDS_PER_SECOND,
                             .m_Title = intent.Get(TITLE_EXTRA).AsText(),
                             .m_Text = intent.Get(TEXT_EXTRA).AsText(),
                             .m_Channel = intent.Get(CHANNEL_ID_EXTRA).AsText(),
                             .m_UserInfo = userInfo.IsNull() ? DeviceObject() : userInfo.AsObject()});
}

void CreateChannel(const DeviceCall& call) {
    const DeviceObject channel = call[0].AsObject();
    // The cast relies on the enum having the same numbers that NotificationManager gives out below
    // as its IMPORTANCE fields. A channel created again under its id replaces the old one.
    DeviceAlarms::Get().m_Channels[channel.Get("id").AsText()] = {
        channel.Get("name").AsText(), static_cast<DeviceAlarms::eImportance>(channel.Get("importance").AsInt())};
}

void DefineMakersClasses(DeviceBridge& bridge) {
    // Publishes the very keys that SetAlarm reads, so that both sides agree on the names of the
    // extras.
    bridge.Define("com.vantor.notifications.Receiver")
        .StaticField("ID_EXTRA", ID_EXTRA)
        .StaticField("TITLE_EXTRA", TITLE_EXTRA)
        .StaticField("TEXT_EXTRA", TEXT_EXTRA)
        .StaticField("USERINFO_EXTRA", USERINFO_EXTRA)
        .StaticField("CHANNEL_ID_EXTRA", CHANNEL_ID_EXTRA);

    // A desktop notification cannot launch the game, so the launcher starts with no extras.
    const std::string reference = "java.util.concurrent.atomic.AtomicReference";
    // On a reference that was never set, `get` answers null, as any unset field does.
    bridge.Define(reference).Getter("get", "value").Setter("set", "value");
    // The static field holds one shared handle, so a value set through it is seen by whoever reads
    // the field later. Blank does not look into the bridge's table, which is still being filled
    // when this runs from the bridge's constructor.
    bridge.Define(fmt::format("{}.LauncherActivity", DeviceBridge::PACKAGE_NAME))
        .StaticField("intentExtras", DeviceObject::Blank(reference));
}

} // namespace

void DefineNotificationClasses(DeviceBridge& bridge) {
    using enum DeviceAlarms::eImportance;
    DefineMakersClasses(bridge);

    bridge.Define(PENDING_INTENT).Constructor({"id", "intent"}).StaticMethod("getBroadcast", GetBroadcast);
    // `cancel` does nothing for an id that has no alarm.
    bridge.Define("android.app.AlarmManager").Method("set", SetAlarm).Method("cancel", [](const DeviceCall& call) {
        DeviceAlarms::Get().Cancel(call[0].AsObject().Get("id").AsText());
    });

    bridge.Define("android.app.NotificationChannel").Constructor({"id", "name", "importance"});
    bridge.Define("android.app.NotificationManager")
        .StaticField("IMPORTANCE_MIN", static_cast<int>(MIN))
        .StaticField("IMPORTANCE_LOW", static_cast<int>(LOW))
        .StaticField("IMPORTANCE_DEFAULT", static_cast<int>(DEFAULT))
        .StaticField("IMPORTANCE_HIGH", static_cast<int>(HIGH))
        .Constant("areNotificationsEnabled", true)
        .Method("createNotificationChannel", CreateChannel)
        // A notification that was posted belongs to the desktop, and cannot be taken back.
        .Constant("cancelAll", {});
}

} // namespace platform
