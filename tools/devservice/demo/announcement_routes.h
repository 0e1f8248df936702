#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// Announcements to residents: publishing, editing, archiving and restoring.
void registerAnnouncementRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
