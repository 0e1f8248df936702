#pragma once

#include <QJsonObject>

namespace devservice {

class DevHttpServer;
class DemoState;

// The dues of a company: its figures and unit balances, unit statements, charge runs with their
// preview, details and reversal, and collections (see dues_ledger.h).
void registerDuesRoutes(DevHttpServer& server, DemoState& state);

// A unit's statement as the management reads it: balance, open charges and every movement,
// oldest first.
QJsonObject unitStatementView(DemoState& state, const QJsonObject& unit);

} // namespace devservice
