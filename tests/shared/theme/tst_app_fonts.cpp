#include "shared/theme/app_fonts.h"
#include "test_registry.h"

#include <QDir>
#include <QFont>
#include <QRawFont>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// The faces the application ships are the ones it draws with, even where the system has its own
// copies of the same families (the icon font also comes as WOFF2 files on Debian).
class TestAppFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void shippedFace_isTheOneDrawnWith_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("file");
        QTest::newRow("icons") << kIconFontFamily.toString() << u"MaterialIcons-Regular.ttf"_s;
        QTest::newRow("text") << u"Roboto"_s << u"Roboto-Regular.ttf"_s;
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
