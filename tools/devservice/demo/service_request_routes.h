#pragma once

#include <QJsonObject>

namespace devservice {

class DevHttpServer;
class DemoState;

// Service requests with their conversation.
void registerServiceRequestRoutes(DevHttpServer& server, DemoState& state);

// A stored service request as the management reads it, with its unit and property named.
QJsonObject serviceRequestView(DemoState& state, const QJsonObject& stored);
// A request still being worked on (OPEN or IN_PROGRESS).
bool isOpenServiceRequest(const QJsonObject& request);

} // namespace devservice
