/*
 * Builds filled controls in a small window, shows them, reads the painted pixels back and judges
 * the ink against the ground it lies on. One data-driven test takes a control kind, a theme, a
 * fill and an expected ink from its row; a second does the same for a button without an action,
 * which comes up disabled. A third needs no window and runs the ink, state-fill and contrast
 * functions directly on four fills. The windowed tests apply the theme before they build any
 * widget, and read only after the window is exposed.
 */
#include "filled_reading.h"
#include "shared/theme/hues.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/segmented_control.h"
#include "shared/workspace/frame_icon_button.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Rows carry these as int, so the test casts back before it switches on them. The kind also
// decides which readings are expected: the two icon buttons have no label, the stock button no
// icon.
enum class FilledControl {
    Button,
    CompactButton,
    IconButton,
    FrameIconButton,
    Segment,
    StockButton
};

// An invalid fill: the accent of the theme shown.
QColor accentFill()
{
    // A default QColor reports isValid() as false, and the test keys on that: a segment then keeps
    // its own chosen fill, and the painted ground is compared with the window's accent token.
    return {};
}

} // namespace

// The one ink rule of every filled control, read from the pixels each paints in a window of its
// own: label and icon in one ink, white or black, at 4.5:1 on the fill as painted, in both
// themes; an action's colour that carries a white label keeps it; disabled, a muted look whose
// label still reads.
class TestFilledLook : public QObject {
    Q_OBJECT

private slots:
    // Applying a theme outlives the row that did it, so light is put back instead of whatever mode
    // the last row chose.
    void cleanupTestCase() { applyThemeForTest(ThemeMode::Light); }

