/*
 * Compares labels that become selectable on first contact with labels that are selectable from the
 * start. Most tests build one or both kinds with the same text, font and width, check size and
 * painted pixels, press the mouse on the lazy one and check again. Others follow the gestures
 * through to the clipboard and check what assistive technology is told. The press is what brings
 * about the change, so anything asserted before it describes the label in its plain form.
 */
#include "shared/widgets/selectable_on_demand.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// Also what makeSelectableOnDemand must give when called without flags: the tests below compare a
// reached label with this value.
constexpr Qt::TextInteractionFlags kSelectable =
    Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

// Paints the widget without needing it on screen. The white fill gives pixels that the widget
// leaves untouched a known value, so two pictures can be compared exactly.
QImage picture(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

const QString kWrappedValue =
    u"Enerjisa Başkent Elektrik Dağıtım A.Ş. — abone no 4002318876, sayaç 7710"_s;

// A wrapped value label the way a detail view shows one, in a window of the given width.
struct ValueWindow {
    // The label is created without a parent and becomes a child of the window when it is added to
    // the layout, so it is destroyed with the window.
    QWidget window;
    TokenLabel* value;

    ValueWindow(const QString& text, int width, qreal pixelSize, bool selectableNow)
        : value(new TokenLabel(text, TokenLabel::Role::Primary, pixelSize, QFont::Normal))
    {
        auto* column = new QVBoxLayout(&window);
        // The margins take 20 pixels from the width: a window of 260 leaves the label 240 in which
        // to wrap.
        column->setContentsMargins(10, 10, 10, 10);
        value->setWordWrap(true);
        if (selectableNow)
            value->setTextInteractionFlags(kSelectable);
        else
            makeSelectableOnDemand(value);
        column->addWidget(value);
        // The stretch takes up the spare height, so the label gets the height of its wrapped text
        // and a difference in measuring shows in its geometry.
        column->addStretch(1);
        window.resize(width, 300);
    }
};

} // namespace

