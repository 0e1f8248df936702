/*
 * Drives the secure document body through its states with loaders that answer at once, fail, stay
 * pending or end cancelled. Each download is built as a response with a body and an optional
 * content type, and the tests then check which state the body settles in and which child widgets
 * show for it. Loads are followed through futures, so most checks poll with the event loop
 * running. The last test opens the same body inside its dialog and follows it until the dialog has
 * closed.
 */
#include "../../support/await.h"
#include "core/async/futures.h"
#include "core/network/api_request.h"
#include "core/network/http_error.h"
#include "plugins/pdf/qt_pdf_view_factory.h"
#include "sample_documents.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/progress_spinner.h"
#include "shared/widgets/secure_document_viewer.h"
#include "shared/widgets/zoomable_image_view.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QtTest>
#include <QWheelEvent>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

using test_documents::onePagePdf;

// The colour of every picture the tests send.
const QColor kPictureColour(20, 90, 220);

// Encodes a flat 40 × 30 picture with the toolkit's own writer for the named format. A missing
// encoder ends the whole run through qFatal, so a machine without the image plug-in is not
// mistaken for a viewer that cannot show the format.
QByteArray encodedPicture(const char* format)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(kPictureColour);
    QBuffer buffer;
    // QImage::save needs a device that is already open for writing.
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("no encoder for %s", format);
    return buffer.data();
}

// Qt reads GIF but does not write it: a picture of one pixel in the colour, written out.
QByteArray gifPicture()
{
    // Lengths from the literals themselves (less their closing zero): the bytes hold zeros.
    static constexpr char kScreen[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00"; // 1 × 1, two colours
    // The image: its one pixel the first colour (LZW: clear, 0, end), then the trailer.
    static constexpr char kImage[] =
        "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b";
    QByteArray gif(kScreen, sizeof kScreen - 1);
    gif.append(char(kPictureColour.red()))
        .append(char(kPictureColour.green()))
        .append(char(kPictureColour.blue()));
    // The second entry of the two-colour table, black. The pixel uses the first entry, but the
    // table must have both or the image block would be read from the wrong place.
    gif.append(3, '\0');
    gif.append(kImage, sizeof kImage - 1);
    return gif;
}

QByteArray pngPicture()
{
    return encodedPicture("PNG");
}

// A well-formed drawing, so that a test refusing it shows the viewer's choice and not a parse
// failure.
const QByteArray kViewerSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
    "<rect width=\"40\" height=\"30\" fill=\"red\"/></svg>";

// A download as the data layer builds it from the service's answer.
SecureDocumentData downloaded(const QByteArray& body, const std::optional<QByteArray>& type)
{
    // The header is added only when a type is given, so an empty optional stands for an answer
    // with no Content-Type at all, which is not the same as one with an empty value.
    ApiResponse response;
    response.status = 200;
    response.body = body;
    if (type)
        response.headers.append({"Content-Type", *type});
    return SecureDocumentData::fromResponse(response);
}

// The loader keeps its own copy of the document and can be called again, each call giving a future
// that is already finished. The counter is held by pointer, so it must outlive the body that owns
// the loader.
SecureDocumentLoader readyLoader(SecureDocumentData document, int* calls = nullptr)
{
    return [document, calls] {
        if (calls)
            ++*calls;
        return QtFuture::makeReadyFuture(document);
    };
}

// Gives an empty string both for a label that does not exist and for one that is hidden, so
// comparing with the expected text checks presence and visibility at once. A child counts as
// visible only when its parents are shown, so the body must be shown first.
QString shownText(const QWidget& body, const QString& name)
{
    auto* label = body.findChild<QLabel*>(name);
    return label && label->isVisible() ? label->text() : QString();
}

} // namespace

// The PDF view factory is a member because the bodies are handed it by the tests; as a member it
// outlives each of those local bodies.
class TestSecureDocumentViewer : public QObject {
    Q_OBJECT

