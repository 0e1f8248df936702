#include "shared/kit/choice_pill.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/brand_theme.h"
#include "shared/widgets/drawable_text.h"
#include "test_registry.h"

#include <memory>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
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
        QVERIFY(worker->wait(QDeadlineTimer(testing::stretched(30'000))));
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

    // The console's service chips lead with their pictograph.
    void consoleChip_withEmoji_drawsItFromTheColourEmojiFace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pictograph");
        QTest::newRow("SaaS customers") << u"🌐 SaaS Müşterileri (3)"_s << true;
        QTest::newRow("white label") << u"🎨 White-Label (2)"_s << true;
        QTest::newRow("all, no pictograph") << u"Tümü (5)"_s << false;
    }
    void consoleChip_withEmoji_drawsItFromTheColourEmojiFace()
    {
        QFETCH(QString, text);
        QFETCH(bool, pictograph);
        if (!QFontDatabase::families().contains(emojiFontFamily()))
            QSKIP("no colour emoji face installed (scripts/deps.sh installs it)");
        qApp->setFont(QFont(kBrandFontFamily.toString()));
        ChoicePill chip(text, ChoicePill::Kind::View);
        chip.resize(chip.sizeHint());

        // Every glyph exists (none is the empty box), and the pictograph's is the emoji face's.
        QTextLayout layout(text, chip.font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        bool fromEmojiFace = false;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            QVERIFY2(!glyphs.contains(0), qPrintable(run.rawFont().familyName()));
            fromEmojiFace = fromEmojiFace || run.rawFont().familyName() == emojiFontFamily();
        }
        QCOMPARE(fromEmojiFace, pictograph);

        // As painted: the grey label on the faint fill has no saturated pixel; the colour
        // pictograph brings many.
        const QImage shot = chip.grab().toImage();
        int coloured = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                coloured += pixel.hsvSaturation() > 120 && pixel.value() > 60 ? 1 : 0;
            }
        }
        QCOMPARE(coloured > 20, pictograph);
    }

    // A label never shows the empty box of a glyph no installed face has: the pictograph goes,
    // with the space that set it apart, and the words stay.
    void drawableText_dropsOnlyWhatNoFaceCanDraw_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("needsEmojiFace");
        // A symbol of the legacy computing block, which no face the client asks for carries.
        const QString none = QString::fromUcs4(U"\U0001FB00");
        QTest::newRow("plain Turkish")
            << u"Şablonlar ve İçerik"_s << u"Şablonlar ve İçerik"_s << false;
        QTest::newRow("leading, no face")
            << none + u" Firma / Site Bilgileri"_s << u"Firma / Site Bilgileri"_s << false;
        QTest::newRow("between words, no face")
            << u"Bakım "_s + none + u" ödendi"_s << u"Bakım ödendi"_s << false;
        QTest::newRow("trailing, no face") << u"Yayında "_s + none << u"Yayında"_s << false;
        QTest::newRow("nothing but it") << none << QString() << false;
        QTest::newRow("emoji with a face") << u"🎨 White-Label"_s << u"🎨 White-Label"_s << true;
        QTest::newRow("emoji sequence with a face")
            << u"⚠️ Tehlikeli Bölge"_s << u"⚠️ Tehlikeli Bölge"_s << true;
    }
    void drawableText_dropsOnlyWhatNoFaceCanDraw()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(bool, needsEmojiFace);
        if (needsEmojiFace && !QFontDatabase::families().contains(emojiFontFamily()))
            QSKIP("no colour emoji face installed");
        QCOMPARE(drawableText(text, QFont(kBrandFontFamily.toString())), shown);
    }
};

VELMORA_TEST(TestAppFonts)
#include "tst_app_fonts.moc"
