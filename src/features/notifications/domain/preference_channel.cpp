/*
 * Ties each channel to its name, to its switch in a stored preference and to its field in a
 * change, so that callers can handle a switch by its channel alone. A new channel needs a place in
 * the list and a case in each of the three switch statements; without a case its name is empty,
 * its value reads as off and its change sets no field.
 */
#include "features/notifications/domain/preference_channel.h"

using namespace Qt::StringLiterals;

namespace velmora {

const QList<PreferenceChannel>& preferenceChannels()
{
    static const QList<PreferenceChannel> all{PreferenceChannel::Email, PreferenceChannel::Web,
                                              PreferenceChannel::Mobile,
                                              PreferenceChannel::Windows};
    return all;
}

QString preferenceChannelName(PreferenceChannel channel)
{
    switch (channel) {
    case PreferenceChannel::Email:
        return u"email"_s;
    case PreferenceChannel::Web:
        return u"web"_s;
    case PreferenceChannel::Mobile:
        return u"mobile"_s;
    case PreferenceChannel::Windows:
        return u"windows"_s;
    }
    return {};
}

QString preferenceBusyKey(NotificationCategory category, PreferenceChannel channel)
{
    // Category and channel together tell the switches apart, so saving one does not mark its
    // neighbours as busy.
    return notificationCategoryInfo(category).wire + u':' + preferenceChannelName(channel);
}

bool preferenceValue(const NotificationPreference& preference, PreferenceChannel channel)
{
    switch (channel) {
    case PreferenceChannel::Email:
        return preference.emailEnabled;
    case PreferenceChannel::Web:
        return preference.webPushEnabled;
    case PreferenceChannel::Mobile:
        return preference.mobilePushEnabled;
    case PreferenceChannel::Windows:
        return preference.windowsPushEnabled;
    }
    return false;
}

NotificationPreferenceChange preferenceChange(PreferenceChannel channel, bool enabled)
{
    // The other fields stay as a fresh change has them: Mobile with false sets mobilePush to false
    // and touches nothing else.
    NotificationPreferenceChange change;
    switch (channel) {
    case PreferenceChannel::Email:
        change.email = enabled;
        break;
    case PreferenceChannel::Web:
        change.webPush = enabled;
        break;
    case PreferenceChannel::Mobile:
        change.mobilePush = enabled;
        break;
    case PreferenceChannel::Windows:
        change.windowsPush = enabled;
        break;
    }
    return change;
}

bool isPreferenceLocked(NotificationCategory category, PreferenceChannel channel)
{
    // Both conditions must hold: the system category's web switch and the other categories' e-mail
    // switches can still be changed.
    return category == NotificationCategory::System && channel == PreferenceChannel::Email;
}

} // namespace velmora
