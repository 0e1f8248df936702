#pragma once

#include <QJsonObject>

namespace devservice {

class DevHttpServer;
class DemoState;

// The company's record as the console reads it (the media routes answer a binding with it).
QJsonObject consoleTenantView(DemoState& state, const QJsonObject& tenant);

// The platform administrators' console: every company with its sale terms, billing state, owner
// and ledgers. Platform administrators only; others get 403.
void registerConsoleRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
