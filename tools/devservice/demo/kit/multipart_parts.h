#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace devservice {

struct RecordedRequest;

// One part of a multipart/form-data body.
struct MultipartPart {
    QString name;
    QString fileName; // empty for a plain field
    QByteArray contentType;
    QByteArray data;
};

// Every part of the request's multipart/form-data body in the order sent, several of one name
// included; none when the body is not multipart or its boundary is missing.
QList<MultipartPart> multipartParts(const RecordedRequest& request);

} // namespace devservice
