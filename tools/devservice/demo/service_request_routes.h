#pragma once

#include <QJsonObject>

namespace devservice {

class DevHttpServer;
class DemoState;

// Service requests with their conversation, and the cash-book and operations summaries.
void registerServiceRequestRoutes(DevHttpServer& server, DemoState& state);

// A stored service request as the management reads it, with its unit and property named.
QJsonObject serviceRequestView(DemoState& state, const QJsonObject& stored);

} // namespace devservice
