#pragma once

#include "features/notifications/data/notification_inputs.h"
#include "features/notifications/data/notification_preference.h"

#include <QList>
#include <QString>

namespace velmora {

// The channels a category's notifications may go out on, in the order the preferences show them.
enum class PreferenceChannel { Email, Web, Mobile, Windows };

const QList<PreferenceChannel>& preferenceChannels();
// "email", "web", "mobile", "windows".
QString preferenceChannelName(PreferenceChannel channel);
// What marks one switch as being saved: the category's wire value, ":" and the channel's name
// ("FINANCE:windows").
QString preferenceBusyKey(NotificationCategory category, PreferenceChannel channel);
// The channel's switch of `preference`.
bool preferenceValue(const NotificationPreference& preference, PreferenceChannel channel);
// A change of this one channel only.
NotificationPreferenceChange preferenceChange(PreferenceChannel channel, bool enabled);
// Account-security e-mails always go out: the system category's e-mail switch cannot be changed.
bool isPreferenceLocked(NotificationCategory category, PreferenceChannel channel);

} // namespace velmora
