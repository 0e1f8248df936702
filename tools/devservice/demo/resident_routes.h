#pragma once

#include <optional>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace devservice {

class DevHttpServer;
class DemoState;

// The resident portal's own resources below /resident: the resident's overview of their units,
// the announcements and bank accounts meant for them, their units' statements, the payments
// they declare and the requests they open. Every answer is computed from the management's own
// collections, so what the management records shows to the resident at once.
void registerResidentRoutes(DevHttpServer& server, DemoState& state);

// Who a signed-in user is as a resident of a company: the register's person linked to the
// user, and the units they own or live in now.
namespace resident_links {

std::optional<QJsonObject> personOf(DemoState& state, const QJsonObject& user,
                                    const QString& tenantId);
// The units of the person's current relations, those the person lives in first.
QList<QJsonObject> currentUnits(DemoState& state, const QJsonObject& person);
// Whether the unit is one of those the user holds now as the company's resident.
bool livesIn(DemoState& state, const QJsonObject& user, const QString& tenantId,
             const QString& unitId);

} // namespace resident_links
} // namespace devservice
