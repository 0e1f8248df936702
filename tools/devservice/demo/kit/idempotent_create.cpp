/*
 * Decides whether a create goes ahead or is answered with the record an earlier attempt made.
 * Callers run it before storing anything, go on only when a key comes back, and store that key in
 * the new record, or a repeat will not be recognised.
 */
#include "demo/kit/idempotent_create.h"

#include "demo/demo_state.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

namespace devservice {

std::optional<QString> replayOrKey(DemoState& state, const IdempotentCreate& create,
                                   const QString& tenantId, const QJsonObject& body,
                                   Responder& responder)
{
    const QString key = tenant_scope::trimmed(body.value(u"idempotency_key"));
    if (key.isEmpty()) {
        // The empty key returned here means "create without replay protection", unlike no value,
        // which means "already answered".
        if (create.key == IdempotentCreate::Key::Optional)
            return key;
        tenant_scope::fieldError(responder, QStringLiteral("body"),
                                 QStringLiteral("idempotency_key"),
                                 QStringLiteral("Field required"));
        return std::nullopt;
    }
    std::optional<QJsonObject> earlier;
    for (const auto& value : state.collection(create.collection)) {
        const auto record = value.toObject();
        // The company is compared too, so two companies may use the same key independently.
        if (record.value(u"tenant_id").toString() == tenantId
            && record.value(u"idempotency_key").toString() == key) {
            earlier = record;
            break;
        }
    }
    if (!earlier)
        return key;
    // The view may write to the collection (a report job moves on), so it runs after the search.
    responder.json(create.view(state, *earlier));
    return std::nullopt;
}

} // namespace devservice
