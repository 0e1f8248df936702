#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The signed-in user's notifications: the inbox (seeded per demo user and filled by what the demo
// users do), its read marks, the channel preferences per category and the registered devices.
// What fills the inbox is kit/notices.h.
void registerNotificationRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
