#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/shown_ground.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QImage>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// The tile as laid out in a window of its own, painted onto nothing.
struct ShownTile {
    QWidget window;
    AccentIconTile* tile;

    explicit ShownTile(AccentIconTile* shown)
        : tile(shown)
    {
        auto* row = new QHBoxLayout(&window);
        row->addWidget(tile);
        window.show();
    }
    QImage painted() const
    {
        QImage image(tile->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        tile->render(&image, QPoint(), QRegion(), {});
        return image.convertToFormat(QImage::Format_ARGB32);
    }
};

// Whether some opaque pixel of `image` has about the colour `expected`.
bool paintsIn(const QImage& image, const QColor& expected)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 230 && qAbs(pixel.red() - expected.red()) <= 24
                && qAbs(pixel.green() - expected.green()) <= 24
                && qAbs(pixel.blue() - expected.blue()) <= 24)
                return true;
        }
    }
    return false;
}

const QColor kFixedGreen = QColor::fromRgb(0x2E, 0x7D, 0x32);

} // namespace

class TestAccentIconTile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void paints_itsShapeFillAndInk_data()
    {
        QTest::addColumn<bool>("circle");
        QTest::addColumn<QString>("tint");
        QTest::addColumn<qreal>("fillOpacity");
        QTest::addColumn<QString>("letter");
        QTest::newRow("the accent on a rounded square") << false << QString() << 0.0 << QString();
        QTest::newRow("a fixed colour on a circle") << true << u"green"_s << 0.16 << QString();
        QTest::newRow("a letter on a circle") << true << u"green"_s << 0.16 << u"A"_s;
        QTest::newRow("the icon alone") << false << u"green"_s << 0.0 << QString();
        QTest::newRow("the theme's accent by an invalid colour")
            << true << u"accent"_s << 0.13 << QString();
    }
    void paints_itsShapeFillAndInk()
    {
        QFETCH(bool, circle);
        QFETCH(QString, tint);
        QFETCH(qreal, fillOpacity);
        QFETCH(QString, letter);
        ShownTile shown(new AccentIconTile(u"shield"_s, {44, 4, 24, false, circle}));
        AccentIconTile* tile = shown.tile;
        if (tint == u"green")
            tile->setTint(kFixedGreen, fillOpacity);
        else if (tint == u"accent")
            tile->setTint(QColor(), fillOpacity);
        if (!letter.isEmpty())
            tile->setLetter(letter);
        QCOMPARE(tile->size(), QSize(44, 44));
        const auto& tokens = velmoraTokens(tile);
        const QColor ink = tint == u"green" ? kFixedGreen : tokens.accent;
        QCOMPARE(tile->color(), ink);
        const QImage image = shown.painted();
        // The icon is drawn in its ink; a letter is text, in the ink's shade that reads on the
        // tile's fill.
        QVERIFY(paintsIn(image, letter.isEmpty()
                                    ? ink
                                    : readableOnFill(ink, withOpacity(ink, fillOpacity), tile)));
        // Its fill stands behind it, away from the icon: the soft accent, or the ink as faint as
        // asked, or nothing.
        const QColor fill = image.pixelColor(22, 3);
        if (tint.isEmpty()) {
            const QColor soft = tokens.accentSoft;
            QVERIFY2(qAbs(fill.alphaF() - soft.alphaF()) < 0.02,
                     qPrintable(fill.name(QColor::HexArgb)));
        } else {
            QVERIFY2(qAbs(fill.alphaF() - fillOpacity) < 0.02,
                     qPrintable(fill.name(QColor::HexArgb)));
        }
        // A circle leaves its corners bare; the square fills them but for its small radius.
        const bool unfilled = !tint.isEmpty() && fillOpacity == 0;
        QCOMPARE(image.pixelColor(2, 2).alpha() == 0, circle || unfilled);
        if (!letter.isEmpty()) {
            QCOMPARE(tile->letter(), letter);
            QCOMPARE(QAccessible::queryAccessibleInterface(tile)->text(QAccessible::Name), letter);
        }
    }

    // A unit's number on the debtors' round badge, in 12-pixel type: whole where it fits
    // inside the badge, else cut with an ellipsis, never drawn over the badge's edge.
    void avatar_numberInSmallType_wholeOrCutInsideTheBadge_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("cut");
        QTest::newRow("three digits") << u"105"_s << false;
        QTest::newRow("block and number") << u"A-12"_s << false;
        QTest::newRow("too long for the badge") << u"1002003004"_s << true;
    }
    void avatar_numberInSmallType_wholeOrCutInsideTheBadge()
    {
        QFETCH(QString, number);
        QFETCH(bool, cut);
        ShownTile shown(AccentIconTile::avatar(number, 40, nullptr, 12));
        QCOMPARE(shown.tile->size(), QSize(40, 40));
        QCOMPARE(QAccessible::queryAccessibleInterface(shown.tile)->text(QAccessible::Name),
                 number);
        const QImage image = shown.painted();
        // The letters are the opaque pixels: the soft accent behind them is faint.
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).alpha() > 128)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!ink.isEmpty());
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0); // a circle
        QVERIFY2(ink.left() >= 3 && ink.right() <= 36, qPrintable(QString::number(ink.width())));
        QFont type = shown.tile->font();
        type.setPixelSize(12);
        type.setWeight(QFont::Black);
        const QRect whole = QFontMetrics(type).tightBoundingRect(number);
        QVERIFY2(ink.height() <= whole.height() + 1, qPrintable(QString::number(ink.height())));
        if (cut)
            QVERIFY2(ink.width() < whole.width() - 8, qPrintable(QString::number(ink.width())));
        else
            QVERIFY2(ink.width() >= whole.width() - 2, qPrintable(QString::number(ink.width())));
    }

    void tint_readWhenPainted_followsTheTheme()
    {
        ShownTile shown(new AccentIconTile(u"person"_s, {36, 0, 22, false, true}));
        shown.tile->setTint([](const QWidget* on) { return velmoraTokens(on).textMuted; }, 0.14);
        testing::applyThemeForTest(ThemeMode::Dark);
        QCOMPARE(shown.tile->color(), VelmoraTokens::dark().textMuted);
        QVERIFY(paintsIn(shown.painted(), VelmoraTokens::dark().textMuted));
        testing::applyThemeForTest(ThemeMode::Light);
        QCOMPARE(shown.tile->color(), VelmoraTokens::light().textMuted);
        QVERIFY(paintsIn(shown.painted(), VelmoraTokens::light().textMuted));
    }
};

VELMORA_TEST(TestAccentIconTile)
#include "tst_accent_icon_tile.moc"
