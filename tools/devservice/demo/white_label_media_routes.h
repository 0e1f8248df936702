#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// A white-label company's media library for the platform administrators' console: the list,
// uploads of several files at once (each checked against its extension's signature, 10 MB at
// most, text as UTF-8), edits, deletion, the file itself (always `nosniff`, an attachment when
// asked for a download) and binding a file to its category's slot of the configuration, one file
// per slot. Platform administrators only; others get 403.
void registerWhiteLabelMediaRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
