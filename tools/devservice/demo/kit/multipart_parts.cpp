/*
 * Splits a multipart/form-data body into its parts by searching for the boundary named in the
 * Content-Type header. Each pass of the loop starts on a delimiter, takes the headers up to the
 * blank line and the data up to the next delimiter. A body that breaks off yields the parts
 * completed so far.
 */
#include "demo/kit/multipart_parts.h"

#include "server/dev_http_server.h"

namespace devservice {

namespace {

// The value of `key="..."` in a Content-Disposition line; empty without it.
QString multipartQuotedValue(const QByteArray& line, const QByteArray& key)
{
    qsizetype from = 0;
    while ((from = line.indexOf(QByteArray(key + "=\""), from)) >= 0) {
        // "name" must not match the end of "filename".
        const bool whole = from == 0 || line.at(from - 1) == ' ' || line.at(from - 1) == ';';
        // Skips the key, the equals sign and the opening quote: for name="file" that is 4 + 2 = 6
        // characters.
        const qsizetype begin = from + key.size() + 2;
        if (whole)
            return QString::fromUtf8(line.mid(begin, line.indexOf('"', begin) - begin));
        from = begin;
    }
    return {};
}

} // namespace

QList<MultipartPart> multipartParts(const RecordedRequest& request)
{
    QList<MultipartPart> parts;
    const QByteArray type = request.header("Content-Type");
    const qsizetype at = type.indexOf("boundary=");
    if (!type.toLower().startsWith("multipart/form-data") || at < 0)
        return parts;
    QByteArray boundary = type.mid(at + 9);
    // Further parameters may follow the boundary, which may itself be quoted; neither belongs to
    // the delimiter.
    if (boundary.contains(';'))
        boundary = boundary.left(boundary.indexOf(';'));
    boundary = boundary.trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() >= 2)
        boundary = boundary.mid(1, boundary.size() - 2);
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;
    const QByteArray& body = request.body;
    qsizetype start = body.indexOf(delimiter);
    while (start >= 0) {
        start += delimiter.size();
        // Two dashes straight after the delimiter mark the end of the body.
        if (body.mid(start, 2) == "--")
            break;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", start);
        // The line break before a delimiter belongs to the delimiter, so searching for both
        // together keeps it out of the data.
        const qsizetype next = body.indexOf(QByteArray("\r\n" + delimiter), start);
        if (headersEnd < 0 || next < 0 || headersEnd > next)
            break;
        MultipartPart part;
        // The four bytes of the blank line are skipped: with headersEnd 60 and next 75, the data
        // is the 11 bytes from 64.
        part.data = body.mid(headersEnd + 4, next - headersEnd - 4);
        // Splitting on the line feed leaves a carriage return on each line, which trimming
        // removes.
        for (const QByteArray& rawLine : body.mid(start, headersEnd - start).split('\n')) {
            const QByteArray line = rawLine.trimmed();
            const QByteArray lower = line.toLower();
            if (lower.startsWith("content-type:"))
                part.contentType = line.mid(13).trimmed();
            if (lower.startsWith("content-disposition:")) {
                part.name = multipartQuotedValue(line, "name");
                part.fileName = multipartQuotedValue(line, "filename");
            }
        }
        if (!part.name.isEmpty())
            parts.append(part);
        // Steps over the line break only, so the next pass begins on the delimiter itself.
        start = next + 2;
    }
    return parts;
}

} // namespace devservice
