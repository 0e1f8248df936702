/*
 * Registers handlers under the common prefix on the development server, wrapping each one in a
 * lambda that supplies the demo state.
 */
#include "demo/kit/api_routes.h"

#include "server/dev_http_server.h"

namespace devservice {

ApiRoutes::ApiRoutes(DevHttpServer& server, DemoState& state)
    : m_server(server)
    , m_state(state)
{
}

void ApiRoutes::add(const QByteArray& method, const QString& path, Handler handler)
{
    // The capture refers to the state itself, so the state must outlive the route.
    m_server.route(method, kApi + path,
                   [&state = m_state, handler = std::move(handler)](const RecordedRequest& request,
                                                                    Responder responder) {
                       handler(state, request, responder);
                   });
}

} // namespace devservice
