#pragma once

#include <QJsonObject>
#include <QSet>
#include <QString>

namespace devservice {

class DemoState;

// What the service announces in its users' inboxes (served by notification_routes.h). The routes
// that change something call these with the record as it was stored.
namespace notices {

enum class AccountChange { Added, Changed, Deactivated };

// A collection was booked on a unit: the company's staff and the unit's residents hear of it.
void collectionRecorded(DemoState& state, const QJsonObject& collection);
// A declared payment was approved or rejected: its submitter and the company's staff.
void paymentReviewed(DemoState& state, const QJsonObject& payment);
// A service request changed its status: its reporter (with an account) and the staff.
void requestStatusChanged(DemoState& state, const QJsonObject& request);
// A new announcement: the company's residents with an account and its staff.
void announcementPublished(DemoState& state, const QJsonObject& announcement);
// A collection bank account was added, changed or taken out of use: the company's staff.
void bankAccountChanged(DemoState& state, const QJsonObject& account, AccountChange change);
// A debt reminder went out: the residents it names hear of it, without any amount.
void debtReminderSent(DemoState& state, const QSet<QString>& userIds, const QString& reminderId);

// A notification the management wrote itself, for the users it was sent to.
void customNotificationSent(DemoState& state, const QSet<QString>& userIds, const QString& title,
                            const QString& body, const QString& severity, const QString& requestId);

} // namespace notices
} // namespace devservice
