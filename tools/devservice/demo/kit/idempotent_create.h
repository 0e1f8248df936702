#pragma once

#include <functional>
#include <optional>
#include <QJsonObject>
#include <QString>

namespace devservice {

class DemoState;
class Responder;

// A create the client may send again after a lost answer (a collection, a report order, a
// reminder) carries an `idempotency_key`, which the record it makes keeps. Sent again with the
// same key, it is answered with the company's earlier record and nothing is made twice.
struct IdempotentCreate {
    enum class Key { Required, Optional };
    using View = std::function<QJsonObject(DemoState&, const QJsonObject& earlier)>;

    QString collection; // where the records keep the key they were made with
    View view;          // the earlier record as the create answers it, with 200
    Key key = Key::Required;
};

// The body's key, trimmed, for the record about to be made (empty when an optional key is
// absent). Answers the request itself and returns nothing when the key is required and missing
// (422) or when the company already made a record with it (200 with its view).
std::optional<QString> replayOrKey(DemoState& state, const IdempotentCreate& create,
                                   const QString& tenantId, const QJsonObject& body,
                                   Responder& responder);

} // namespace devservice
