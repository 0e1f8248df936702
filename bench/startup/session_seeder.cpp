// Signs in to the service at VELMORA_API_BASE_URL and stores the session the way the client
// does (the tokens in the Secret Service, the management portal chosen), so that the next start
// of velmora restores it. Part of the start-up benchmark's restored-session mode.
//
//   session_seeder <email> <password>
#include "core/network/api_client.h"
#include "core/storage/token_storage.h"
#include "features/auth/domain/login_portal.h"
#include "features/auth/domain/login_portal_controller.h"
#include "plugins/crypto/openssl_crypto_provider.h"
#include "plugins/network/qt_http_transport.h"
#include "plugins/secret_service/secret_service_storage.h"
#include "plugins/settings_preferences.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QJsonObject>

namespace {

// Runs the event loop until the future finishes, since main() never calls exec() and replies that
// arrive as events would otherwise not be delivered. A failure stored in the future is rethrown
// here, for main() to catch.
template <typename T> T waitFor(QFuture<T> future)
{
    // The limit holds for each call: the two waits in main() can take 30 s each, which together is
    // the 60 s startup_bench gives this program, so raise both together.
    QDeadlineTimer deadline(30'000);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!future.isFinished())
        throw std::runtime_error("no answer in 30 s");
    // A QFuture<void> has no result to return, but waitForFinished() still rethrows its stored
    // exception.
    if constexpr (std::is_void_v<T>)
        future.waitForFinished();
    else
        return future.result();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own path counts as the first argument, so an email and a password make three.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: session_seeder <email> <password>\n");
        return 2;
    }
    using namespace velmora;
    try {
        ApiClient client(ApiClient::configuredBaseUrl(), std::make_shared<QtHttpTransport>());
        const QJsonObject tokens =
            waitFor(client.post(QStringLiteral("/auth/login"),
                                QJsonObject{{QStringLiteral("email"), arguments[1]},
                                            {QStringLiteral("password"), arguments[2]}}))
                .json()
                .toObject();
        SecretServiceStorage secrets(std::make_shared<OpenSslCryptoProvider>());
        SettingsPreferences preferences;
        TokenStorage storage(secrets, preferences, client.baseUrl());
        waitFor(storage.saveTokens(tokens.value(QStringLiteral("access_token")).toString(),
                                   tokens.value(QStringLiteral("refresh_token")).toString()));
        // Reached only once the tokens are saved: a failed sign-in or save throws earlier and
        // leaves the preference as it was.
        preferences.setValue(LoginPortalController::kPreferenceKey.toString(),
                             loginPortalInfo(LoginPortal::Management).wire);
    } catch (const std::exception& error) {
        // startup_bench stops on any exit code but 0; this line tells why.
        std::fprintf(stderr, "session_seeder: %s\n", error.what());
        return 1;
    }
    return 0;
}
