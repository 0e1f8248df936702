/*
 * Checks makeTokenLabel() and makeElidedLabel(), which build a label from a spec, and the inks a
 * token label's spec may carry. Data rows hold the spec's fields; the tests pass them in and read
 * them back from the finished widget as role, font, name, wrapping or line count, and tool tip.
 * The ink tests also change the theme and compare the colour drawn in the shown window. The theme
 * outlives a single row, so a row that turns it dark relies on cleanup() to bring light back.
 */
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/elided_label_spec.h"
#include "shared/widgets/token_label_spec.h"
#include "shown_contrast.h"
#include "test_registry.h"
#include "themed_application.h"

#include <memory>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestTokenLabelSpec : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }
    // Runs after each data row, not just after each test. The dark rows of the toneInk test end in
    // dark, and later tests here expect to start in light.
    void cleanup() { testing::applyThemeForTest(ThemeMode::Light); }

    void makeTokenLabel_showsTheTextInTheSpecsLook_data()
    {
        QTest::addColumn<TokenLabel::Role>("role");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<QFont::Weight>("weight");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("name");
        QTest::newRow("a wrapped primary title, named")
            << TokenLabel::Role::Primary << 18.0 << QFont::Bold << true << u"historyTitle"_s;
        QTest::newRow("one muted line, unnamed")
            << TokenLabel::Role::Muted << 12.0 << QFont::Normal << false << QString();
        QTest::newRow("a demi-bold accent note")
            << TokenLabel::Role::Accent << 13.0 << QFont::DemiBold << true << u"note"_s;
    }
    void makeTokenLabel_showsTheTextInTheSpecsLook()
    {
        QFETCH(TokenLabel::Role, role);
        QFETCH(qreal, size);
        QFETCH(QFont::Weight, weight);
        QFETCH(bool, wrap);
        QFETCH(QString, name);
        QWidget window;
        // The text holds tags on purpose: were it taken as rich text, the name would turn bold and
        // the tags would vanish from view.
        TokenLabel* label = makeTokenLabel(
            u"Ali <b>Veli</b>"_s,
            {.role = role, .size = size, .weight = weight, .wrap = wrap, .name = name}, &window);
        QCOMPARE(label->parentWidget(), &window);
        QCOMPARE(label->objectName(), name);
        QCOMPARE(label->role(), role);
        QCOMPARE(label->wordWrap(), wrap);
        // The spec's size is a real number but a font's pixel size is whole, so the expected value
        // is rounded: 18.0 gives 18.
        QCOMPARE(label->font().pixelSize(), qRound(size));
        QCOMPARE(label->font().weight(), weight);
        // What a person typed is shown as typed.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), u"Ali <b>Veli</b>"_s);
        window.show();
        // roleColor() gives the expected colour, so the rows need no colour values of their own
        // and the check does not depend on the theme's exact shades.
        QCOMPARE(label->palette().color(QPalette::WindowText), label->roleColor());
    }

    void makeTokenLabel_byDefault_isOneSecondaryLineOf14()
    {
        // The label is made without a parent, so nothing else would delete it; the unique_ptr owns
        // it.
        std::unique_ptr<TokenLabel> label(makeTokenLabel(u"Kayıt"_s, {}));
        QCOMPARE(label->role(), TokenLabel::Role::Secondary);
        QCOMPARE(label->font().pixelSize(), 14);
        QCOMPARE(label->font().weight(), QFont::Normal);
        QVERIFY(!label->wordWrap());
        QVERIFY(label->objectName().isEmpty());
    }

    // An ink of its own is asked again when the theme changes, as the role's colour is.
    void makeTokenLabel_withAnInk_drawsInIt_inEitherTheme()
    {
        QWidget window;
        TokenLabel* label = makeTokenLabel(u"Ödendi"_s,
                                           {.ink =
                                                [](const QWidget* on) {
                                                    // The ink is a function, not a colour: it reads the
                                                    // theme from the widget it is given at each call. A
                                                    // fixed QColor taken here could not follow a later
                                                    // switch.
                                                    return velmoraTokens(on).isDark()
                                                               ? QColor(0x6F, 0xD9, 0x8C)
                                                               : QColor(0x1B, 0x87, 0x3F);
                                                }},
                                           &window);
        window.show();
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x1B, 0x87, 0x3F));
        // Switched there and back, so the ink must be asked each time: 1B873F in light, 6FD98C in
        // dark, then 1B873F again. An ink kept from the first call would fail at the first switch.
        testing::applyThemeForTest(ThemeMode::Dark);
        QTRY_COMPARE(label->palette().color(QPalette::WindowText), QColor(0x6F, 0xD9, 0x8C));
        testing::applyThemeForTest(ThemeMode::Light);
        QTRY_COMPARE(label->palette().color(QPalette::WindowText), QColor(0x1B, 0x87, 0x3F));
    }

    // A text on a button lets its presses through; a detail's text can be selected; a text in a
    // narrow column keeps to the column and shows itself whole as its tool tip.
    void makeTokenLabel_passesClicks_selects_takesAnyWidth_andTips_asAsked()
    {
        QPushButton button;
        auto* row = new QHBoxLayout(&button);
        row->setContentsMargins(8, 8, 8, 8);
        TokenLabel* caption = makeTokenLabel(u"Bildirimler"_s, {.passesClicks = true}, &button);
        row->addWidget(caption);
        button.resize(200, 60);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy clicked(&button, &QPushButton::clicked);
        // The click is sent to the caption, not to the button under it, so the one clicked signal
        // shows that both press and release got through the label.
        QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
        QCOMPARE(clicked.count(), 1);
        // A label that selects by mouse would use the press for itself, so the caption must not
        // have that flag.
        QVERIFY(!(caption->textInteractionFlags() & Qt::TextSelectableByMouse));

        std::unique_ptr<TokenLabel> detail(makeTokenLabel(u"Açıklama"_s, {.selectable = true}));
        QVERIFY(detail->textInteractionFlags() & Qt::TextSelectableByMouse);

        QWidget column;
        auto* line = new QHBoxLayout(&column);
        line->setContentsMargins(0, 0, 0, 0);
        TokenLabel* address =
            makeTokenLabel(u"Fikirtepe Mah. Dumlupınar Cad. No: 24 Daire 7, Kadıköy / İstanbul"_s,
                           {.anyWidth = true, .wholeTextTip = true}, &column);
        line->addWidget(address);
        // The address needs far more than 120 pixels on one line. A layout does not let its window
        // go below the minimum its widgets ask for, so a column still 120 wide shows that the
        // label did not insist on its text's width.
        column.resize(120, 40);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        QCOMPARE(column.width(), 120);
        QVERIFY(address->width() <= 120);
        // Cut where its column ends, its whole text is its tool tip.
        QCOMPARE(address->toolTip(), address->text());
        // The caption was made without wholeTextTip, so it must stay without a tool tip.
        QVERIFY(caption->toolTip().isEmpty());
    }

    // A view's fixed colour as an ink: kept where it reads on what lies behind the label, else
    // taken to a shade that does, in the theme the label is shown in.
    void toneInk_drawsTheToneOrItsReadableShade_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::addColumn<QColor>("tone");
        // Whether the tone already reads on the page of that theme. The same pale yellow stands in
        // both themes, kept on dark and changed on light, so the answer must come from the ground
        // and not from the tone alone.
        QTest::addColumn<bool>("kept");
        QTest::newRow("a near-black on the light page is kept")
            << ThemeMode::Light << QColor(0x20, 0x20, 0x20) << true;
        QTest::newRow("a pale yellow on the light page is darkened")
            << ThemeMode::Light << QColor(0xFF, 0xE6, 0x80) << false;
        QTest::newRow("a pale yellow on the dark page is kept")
            << ThemeMode::Dark << QColor(0xFF, 0xE6, 0x80) << true;
        QTest::newRow("a dark slate on the dark page is lightened")
            << ThemeMode::Dark << QColor(0x1E, 0x29, 0x3B) << false;
    }
    void toneInk_drawsTheToneOrItsReadableShade()
    {
        QFETCH(ThemeMode, mode);
        QFETCH(QColor, tone);
        QFETCH(bool, kept);
        testing::applyThemeForTest(mode);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        TokenLabel* label = makeTokenLabel(u"Reddedildi"_s, {.ink = toneInk(tone)}, &window);
        column->addWidget(label);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QColor drawn = label->palette().color(QPalette::WindowText);
        // Tested both ways: a readable tone must be drawn exactly as given, and an unreadable one
        // must change. An ink that always adjusted its tone would fail the rows marked as kept.
        QCOMPARE(drawn == tone, kept);
        // The contrast is measured in kept rows as well as changed ones, so a tone left alone
        // wrongly, or shifted too little, fails here. The message then names the ink and the
        // ground it was measured on.
        const testing::ShownContrast seen = testing::shownContrast(label);
        QVERIFY2(seen.ratio >= kReadableContrast,
                 qPrintable(seen.ink.name() + u" on "_s + seen.ground.name()));
    }

    // The spec reaches the label: its look, its object name, how many lines it may fill and
    // whether it keeps their height for a short text, and its whole text as a tool tip.
    void makeElidedLabel_showsTheTextInTheSpecsLook_data()
    {
        QTest::addColumn<TokenLabel::Role>("role");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<QFont::Weight>("weight");
        QTest::addColumn<QString>("name");
        // The most lines the text may fill. The next column, reserved, says whether a shorter text
        // still takes the height of that many lines.
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("reserved");
        QTest::addColumn<bool>("tip");
        QTest::newRow("a bold primary title on one line, named")
            << TokenLabel::Role::Primary << 16.0 << QFont::Bold << u"announcementTitle"_s << 1
            << false << false;
        QTest::newRow("a muted fact, unnamed, with its tip")
            << TokenLabel::Role::Muted << 12.0 << QFont::Normal << QString() << 1 << false << true;
        QTest::newRow("a note kept two lines high")
            << TokenLabel::Role::Error << 13.0 << QFont::DemiBold << u"residentPaymentNote"_s << 2
            << true << true;
        QTest::newRow("a body of up to three lines")
            << TokenLabel::Role::Secondary << 14.0 << QFont::Normal << u"body"_s << 3 << false
            << false;
    }
    void makeElidedLabel_showsTheTextInTheSpecsLook()
    {
        QFETCH(TokenLabel::Role, role);
        QFETCH(qreal, size);
        QFETCH(QFont::Weight, weight);
        QFETCH(QString, name);
        QFETCH(int, lines);
        QFETCH(bool, reserved);
        QFETCH(bool, tip);
        // One spec serves both the long and the short label, so a difference in their heights can
        // only come from the text.
        const ElidedLabelSpec spec{.role = role,
                                   .size = size,
                                   .weight = weight,
                                   .name = name,
                                   .lines = lines,
                                   .reserveLines = reserved,
                                   .wholeTextTip = tip};
        // Has to overrun three lines at a width of 180 pixels, the largest count in the rows,
        // because each row expects its last line to end in an ellipsis. Keep it long when changing
        // the width or the fonts.
        const QString longText =
            u"Fikirtepe Mah. Dumlupınar Cad. No: 24 Daire 7 sakinlerinin dikkatine: su kesintisi "
            u"pazartesi sabah dokuzdan akşam altıya kadar sürecek, depolar önceden doldurulmalı."_s;
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        // Without margins or spacing the labels get the full width of the window.
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        ElidedLabel* cut = makeElidedLabel(longText, spec, &window);
        ElidedLabel* shortOne = makeElidedLabel(u"Kısa"_s, spec, &window);
        column->addWidget(cut);
        column->addWidget(shortOne);
        // The stretch takes up the height left over in the 400 pixel window. Without it the layout
        // could share that height out among the labels, and the heights compared below would no
        // longer be their own.
        column->addStretch(1);
        window.resize(180, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(cut->parentWidget(), &window);
        QCOMPARE(cut->objectName(), name);
        QCOMPARE(cut->role(), role);
        QCOMPARE(cut->textFont().pixelSize(), qRound(size));
        QCOMPARE(cut->textFont().weight(), weight);
        // The long text fills the lines it may, the last one cut; screen readers get it whole.
        const QStringList shown = cut->shownText().split(u'\n');
        QCOMPARE(shown.size(), lines);
        QVERIFY(shown.constLast().endsWith(u'…'));
        QCOMPARE(cut->text(), longText);
        // With more than one line the height must be an exact multiple of the font's line spacing,
        // three spacings for the body row. A single line is not held to that figure.
        if (lines > 1)
            QCOMPARE(cut->height(), lines * QFontMetrics(cut->textFont()).lineSpacing());
        // A short text keeps the reserved lines' height; otherwise it takes only its one line.
        if (reserved || lines == 1)
            QCOMPARE(shortOne->height(), cut->height());
        else
            QVERIFY(shortOne->height() < cut->height());
        // The text is cut in every row, so the tip depends on the spec alone: a row that does not
        // ask for one must have none, although part of its text is hidden.
        QCOMPARE(cut->toolTip(), tip ? longText : QString());
    }
};

VELMORA_TEST(TestTokenLabelSpec)
#include "tst_token_label_spec.moc"