    QtPdfViewFactory pdfViews;

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void pdfWithParameters_isShownAsAPdf()
    {
        int calls = 0;
        SecureDocumentBody body(
            pdfViews,
            readyLoader(downloaded(onePagePdf(), "application/pdf; charset=binary"), &calls));
        body.resize(600, 500);
        body.show();
        QTRY_COMPARE(body.state(), SecureDocumentBody::State::Pdf);
        // Showing the body and waiting for its state must not have started a second download.
        QCOMPARE(calls, 1);
        auto* view = body.findChild<QPdfView*>(u"securePdfView"_s);
        QVERIFY(view && view->isVisible());
        QVERIFY(view->document());
        // The body's state and the document's status are separate values, so the status is waited
        // for before the page count is read.
        QTRY_COMPARE(view->document()->status(), QPdfDocument::Status::Ready);
        QCOMPARE(view->document()->pageCount(), 1);
        QCOMPARE(view->pageMode(), QPdfView::PageMode::MultiPage);
    }

    // Both rows holding a real PDF are refused on their header alone: the bytes are readable, but
    // a type in capitals or a missing one is not taken for a PDF. The header column is an optional
    // so that a row can leave it out.
    void typesOutsidePdfAndImages_areNotPreviewed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<QByteArray>>("header");
        QTest::newRow("plain text")
            << QByteArray("hello") << std::optional<QByteArray>("text/plain");
        QTest::newRow("PDF in capitals")
            << onePagePdf() << std::optional<QByteArray>("application/PDF");
        QTest::newRow("no content-type header") << onePagePdf() << std::optional<QByteArray>();
        QTest::newRow("spreadsheet")
            << QByteArray("PK") << std::optional<QByteArray>("application/vnd.ms-excel");
        // A drawing names other files, which its renderer would read from this machine.
        QTest::newRow("svg") << kViewerSvg << std::optional<QByteArray>("image/svg+xml");
        QTest::newRow("picture format no decoder here reads")
            << QByteArray("\0\0\0\x18"
                          "ftypheic\0\0\0\0mif1heic")
            << std::optional<QByteArray>("image/heic");
    }

    void typesOutsidePdfAndImages_areNotPreviewed()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<QByteArray>, header);
        SecureDocumentBody viewer(pdfViews, readyLoader(downloaded(body, header)));
        viewer.resize(600, 500);
        viewer.show();
        QTRY_COMPARE(viewer.state(), SecureDocumentBody::State::Unsupported);
        QCOMPARE(shownText(viewer, u"secureDocumentUnsupported"_s),
                 u"Bu dosya türü uygulama içinde önizlenemiyor."_s);
        // Refusing must also mean that no PDF view was ever put into the body, not just that one
        // is hidden.
        QVERIFY(!viewer.findChild<QPdfView*>());
    }

    void pictures_areShownAsImages()
    {
        SecureDocumentBody viewer(pdfViews, readyLoader(downloaded(pngPicture(), "image/png")));
        viewer.resize(600, 500);
        viewer.show();
        QTRY_COMPARE(viewer.state(), SecureDocumentBody::State::Image);
        auto* view = viewer.findChild<ZoomableImageView*>(u"secureImageView"_s);
        QVERIFY(view->isVisible());
        // Zoom is relative to the fitted size, not to the picture's pixels. In a view 600 wide the
        // fitted scale would be 600 / 40 = 15, and zoom would still read 1.0.
        QCOMPARE(view->zoom(), 1.0);
        // Fitted: the 40 × 30 picture fills the width of the view without cropping.
        QCOMPARE(view->transform().m11(), view->viewport()->width() / 40.0);
        const QPointF centre = view->viewport()->rect().center();
        // One wheel notch up, 120 in angle delta, over the middle of the view. It goes to the
        // viewport because that is the widget of a scroll area that receives wheel events.
        QWheelEvent wheel(centre, view->viewport()->mapToGlobal(centre), {}, QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &wheel);
        QVERIFY(view->zoom() > 1.0);
    }

    // An "image/" type is shown as the picture its bytes are, in whatever format the toolkit and
    // its image plug-ins read, whichever picture type it was sent as.
    void pictures_areShownInTheFormatTheirBytesAreIn_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("png") << pngPicture() << QByteArray("image/png");
        QTest::newRow("jpeg") << encodedPicture("JPEG") << QByteArray("image/jpeg");
        QTest::newRow("webp") << encodedPicture("WEBP") << QByteArray("image/webp");
        QTest::newRow("gif") << gifPicture() << QByteArray("image/gif");
        QTest::newRow("bmp") << encodedPicture("BMP") << QByteArray("image/bmp");
        QTest::newRow("tiff") << encodedPicture("TIFF") << QByteArray("image/tiff");
        QTest::newRow("jpeg sent as png") << encodedPicture("JPEG") << QByteArray("image/png");
        QTest::newRow("generic picture type")
            << encodedPicture("BMP") << QByteArray("image/x-ms-bmp");
    }

    void pictures_areShownInTheFormatTheirBytesAreIn()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, header);
        SecureDocumentBody viewer(pdfViews, readyLoader(downloaded(body, header)));
        viewer.resize(600, 500);
        viewer.show();
        QTRY_COMPARE(viewer.state(), SecureDocumentBody::State::Image);
        auto* view = viewer.findChild<ZoomableImageView*>(u"secureImageView"_s);
        QVERIFY(view && view->isVisible());
        // Grabs what is really painted instead of asking the view for its picture. The centre
        // pixel is covered by a fitted picture whatever margins are left around it.
        const QImage shown = view->viewport()->grab().toImage();
        const QColor centre = shown.pixelColor(shown.rect().center());
        // Within what a lossy format changes of a flat colour.
        QVERIFY2(qAbs(centre.red() - kPictureColour.red()) <= 8
                     && qAbs(centre.green() - kPictureColour.green()) <= 8
                     && qAbs(centre.blue() - kPictureColour.blue()) <= 8,
                 qPrintable(centre.name()));
    }

    // A drawing is not shown whatever type it is sent as; a picture that cannot be read, cut
    // short or damaged, fails like a download, with the retry.
    void picturesThatAreNotShown_data()
    {
        // The expected state differs by how far reading gets. The first 60 bytes of a PNG still
        // hold the 8-byte signature and the 25-byte header chunk, so it is recognised as a picture
        // and then fails for want of its pixels. Text and drawings are not recognised as a picture
        // at all and end as unsupported.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<SecureDocumentBody::State>("state");
        QTest::newRow("svg sent as png")
            << kViewerSvg << QByteArray("image/png") << SecureDocumentBody::State::Unsupported;
        QTest::newRow("text sent as png") << QByteArray("not a picture") << QByteArray("image/png")
                                          << SecureDocumentBody::State::Unsupported;
        QTest::newRow("png cut short") << pngPicture().left(60) << QByteArray("image/png")
                                       << SecureDocumentBody::State::Failed;
    }

    void picturesThatAreNotShown()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, header);
        QFETCH(SecureDocumentBody::State, state);
        SecureDocumentBody viewer(pdfViews, readyLoader(downloaded(body, header)));
        viewer.resize(600, 500);
        viewer.show();
        // Waits only for loading to end and compares afterwards, so a wrong final state is
        // reported by name at once and not as a timeout.
        QTRY_VERIFY(viewer.state() != SecureDocumentBody::State::Loading);
        QCOMPARE(viewer.state(), state);
        // Holds for both outcomes: neither a refused nor a damaged picture may leave an image view
        // behind.
        QVERIFY(!viewer.findChild<ZoomableImageView*>());
        if (state == SecureDocumentBody::State::Unsupported)
            QCOMPARE(shownText(viewer, u"secureDocumentUnsupported"_s),
                     u"Bu dosya türü uygulama içinde önizlenemiyor."_s);
        else
            QCOMPARE(shownText(viewer, u"secureDocumentFailedText"_s),
                     u"Dosya güvenli biçimde açılamadı."_s);
    }

    void failingLoad_showsTheMessageAndRetryLoadsAgain()
    {
        int calls = 0;
        // Declared before the body because the loader refers to it and to the counter by
        // reference; the body is destroyed first, while both still exist.
        QPromise<SecureDocumentData> second;
        SecureDocumentBody body(pdfViews, [&]() -> QFuture<SecureDocumentData> {
            // The first call fails at once. The second hands out a future that stays open until
            // the test finishes the promise, which keeps the loading state in place long enough to
            // be checked.
            ++calls;
            if (calls == 1)
                return failedFuture<SecureDocumentData>(
                    HttpError(HttpErrorKind::ConnectionError, u"bağlantı yok"_s));
            second.start();
            return second.future();
        });
        body.resize(600, 500);
        body.show();
        QTRY_COMPARE(body.state(), SecureDocumentBody::State::Failed);
        QCOMPARE(shownText(body, u"secureDocumentFailedText"_s),
                 u"Dosya güvenli biçimde açılamadı."_s);
        auto* retry = body.findChild<ActionButton*>(u"secureDocumentRetry"_s);
        QCOMPARE(retry->text(), u"Tekrar dene"_s);
        QCOMPARE(retry->iconName(), u"refresh"_s);

        // The click is handled before mouseClick returns, so the second call and the return to
        // Loading are checked without waiting. Nothing can move the state on yet, since the second
        // promise is still open.
        QTest::mouseClick(retry, Qt::LeftButton);
        QCOMPARE(calls, 2);
        QCOMPARE(body.state(), SecureDocumentBody::State::Loading);
        QVERIFY(body.findChild<ProgressSpinner*>()->isVisible());

        // The result has to be added before finish, as a finished promise takes no more results.
        second.addResult(downloaded(onePagePdf(), "application/pdf"));
        second.finish();
        QTRY_COMPARE(body.state(), SecureDocumentBody::State::Pdf);
    }

    void loadEndingCancelled_countsAsAFailure()
    {
        // Destroying a started promise that was not finished cancels its future and ends it
        // without a result. The body has to treat that as a failure, or it would stay on the
        // spinner for good.
        SecureDocumentBody body(pdfViews, [] {
            QPromise<SecureDocumentData> abandoned;
            abandoned.start();
            return abandoned.future(); // the promise goes away unfinished
        });
        body.show();
        QTRY_COMPARE(body.state(), SecureDocumentBody::State::Failed);
    }

    void unreadablePdf_showsTheFailure()
    {
        // The type is accepted as a PDF, so this failure comes from reading the bytes, after the
        // download itself succeeded. It ends in the same state as a failed download.
        SecureDocumentBody body(pdfViews,
                                readyLoader(downloaded("%PDF-1.4 broken", "application/pdf")));
        body.show();
        QTRY_COMPARE(body.state(), SecureDocumentBody::State::Failed);
    }

    void viewer_opensADialogAndClosesWithKapat()
    {
        QWidget window;
        window.resize(1280, 720);
        window.show();
        int calls = 0;
        QFuture<void> closed = showSecureDocumentViewer(
            &window, pdfViews, readyLoader(downloaded(onePagePdf(), "application/pdf"), &calls),
            u"Makbuz · Mart 2026"_s);
        // Looked up without waiting: the dialog must already be a child of the window when the
        // call returns.
        auto* dialog = window.findChild<AppModal*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->maxWidth(), 980);
        QCOMPARE(dialog->findChild<QLabel*>(u"appModalTitle"_s)->text(), u"Makbuz · Mart 2026"_s);
        // The subtitle is read through its accessible name, unlike the title, which is read from
        // the label's text.
        QCOMPARE(dialog->findChild<QLabel*>(u"appModalSubtitle"_s)->accessibleName(),
                 u"Dosya yetkili oturumla indirildi; public bağlantı oluşturulmadı."_s);
        QCOMPARE(dialog->findChild<QWidget*>(u"secureDocumentBox"_s)->height(), 504);
        auto* body = dialog->findChild<SecureDocumentBody*>();
        QTRY_COMPARE(body->state(), SecureDocumentBody::State::Pdf);
        QCOMPARE(calls, 1);

        auto* close = dialog->findChild<ActionButton*>(u"secureDocumentClose"_s);
        QCOMPARE(close->text(), u"Kapat"_s);
        QTest::mouseClick(close, Qt::LeftButton);
        // The returned future finishes on closing, but the dialog may be deleted later by the
        // event loop, so its absence is polled for separately.
        testing::await(closed);
        QTRY_VERIFY(!window.findChild<AppModal*>());
    }
};

VELMORA_TEST(TestSecureDocumentViewer)
#include "tst_secure_document_viewer.moc"