// A value selectable from the first time a person reaches it, built without a text document
// until then: it looks, measures and reads the same as a label selectable from the start.
class TestSelectableOnDemand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void dragAcrossValue_selectsItAndCtrlCCopiesIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one word") << u"34ABC123"_s;
        QTest::newRow("wrapped") << kWrappedValue;
    }
    void dragAcrossValue_selectsItAndCtrlCCopiesIt()
    {
        QFETCH(QString, text);
        ValueWindow shown(text, 260, 14, false);
        shown.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QLabel* value = shown.value;
        // Emptied first, so that text left by an earlier row or test cannot pass for a successful
        // copy.
        QGuiApplication::clipboard()->clear();

        // This press is the first contact with the label, so the same gesture has to make it
        // selectable and also begin the selection. Dragging from the top left to the bottom right
        // corner covers all lines of a wrapped value.
        QTest::mousePress(value, Qt::LeftButton, {}, QPoint(1, 3));
        QTest::mouseMove(value, QPoint(value->width() - 1, value->height() - 2));
        QTest::mouseRelease(value, Qt::LeftButton, {},
                            QPoint(value->width() - 1, value->height() - 2));
        // Line ends that come from wrapping must not appear in the selection; it has to equal the
        // text as given.
        QCOMPARE(value->selectedText(), text);
        QVERIFY(value->hasFocus());
        QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    void valueReached_looksAndMeasuresAsOneSelectableFromTheStart_data()
    {
        // The rows vary what could make a plain label and one with a text document differ: where
        // lines wrap, the font size, a line break in the text, and blanks at either end.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("pixelSize");
        QTest::newRow("short, wide") << u"Elektrik"_s << 600 << 14.0;
        QTest::newRow("long, small type") << kWrappedValue << 300 << 13.0;
        QTest::newRow("long, wide") << kWrappedValue << 600 << 14.0;
        QTest::newRow("long, narrow") << kWrappedValue << 200 << 14.0;
        QTest::newRow("line breaks") << u"Ocak 2025\n1.234,56 ₺ · ödendi"_s << 300 << 14.0;
        QTest::newRow("surrounding blanks") << u"  Kadıköy  "_s << 300 << 14.0;
    }
    void valueReached_looksAndMeasuresAsOneSelectableFromTheStart()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(qreal, pixelSize);
        ValueWindow onDemand(text, width, pixelSize, false);
        ValueWindow fromStart(text, width, pixelSize, true);
        for (ValueWindow* shown : {&onDemand, &fromStart}) {
            shown->window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&shown->window));
        }
        const auto looks = [](ValueWindow& shown) {
            // Geometry is compared as well as pixels, so a label of the same look but in another
            // place or size also fails.
            return std::tuple(shown.value->geometry(), shown.value->grab().toImage());
        };
        QCOMPARE(looks(onDemand), looks(fromStart));

        // The pointer reaches it: still the same, now selectable.
        QTest::mouseMove(onDemand.value, QPoint(2, 2));
        QTest::mousePress(onDemand.value, Qt::LeftButton, {}, QPoint(2, 2));
        // Released where it was pressed, so nothing is selected and no highlight can account for a
        // difference in the pictures.
        QTest::mouseRelease(onDemand.value, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(onDemand.value->textInteractionFlags(), kSelectable);
        // Lets any relayout or repaint that the change has queued take place before the second
        // comparison.
        QApplication::processEvents();
        QCOMPARE(looks(onDemand), looks(fromStart));
    }

    void valueBeforeAndAfterReached_readsTheSameToAssistiveTechnology()
    {
        ValueWindow shown(kWrappedValue, 300, 14, false);
        shown.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QAccessibleInterface* before = QAccessible::queryAccessibleInterface(shown.value);
        QCOMPARE(before->role(), QAccessible::StaticText);
        QCOMPARE(before->text(QAccessible::Name), kWrappedValue);
        QTest::mousePress(shown.value, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(shown.value, Qt::LeftButton, {}, QPoint(2, 2));
        // Asked for again after the press, as a reader arriving later would do. Role and name must
        // not reveal that the label has changed inside.
        QAccessibleInterface* after = QAccessible::queryAccessibleInterface(shown.value);
        QCOMPARE(after->role(), QAccessible::StaticText);
        QCOMPARE(after->text(QAccessible::Name), kWrappedValue);
    }

    void selectableLabel_beforeAndAfterPress_drawsAsSelectableFromStart_data()
    {
        // The unwrapped row is measured by its size hint and the others by their height for the
        // given width. Letter spacing is a column because it changes both the measured width and
        // the drawing.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<qreal>("spacing");
        QTest::addColumn<int>("width");
        const QString address = u"Lale Sitesi, A Blok, Daire 12 — Kadıköy / İstanbul, giriş "
                                u"arka bahçe kapısından"_s;
        const QString iban = u"TR12 0006 2000 0001 2345 6789 01"_s;
        QTest::newRow("one line") << u"A Blok · Daire 12"_s << true << 0.0 << 300;
        QTest::newRow("wrapped, narrow") << address << true << 0.0 << 140;
        QTest::newRow("wrapped, wide") << address << true << 0.0 << 420;
        QTest::newRow("spaced, unwrapped") << iban << false << 0.6 << 320;
        QTest::newRow("dash") << u"—"_s << true << 0.0 << 200;
    }

    void selectableLabel_beforeAndAfterPress_drawsAsSelectableFromStart()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrapped);
        QFETCH(qreal, spacing);
        QFETCH(int, width);
        // Wrapping and font are set on both labels before either is made selectable, so the two
        // differ only in when selection is enabled.
        const auto make = [&](TokenLabel& label) {
            label.setWordWrap(wrapped);
            QFont font = label.font();
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
            label.setFont(font);
        };
        TokenLabel eager(text, TokenLabel::Role::Primary, 14, QFont::Bold);
        make(eager);
        eager.setTextInteractionFlags(kSelectable);
        TokenLabel lazy(text, TokenLabel::Role::Primary, 14, QFont::Bold);
        make(lazy);
        makeSelectableOnDemand(&lazy);

        QCOMPARE(lazy.minimumSizeHint(), eager.minimumSizeHint());
        // The height is taken from the eager label and given to both, so their pictures have the
        // same size and a difference can only come from the drawing.
        const int height = wrapped ? eager.heightForWidth(width) : eager.sizeHint().height();
        if (wrapped)
            QCOMPARE(lazy.heightForWidth(width), height);
        else
            QCOMPARE(lazy.sizeHint(), eager.sizeHint());
        eager.resize(width, height);
        lazy.resize(width, height);
        QCOMPARE(picture(lazy), picture(eager));

        QTest::mouseClick(&lazy, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(lazy.textInteractionFlags(), kSelectable);
        // QLabel derives its focus policy from the interaction flags, so the lazy label has to end
        // with the policy that setting the flags directly gives.
        QCOMPARE(lazy.focusPolicy(), eager.focusPolicy());
        QCOMPARE(picture(lazy), picture(eager));
        // A reached label must not ask for another height, or the layout around it would shift on
        // the first click.
        if (wrapped)
            QCOMPARE(lazy.heightForWidth(width), height);
    }

    void selectableLabel_clickSelectAllCopy_putsWholeValueOnClipboard()
    {
        const QString value = u"TR12 0006 2000 0001 2345 6789 01"_s;
        QWidget window;
        auto* label = new TokenLabel(value, TokenLabel::Role::Primary, 14, QFont::Normal, &window);
        makeSelectableOnDemand(label);
        // There is no layout in this window, so the label is sized by hand to make the click point
        // fall inside it.
        label->resize(320, label->sizeHint().height());
        window.resize(340, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QGuiApplication::clipboard()->clear();

        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
        // Key events act on the selection only once the label has focus, so this is waited for
        // before Select All and Copy are sent.
        QTRY_VERIFY(label->hasFocus());
        QTest::keySequence(label, QKeySequence::SelectAll);
        QTest::keySequence(label, QKeySequence::Copy);

        QCOMPARE(label->selectedText(), value);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), value);
    }

    // The flags passed in must be kept as they are: asking for the mouse alone must not turn into
    // the wider set used by default.
    void mouseOnlySelection_afterPress_keepsToTheMouse()
    {
        TokenLabel eager(u"ayse.kaya@lale.test"_s);
        eager.setTextInteractionFlags(Qt::TextSelectableByMouse);
        TokenLabel lazy(u"ayse.kaya@lale.test"_s);
        makeSelectableOnDemand(&lazy, Qt::TextSelectableByMouse);
        QTest::mouseClick(&lazy, Qt::LeftButton, {}, QPoint(2, 2));
        // The single enum value is wrapped in the flags type because QCOMPARE needs both sides to
        // have the same type.
        QCOMPARE(lazy.textInteractionFlags(), Qt::TextInteractionFlags(Qt::TextSelectableByMouse));
        QCOMPARE(lazy.focusPolicy(), eager.focusPolicy());
    }
};

VELMORA_TEST(TestSelectableOnDemand)
#include "tst_selectable_on_demand.moc"
