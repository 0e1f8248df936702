#pragma once

#include "plugins/network/exchange_state.h"

#include <memory>
#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;

namespace velmora {

// The network thread's side of one exchange: it follows the reply, keeps what arrives in the
// exchange's state and tells the starting side. It owns the reply (and the manager of a request
// that has one of its own).
class ReplyRelay final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReplyRelay)

public:
    ReplyRelay(QNetworkReply* reply, QNetworkAccessManager* ownManager,
               std::shared_ptr<ExchangeState> state, QObject* parent);

    // The starting side broke the exchange off; the reply finishes as aborted.
    void abort();
    // The starting side has gone: the reply is aborted without a word and deleted, with this.
    void discard();

private:
    void readHead();
    void readBody();
    void noteError();
    void finish();

    QNetworkReply* m_reply;
    std::shared_ptr<ExchangeState> m_state;
    bool m_roomMade = false;
};

} // namespace velmora