    // Accent rows expect white ink in light and black in dark, as the accent itself changes with
    // the theme. A fixed hue keeps its ink: emerald and violet each stand under both themes, with
    // white expected in both.
    void filledControl_inkIsWhiteOrBlackAndReads_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<ThemeMode>("mode");
        QTest::addColumn<QColor>("fill");
        // -1: whichever the rule picks; 1 white; 0 black.
        QTest::addColumn<int>("white");
        const auto light = ThemeMode::Light;
        const auto dark = ThemeMode::Dark;
        const int button = int(FilledControl::Button);
        QTest::newRow("button, accent, light") << button << light << accentFill() << 1;
        QTest::newRow("button, accent, dark") << button << dark << accentFill() << 0;
        QTest::newRow("button, review green, dark")
            << button << dark << QColor::fromRgba(hues::kEmerald700) << 1;
        QTest::newRow("button, console purple, light")
            << button << light << QColor::fromRgba(hues::kViolet600) << 1;
        QTest::newRow("button, dark green, light")
            << button << light << QColor::fromRgba(hues::kForest600) << 1;
        QTest::newRow("button, danger red, dark")
            << button << dark << QColor::fromRgba(hues::kRed600) << 1;
        QTest::newRow("button, dark orange, light")
            << button << light << QColor::fromRgba(hues::kOrange700) << 1;
        QTest::newRow("button, amber, light")
            << button << light << QColor::fromRgba(hues::kAmber500) << 0;
        // With -1 the row leaves the choice of ink open: it must still be white or black and reach
        // the contrast, but the comparison of lightness is skipped.
        QTest::newRow("button, light red, dark")
            << button << dark << QColor::fromRgba(hues::kRed500) << -1;
        const int compact = int(FilledControl::CompactButton);
        QTest::newRow("compact button, review green, light")
            << compact << light << QColor::fromRgba(hues::kEmerald700) << 1;
        QTest::newRow("compact button, review red, dark")
            << compact << dark << QColor::fromRgba(hues::kRed600) << 1;
        QTest::newRow("compact button, accent, dark") << compact << dark << accentFill() << 0;
        QTest::newRow("icon button, accent, light")
            << int(FilledControl::IconButton) << light << accentFill() << 1;
        QTest::newRow("icon button, accent, dark")
            << int(FilledControl::IconButton) << dark << accentFill() << 0;
        QTest::newRow("frame icon button, light")
            << int(FilledControl::FrameIconButton) << light << accentFill() << 1;
        QTest::newRow("frame icon button, dark")
            << int(FilledControl::FrameIconButton) << dark << accentFill() << 0;
        QTest::newRow("chosen segment, accent, dark")
            << int(FilledControl::Segment) << dark << accentFill() << 0;
        QTest::newRow("chosen segment, purple, dark")
            << int(FilledControl::Segment) << dark << QColor::fromRgba(hues::kViolet600) << 1;
        QTest::newRow("stock push button, light")
            << int(FilledControl::StockButton) << light << accentFill() << 1;
        QTest::newRow("stock push button, dark")
            << int(FilledControl::StockButton) << dark << accentFill() << 0;
    }
    // Each row builds one control, shows it, takes the focus away, reads its pixels and then
    // checks which parts were found, the ground, the contrast and the ink, in that order.
    void filledControl_inkIsWhiteOrBlackAndReads()
    {
        QFETCH(int, control);
        QFETCH(ThemeMode, mode);
        QFETCH(QColor, fill);
        QFETCH(int, white);
        // Comes before the widgets are made, so that the control is built and painted under the
        // row's theme.
        applyThemeForTest(mode);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        QWidget* painter = nullptr;
        switch (FilledControl(control)) {
        case FilledControl::Button:
        case FilledControl::CompactButton:
        case FilledControl::IconButton: {
            const bool iconOnly = FilledControl(control) == FilledControl::IconButton;
            // The empty lambda matters: a button given no action is disabled, as
            // disabledButton_mutedAndReadable relies on, and would be read in its muted look.
            auto* button = new ActionButton(iconOnly ? QString() : u"Ödemeyi Onayla"_s, [] {});
            button->setIconName(u"check_circle"_s);
            button->setFillColor(fill);
            button->setCompact(FilledControl(control) == FilledControl::CompactButton);
            // An alignment keeps the button at its size hint instead of letting the layout stretch
            // it across the window.
            column->addWidget(button, 0, Qt::AlignLeft);
            painter = button;
            break;
        }
        case FilledControl::FrameIconButton:
            painter = new FrameIconButton(u"Bildirimler"_s, u"notifications"_s);
            column->addWidget(painter, 0, Qt::AlignLeft);
            break;
        case FilledControl::Segment: {
            auto* segments = new SegmentedControl({u"🌐 Velmora Bulut SaaS"_s, u"Özel Marka"_s},
                                                  {u"cloud"_s, u"palette"_s});
            // An invalid colour is kept from the control, so that the accent rows exercise the
            // fill it has by default.
            if (fill.isValid())
                segments->setChosenFill(1, fill);
            // The index must match the one given to setChosenFill and the segment read below,
            // since the fill under test is that of the chosen segment.
            segments->setCurrentIndex(1);
            column->addWidget(segments);
            painter = segments->segment(1);
            break;
        }
        case FilledControl::StockButton:
            painter = new QPushButton(u"Tamam"_s);
            column->addWidget(painter, 0, Qt::AlignLeft);
            break;
        }
        column->addStretch();
        window.resize(520, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // At rest: not lit by the focus the window hands its first control.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();

        const FilledReading read = readPaintedControl(painter);
        const bool hasLabel = FilledControl(control) != FilledControl::IconButton
                              && FilledControl(control) != FilledControl::FrameIconButton;
        const bool hasIcon = FilledControl(control) != FilledControl::StockButton;
        // Both parts are checked before either is read. Each kind has a label, an icon or both, so
        // past these lines the fallback to the icon has something to read: an icon button gives no
        // label but does give an icon.
        QCOMPARE(bool(read.label), hasLabel);
        QCOMPARE(bool(read.icon), hasIcon);
        const TextContrast& seen = read.label ? *read.label : *read.icon;
        // The fill is what lies round the glyphs.
        const QColor expectedFill = fill.isValid() ? fill : velmoraTokens(&window).accent;
        QVERIFY2(sameColour(seen.ground, expectedFill, 6),
                 qPrintable(seen.ground.name() + u" is not "_s + expectedFill.name()));
        QVERIFY2(seen.ratio >= kReadableContrast,
                 qPrintable(u"%1 on %2: %3"_s.arg(seen.ink.name(), seen.ground.name())
                                .arg(seen.ratio, 0, 'f', 2)));
        // Stands before the lightness test, which by itself would let any light or dark tint pass.
        // Once the ink is known to be white or black, its lightness is near 255 or near 0 and 128
        // parts the two.
        QVERIFY2(isWhiteOrBlack(seen.ink), qPrintable(seen.ink.name()));
        if (white >= 0)
            QCOMPARE(seen.ink.lightness() > 128, white == 1);
        // Label and icon share the ink.
        if (read.label && read.icon) {
            QVERIFY2(sameColour(read.label->ink, read.icon->ink),
                     qPrintable(read.label->ink.name() + u" beside "_s + read.icon->ink.name()));
            // The contrast check above covered the label when there is one, so the icon's own
            // ratio is still to be checked here.
            QVERIFY(read.icon->ratio >= kReadableContrast);
        }
    }

    // Disabled, a filled button gives up its colour: its fill a muted grey, not a faded accent (a
    // light pink in the dark theme), and its label and icon in a grey that still reads on it.
    void disabledButton_mutedAndReadable_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::newRow("light") << ThemeMode::Light;
        QTest::newRow("dark") << ThemeMode::Dark;
    }
    void disabledButton_mutedAndReadable()
    {
        QFETCH(ThemeMode, mode);
        applyThemeForTest(mode);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* button = new ActionButton(u"Kaydet"_s);
        button->setIconName(u"save"_s);
        // Built from a label alone the button is disabled without a call to setEnabled(), and the
        // rest of the test depends on it.
        QVERIFY(!button->isEnabled());
        column->addWidget(button, 0, Qt::AlignLeft);
        column->addStretch();
        window.resize(400, 160);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const FilledReading read = readPaintedControl(button);
        QVERIFY(read.label && read.icon);
        // HSL saturation runs from 0 for a pure grey to 255, so a limit of 24 admits a slightly
        // tinted grey and refuses a faded accent.
        QVERIFY2(read.label->ground.hslSaturation() < 24, qPrintable(read.label->ground.name()));
        QVERIFY2(read.label->ink.hslSaturation() < 24, qPrintable(read.label->ink.name()));
        QVERIFY2(read.label->ratio >= kReadableContrast,
                 qPrintable(u"%1 on %2"_s.arg(read.label->ink.name(), read.label->ground.name())));
        QVERIFY(sameColour(read.label->ink, read.icon->ink));
    }

    // Hovered or pressed, the fill moves away from its ink: the label never reads worse there
    // than at rest.
    void litAndPressedFills_readAtLeastAsWellAsAtRest_data()
    {
        // The two accents are written out as opaque colours, so these rows depend on neither a
        // window nor the current theme.
        QTest::addColumn<QColor>("fill");
        QTest::newRow("light accent") << QColor::fromRgba(0xFFE50914);
        QTest::newRow("dark accent") << QColor::fromRgba(0xFFFF202B);
        QTest::newRow("review green") << QColor::fromRgba(hues::kEmerald700);
        QTest::newRow("amber") << QColor::fromRgba(hues::kAmber500);
    }
    void litAndPressedFills_readAtLeastAsWellAsAtRest()
    {
        QFETCH(QColor, fill);
        // The ink is picked once, from the resting fill, and held for both states: the question is
        // how the same label reads when only the fill beneath it changes.
        const QColor ink = filledInk(fill);
        const qreal rest = contrastRatio(ink, fill);
        QVERIFY(rest >= kReadableContrast);
        for (const FillState state : {FillState::Lit, FillState::Pressed}) {
            const QColor changed = filledStateFill(fill, state);
            // Without this check a state fill equal to the resting one would pass, as its ratio
            // would be equal too.
            QVERIFY(changed != fill);
            QVERIFY2(contrastRatio(ink, changed) >= rest, qPrintable(changed.name()));
        }
    }
};

// The include after this brings in the meta-object code that moc generates for a Q_OBJECT class
// declared in a source file; without it the class does not link.
VELMORA_TEST(TestFilledLook)
#include "tst_filled_look.moc"
