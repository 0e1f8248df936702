#include "plugins/network/reply_relay.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace velmora {

using Event = ExchangeState::Event;

ReplyRelay::ReplyRelay(QNetworkReply* reply, QNetworkAccessManager* ownManager,
                       std::shared_ptr<ExchangeState> state, QObject* parent)
    : QObject(parent)
    , m_reply(reply)
    , m_state(std::move(state))
{
    // A reply of a manager of its own stays that manager's child.
    if (ownManager)
        ownManager->setParent(this);
    else
        reply->setParent(this);
    m_state->relay = this;
    connect(reply, &QNetworkReply::requestSent, this,
            [this] { m_state->post(Event::RequestSent); });
    connect(reply, &QNetworkReply::uploadProgress, this,
            [this] { m_state->post(Event::BodySending); });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        readHead();
        m_state->post(Event::HeadArrived);
    });
    connect(reply, &QNetworkReply::readyRead, this, &ReplyRelay::readBody);
    if (m_state->wantsProgress) {
        connect(reply, &QNetworkReply::downloadProgress, this,
                [this](qint64 received, qint64 total) {
                    m_state->post(Event::Progress, received, total);
                });
    }
    connect(reply, &QNetworkReply::errorOccurred, this, &ReplyRelay::noteError);
    connect(reply, &QNetworkReply::finished, this, &ReplyRelay::finish);
}

void ReplyRelay::abort()
{
    if (m_reply->isRunning())
        m_reply->abort();
}

void ReplyRelay::discard()
{
    m_reply->disconnect(this);
    if (m_reply->isRunning())
        m_reply->abort();
    m_state->relay = nullptr;
    deleteLater();
}

void ReplyRelay::readHead()
{
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    HeaderList headers;
    for (const auto& [name, value] : m_reply->rawHeaderPairs())
        headers.append({name, value});
    const std::lock_guard lock(m_state->mutex);
    m_state->status = status.isValid() ? std::optional(status.toInt()) : std::nullopt;
    m_state->announced = length.isValid() ? std::optional(length.toLongLong()) : std::nullopt;
    m_state->headers = std::move(headers);
    // Room for the whole announced body, made once: grown piece by piece, a large answer would
    // be reallocated again and again as it arrives. A length beyond the room is refused by the
    // starting side and gets none.
    const qint64 announced = m_state->announced.value_or(0);
    if (!m_roomMade && announced > 0 && announced <= m_state->answerRoom
        && m_state->arrived.isEmpty()) {
        m_state->arrived.reserve(announced);
        m_roomMade = true;
    }
}

void ReplyRelay::readBody()
{
    if (m_reply->bytesAvailable() <= 0)
        return;
    // Copied here, on the network thread, as it comes; the starting side takes it whole.
    const QByteArray piece = m_reply->readAll();
    bool tell = false;
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->arrived.append(piece);
        tell = !std::exchange(m_state->arrivalPosted, true);
    }
    // One word at a time: the starting side takes all that has arrived when it gets to it.
    if (tell)
        m_state->post(Event::BodyArriving);
}

void ReplyRelay::noteError()
{
    const std::lock_guard lock(m_state->mutex);
    if (m_state->abortedHere)
        return;
    m_state->error = m_reply->error();
    m_state->errorText = m_reply->errorString();
}

void ReplyRelay::finish()
{
    readHead();
    readBody();
    noteError();
    m_state->post(Event::Finished);
}

} // namespace velmora

#include "moc_reply_relay.cpp"
