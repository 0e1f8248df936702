#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// Sign-in, sign-out and the current user.
void registerAuthRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
