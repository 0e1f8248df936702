#pragma once

#include "server/dev_http_server.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace velmora::testing {

// The JSON object a request to the scripted service carried (empty for none or another kind).
inline QJsonObject bodyOf(const devservice::RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace velmora::testing
