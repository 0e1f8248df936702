#include "plain_page_run.h"

#include "core/diagnostics/resident_memory.h"
#include "measured_window.h"
#include "page_sample.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringListModel>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

// Longer than any answer of the stand-in on loopback takes, however loaded the machine: it works
// out a long list before the first byte of its answer (fifty thousand declared payments, 9 s).
constexpr int kSilenceMs = 20'000;

// A record as one line: its first few plain values.
QString lineOf(const QJsonValue& record)
{
    if (!record.isObject())
        return record.toVariant().toString();
    QStringList parts;
    const QJsonObject object = record.toObject();
    for (auto it = object.begin(); it != object.end() && parts.size() < 4; ++it) {
        if (it->isString())
            parts.append(it->toString());
        else if (it->isDouble())
            parts.append(QString::number(it->toDouble()));
    }
    return parts.join(u" · "_s);
}

// The records of an answer: the elements of its list, or of the lists it holds, or the answer.
void appendRows(const QJsonDocument& answer, QStringList& rows)
{
    if (answer.isArray()) {
        for (const QJsonValue& record : answer.array())
            rows.append(lineOf(record));
        return;
    }
    const QJsonObject object = answer.object();
    bool listed = false;
    for (const QJsonValue& value : object) {
        if (!value.isArray())
            continue;
        listed = true;
        for (const QJsonValue& record : value.toArray())
            rows.append(lineOf(record));
    }
    if (!listed)
        rows.append(lineOf(object));
}

} // namespace

int measurePlainPage(QApplication& application, const QString& readsFile, bool readsBefore)
{
    QFile file(readsFile);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QJsonObject reads = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray before = readsBefore ? reads[u"before"_s].toArray() : QJsonArray();
    const QJsonArray measured = reads[u"measured"_s].toArray();

    QTextStream out(stdout);
    MeasuredWindow window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.resize(1280, 800);
    QNetworkAccessManager network;
    QStringListModel model;
    QStringList rows;
    QListView* list = nullptr;
    QElapsedTimer clock;
    PageSample sample;
    bool started = false;
    bool shown = false;

    const auto showRows = [&] {
        // A page whose answers hold no records still shows something: one row.
        model.setStringList(rows.isEmpty() ? QStringList{u"—"_s} : rows);
    };
    std::function<void(const QNetworkRequest&, bool, const std::function<void()>&)> send;
    send = [&](const QNetworkRequest& request, bool again, const std::function<void()>& done) {
        QNetworkReply* reply = network.get(request);
        QObject::connect(
            reply, &QNetworkReply::finished, &window, [&, reply, request, again, done] {
                reply->deleteLater();
                if (reply->error() == QNetworkReply::OperationCanceledError && again) {
                    QTextStream(stderr) << "no answer in " << kSilenceMs
                                        << " ms, asked again: " << request.url().path() << Qt::endl;
                    send(request, false, done);
                    return;
                }
                const QByteArray answer = reply->readAll();
                sample.longestAnswerBytes =
                    std::max<qint64>(sample.longestAnswerBytes, answer.size());
                appendRows(QJsonDocument::fromJson(answer), rows);
                done();
            });
    };
    // Sends every read of `list` and calls `done` once all are answered.
    const auto sendAll = [&](const QJsonArray& list, const std::function<void()>& done) {
        if (list.isEmpty()) {
            done();
            return;
        }
        auto waiting = std::make_shared<qsizetype>(list.size());
        for (const QJsonValue& read : list) {
            QNetworkRequest request(QUrl(read[u"url"_s].toString(), QUrl::StrictMode));
            for (const QJsonValue& header : read[u"headers"_s].toArray())
                request.setRawHeader(header[0].toString().toLatin1(),
                                     header[1].toString().toLatin1());
            // As the client does, a read that hears nothing for a while gives up and is asked
            // once more, rather than holding the round until the program's own deadline.
            request.setTransferTimeout(kSilenceMs);
            send(request, true, [waiting, done] {
                if (--*waiting == 0)
                    done();
            });
        }
    };
    const auto click = [&] {
        // As on the workspace's side: the empty window is on screen before the click.
        QGuiApplication::sync();
        clock.start();
        window.startRecording({});
        list = new QListView;
        list->setUniformItemSizes(true);
        list->setModel(&model);
        layout->addWidget(list);
        sendAll(measured, showRows);
    };
    window.setAfterFrame([&] {
        if (!started) {
            // The empty window is on screen: now the user clicks.
            started = true;
            QTimer::singleShot(0, &window, click);
            return;
        }
        if (shown || model.rowCount() == 0)
            return;
        shown = true;
        sample.frameMs = double(clock.nsecsElapsed()) / 1e6;
        sample.rssKb = velmora::residentKilobytes();
        QTimer::singleShot(100, &window, [&] {
            sample.stallMs = window.longestStallMs();
            out << resultLine(sample) << Qt::endl;
            application.quit();
        });
    });
    QTimer::singleShot(30'000, &window, [&application, &out] {
        out << "the plain view showed no rows in 30 s" << Qt::endl;
        application.exit(1);
    });
    // What the workspace had read before its click is at hand before this one.
    sendAll(before, [&window] { window.show(); });
    return application.exec();
}

} // namespace bench
