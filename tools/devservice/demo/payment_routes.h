#pragma once

#include <QJsonObject>

namespace devservice {

class DevHttpServer;
class DemoState;

// The payments residents declare: their list, summary and detail, the management's review of
// them and of the residents' edit requests, and their files: receipts the resident or the
// management add, the resident's edit requests with their files. An approved payment becomes
// one of the unit's collections (see dues_ledger.h).
void registerPaymentRoutes(DevHttpServer& server, DemoState& state);

// A declared payment as the review screens read it, with its receipts, edit requests and
// earlier versions.
QJsonObject declaredPaymentView(DemoState& state, const QJsonObject& payment);

} // namespace devservice
