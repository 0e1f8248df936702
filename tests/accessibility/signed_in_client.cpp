#include "signed_in_client.h"

#include "app/app_services.h"
#include "await.h"
#include "core/state/tenant_id_state.h"
#include "features/auth/domain/auth_controller.h"
#include "features/workspace/presentation/destination_workspace.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace velmora::testing {

SignedInClient::SignedInClient(const QString& signedIn, QSize size,
                               const std::function<void(devservice::DemoState&)>& seed)
    : email(signedIn)
{
    if (seed)
        seed(demo.state());
    const QJsonObject tokens =
        await(demo.client().post(u"/auth/login"_s, QJsonObject{{u"email"_s, email},
                                                               {u"password"_s, u"Velmora.2026"_s}}))
            .object();
    app = std::make_unique<TestServices>(demo.client().baseUrl(), TestServices::StartLater);
    app->storeTokens(tokens.value(u"access_token"_s).toString(),
                     tokens.value(u"refresh_token"_s).toString());
    app->start();
    // The session restore derives the active company when it ends: let it end first.
    waitUntil([this] { return app->services->auth().hasValue(); },
              "the session restore did not finish", 10000);
    demo.client().setAccessToken(tokens.value(u"access_token"_s).toString());
    const QJsonArray companies = await(demo.client().get(u"/users/me/tenants"_s)).array();
    if (!companies.isEmpty())
        app->services->activeTenant().set(companies.first().toObject().value(u"id"_s).toString());
    root = std::make_unique<VelmoraApp>(*app->services);
    root->resize(size);
    root->show();
    // The workspace is held behind the splash until its first page's load has ended: a page
    // picked before that would be laid out in a workspace not yet in the window.
    waitUntil(
        [this] {
            const QWidget* shown = root->currentPage();
            return shown && shown->findChild<DestinationWorkspace*>();
        },
        "the workspace was not shown", 10000);
}

DestinationWorkspace* SignedInClient::workspace() const
{
    return root->findChild<DestinationWorkspace*>();
}

} // namespace velmora::testing
