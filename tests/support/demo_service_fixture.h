#pragma once

#include "core/network/api_client.h"
#include "demo/demo_state.h"
#include "server/dev_http_server.h"

#include <QString>

namespace velmora::testing {

// The stand-in service as the client sees it: a fresh copy of the seeded demo data behind the
// demo routes on loopback, and a client pointed at its /api/v1 with no one signed in. Build it in
// init() and drop it in cleanup(), so that every test starts from the seed. Only the
// tests_devservice executable has it (it needs the demo routes and DEVSERVICE_SEED_DIR).
class DemoServiceFixture final {
public:
    // Fails the current test when the service cannot listen on loopback.
    DemoServiceFixture();

    devservice::DemoState& state() { return m_state; }
    ApiClient& client() { return m_client; }

    // Signs in on /auth/login with the email and password alone and hands the access token to the
    // client, which it returns.
    ApiClient& signIn(const QString& email,
                      const QString& password = QStringLiteral("Velmora.2026"));
    // Signs in a user who must change a temporary password and activates the account as the
    // activation page does (a new password, the terms and the privacy notice accepted): until
    // then the service lets the user's token reach nothing else. Hands the new access token to
    // the client, which it returns.
    ApiClient& signInActivated(const QString& email, const QString& temporaryPassword);

private:
    // Destroyed in reverse: the client, then the server, then the state.
    devservice::DemoState m_state;
    devservice::DevHttpServer m_server;
    ApiClient m_client;
};

} // namespace velmora::testing
