#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

namespace devservice {

class DevHttpServer;
class DemoState;

// The payments residents declare: their list, summary and detail, the management's review of
// them and of the residents' edit requests, and their files: receipts the resident or the
// management add, the resident's edit requests with their files. An approved payment becomes
// one of the unit's collections (see dues_ledger.h).
void registerPaymentRoutes(DevHttpServer& server, DemoState& state);

// Declared payments as the review screens read them, with their receipts, edit requests and
// earlier versions; each unit's account is worked out once for the whole list.
QJsonArray declaredPaymentViews(DemoState& state, const QList<QJsonObject>& payments);

} // namespace devservice
