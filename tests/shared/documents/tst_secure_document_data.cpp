/*
 * Checks how a document is built from a service answer: its type comes from the Content-Type
 * header and its bytes from the body. Each row supplies one header list, and the test puts it on
 * the same 200 answer.
 */
#include "core/network/api_request.h"
#include "shared/documents/secure_document_data.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestSecureDocumentData : public QObject {
    Q_OBJECT

private slots:
    void contentType_data()
    {
        QTest::addColumn<HeaderList>("headers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("parameters are cut at the first semicolon")
            << HeaderList{{"Content-Type", "application/pdf; charset=binary"}}
            << u"application/pdf"_s;
        QTest::newRow("header name in lower case")
            << HeaderList{{"content-type", "image/png"}} << u"image/png"_s;
        QTest::newRow("capitals of the value are kept")
            << HeaderList{{"Content-Type", "application/PDF"}} << u"application/PDF"_s;
        // Only the text from the semicolon on is dropped, so the space before it stays in the
        // expected value.
        QTest::newRow("the part before the semicolon is not trimmed")
            << HeaderList{{"Content-Type", "image/jpeg ;q=1"}} << u"image/jpeg "_s;
        QTest::newRow("missing header")
            << HeaderList{{"Content-Length", "3"}} << u"application/octet-stream"_s;
        // The default type depends on the header being absent, not on its value being empty, in
        // contrast to the row above.
        QTest::newRow("empty header stays empty") << HeaderList{{"Content-Type", ""}} << QString();
    }

    void contentType()
    {
        QFETCH(HeaderList, headers);
        QFETCH(QString, expected);
        ApiResponse response;
        response.status = 200;
        response.headers = headers;
        response.body = "%PDF";
        const auto document = SecureDocumentData::fromResponse(response);
        QCOMPARE(document.contentType, expected);
        // Repeated for each row: whatever the header holds, even nothing, the body must arrive
        // unchanged.
        QCOMPARE(document.bytes, QByteArray("%PDF"));
    }
};

VELMORA_GUILESS_TEST(TestSecureDocumentData)
#include "tst_secure_document_data.moc"
