#pragma once

#include <QString>

namespace velmora::request_actions {

// What the request's dialog offers: replies in every status, status changes by the status. One
// action runs at a time, so nothing is offered while one is busy.
struct Offered {
    bool reply = false;
    bool reject = false; // open requests
    bool start = false;  // "OPEN" only
    bool close = false;  // all but "CLOSED" and "REJECTED"
    bool noteEditable = false;
};

Offered offered(const QString& status, bool busy);

// What a busy action is called while it runs: a reply, or the status being sent.
inline const QString kReply = QStringLiteral("REPLY");

// The snack bar after a status change: "Talep işleme alındı." and the like.
QString doneText(const QString& status);

} // namespace velmora::request_actions
