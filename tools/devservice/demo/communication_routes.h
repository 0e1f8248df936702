#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The company's messaging: recipients, templates, manual sends (a delivery row per recipient) and
// app notifications (an inbox entry per user of the audience). The company comes from the
// X-Tenant-ID header; only its staff get in.
void registerCommunicationRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
