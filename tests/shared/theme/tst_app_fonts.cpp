#include "shared/theme/app_fonts.h"
#include "shared/theme/brand_theme.h"
#include "test_registry.h"

#include <memory>
#include <QDir>
#include <QFont>
#include <QRawFont>
#include <QThread>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// The faces the application ships are the ones it draws with, even where the system has its own
// copies of the same families (the icon font also comes as WOFF2 files on Debian).
class TestAppFonts : public QObject {
    Q_OBJECT

private slots:
    // As the application starts: the files are added on a worker while the UI thread makes the
    // services, and the brand family is substituted on the UI thread afterwards.
    void initTestCase()
    {
        bool added = false;
        std::unique_ptr<QThread> worker(QThread::create(
            [&added] { added = addAppFontFiles(qEnvironmentVariable("VELMORA_DATA_DIR")); }));
        worker->start();
        QVERIFY(worker->wait(QDeadlineTimer(30'000)));
        QVERIFY(added);
        substituteBrandFontFamily();
    }

    void shippedFace_isTheOneDrawnWith_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("file");
        QTest::newRow("icons") << kIconFontFamily.toString() << u"MaterialIcons-Regular.ttf"_s;
        QTest::newRow("text") << u"Roboto"_s << u"Roboto-Regular.ttf"_s;
        QTest::newRow("brand family") << kBrandFontFamily.toString() << u"Roboto-Regular.ttf"_s;
    }

    void shippedFace_isTheOneDrawnWith()
    {
        QFETCH(QString, family);
        QFETCH(QString, file);
        QFont font(family);
        font.setPixelSize(24);
        font.setStyleStrategy(QFont::NoFontMerging);
        const QRawFont used = QRawFont::fromFont(font);
        const QRawFont shipped(
            QDir(qEnvironmentVariable("VELMORA_DATA_DIR")).filePath(u"fonts/"_s + file), 24);
        QVERIFY(used.isValid() && shipped.isValid());
        // The header differs between copies (a WOFF2 copy has its own flags and checksum).
        QCOMPARE(used.fontTable("head"), shipped.fontTable("head"));
        QCOMPARE(used.fontTable("glyf").size(), shipped.fontTable("glyf").size());
    }
};

VELMORA_TEST(TestAppFonts)
#include "tst_app_fonts.moc"
