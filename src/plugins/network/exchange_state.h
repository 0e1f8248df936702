#pragma once

#include "core/network/api_request.h"

#include <mutex>
#include <optional>
#include <QByteArray>
#include <QNetworkReply>
#include <QString>

namespace velmora {

class QtHttpExchange;
class ReplyRelay;

// One exchange as the network thread has seen it so far, shared by the two sides: the reply's
// relay on the network thread writes it, and the exchange on the thread that started the
// request reads it and takes the body. The body is gathered here as it arrives, so that the
// starting thread is handed it in one piece instead of copying it out as it grows.
struct ExchangeState {
    enum class Event { RequestSent, BodySending, HeadArrived, BodyArriving, Progress, Finished };

    // Hands `event` to the starting side on its own thread, unless that side has gone.
    void post(Event event, qint64 received = 0, qint64 total = 0);

    std::mutex mutex;
    // Everything below is guarded by `mutex`, except `wantsProgress` and `relay`.
    QtHttpExchange* receiver = nullptr; // null once the starting side has gone
    std::optional<int> status;
    std::optional<qint64> announced;
    HeaderList headers;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;
    bool abortedHere = false; // the starting side broke it off, and its error stands
    QByteArray arrived;       // body received and not yet taken
    bool arrivalPosted = false;

    // Set before the request goes out, then only read: whether anyone listens to the download's
    // progress (each report wakes the starting thread), and the room an answer taken whole may
    // be given at once (HttpOutgoing::answerRoom).
    bool wantsProgress = false;
    qint64 answerRoom = 0;
    // The network thread's own: set there when the request goes out, read only there.
    ReplyRelay* relay = nullptr;
};

} // namespace velmora
