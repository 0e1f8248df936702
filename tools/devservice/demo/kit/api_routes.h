#pragma once

#include <functional>
#include <QByteArray>
#include <QString>

namespace devservice {

class DevHttpServer;
class DemoState;
class Responder;
struct RecordedRequest;

// Every route of the demo service lives below this prefix.
inline const QString kApi = QStringLiteral("/api/v1");

// How a route file registers its handlers: one line per route, the path below kApi, each
// handler called with the demo's state.
//
//     ApiRoutes routes(server, state);
//     routes.add("GET", QStringLiteral("/dues/summary"), summary);
class ApiRoutes final {
public:
    using Handler = std::function<void(DemoState&, const RecordedRequest&, Responder&)>;

    ApiRoutes(DevHttpServer& server, DemoState& state);

    // `path` may hold {param} segments, as DevHttpServer::route takes them.
    void add(const QByteArray& method, const QString& path, Handler handler);

private:
    DevHttpServer& m_server;
    DemoState& m_state;
};

} // namespace devservice
