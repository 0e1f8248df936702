/*
 * Runs the lazily loaded PDF view factory against the renderer library in the data directory and
 * against a path where there is none. Each test builds its own factory, and a parent widget on the
 * stack that deletes any view made under it.
 */
#include "plugins/pdf/lazy_pdf_view_factory.h"
#include "sample_documents.h"
#include "test_registry.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

using test_documents::onePagePdf;

QString rendererPath()
{
    return QDir(qEnvironmentVariable("VELMORA_DATA_DIR")).filePath(u"pdf_view.so"_s);
}

} // namespace

// The PDF renderer ships as its own library and is loaded on first use.
class TestLazyPdfView : public QObject {
    Q_OBJECT

private slots:
    void firstPdf_loadsTheRendererAndMakesAView()
    {
        LazyPdfViewFactory factory(rendererPath());
        QWidget parent;
        QWidget* view = factory.createView(onePagePdf(), &parent);
        QVERIFY(view);
        QCOMPARE(view->parentWidget(), &parent);
        QCOMPARE(view->objectName(), u"securePdfView"_s);
    }

    void unreadableDocument_makesNoView()
    {
        LazyPdfViewFactory factory(rendererPath());
        QWidget parent;
        // The renderer path is the real one, so the missing view is down to the document's bytes.
        QVERIFY(!factory.createView("not a pdf", &parent));
    }

    void missingRenderer_makesNoView()
    {
        LazyPdfViewFactory factory(u"/nonexistent/pdf_view.so"_s);
        QWidget parent;
        // Registered before the call, since Qt matches only messages logged afterwards; if the
        // warning never comes, the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"PDF renderer unavailable"_s));
        QVERIFY(!factory.createView(onePagePdf(), &parent));
    }
};

VELMORA_TEST(TestLazyPdfView)
#include "tst_lazy_pdf_view.moc"
