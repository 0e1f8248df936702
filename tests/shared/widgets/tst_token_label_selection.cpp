/*
 * Holds a label made selectable on demand against one that is selectable from the start: sizes and
 * pixels must match before a press, and flags, focus policy and pixels after it. Further tests
 * follow the first press into select all and copy, and into a drag, where that same press must
 * already count. One more checks that a label asked for mouse selection alone does not gain the
 * keyboard flag.
 */
#include "shared/widgets/selectable_on_demand.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// What makeSelectableOnDemand() is expected to set when it is called without flags; the label it
// is compared with gets the same ones directly.
constexpr Qt::TextInteractionFlags kSelectable =
    Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

// Renders a widget at its own size, which needs no shown window. The image starts with undefined
// pixels, so it is filled with white first; otherwise places the widget leaves unpainted could
// differ between two equal labels.
QImage picture(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

} // namespace

// A selectable value makes its text control only once a person reaches for it; before and after,
// it must look and measure as a label selectable from the start.
class TestTokenLabelSelection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void selectableLabel_beforeAndAfterPress_drawsAsSelectableFromStart_data()
    {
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
        // Both labels get the same wrapping and letter spacing before either is made selectable,
        // so a difference found later can only come from the way selection was turned on.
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
        // A wrapped label's height depends on the row's width, an unwrapped one's comes from its
        // size hint. The eager label sets the height for both, so the two pictures have the same
        // size and can be compared.
        const int height = wrapped ? eager.heightForWidth(width) : eager.sizeHint().height();
        if (wrapped)
            QCOMPARE(lazy.heightForWidth(width), height);
        else
            QCOMPARE(lazy.sizeHint(), eager.sizeHint());
        eager.resize(width, height);
        lazy.resize(width, height);
        QCOMPARE(picture(lazy), picture(eager));

        // This press is what makes the lazy label take its flags. The eager one is never pressed
        // and stays the measure for the checks that follow.
        QTest::mouseClick(&lazy, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(lazy.textInteractionFlags(), kSelectable);
        QCOMPARE(lazy.focusPolicy(), eager.focusPolicy());
        QCOMPARE(picture(lazy), picture(eager));
        if (wrapped)
            QCOMPARE(lazy.heightForWidth(width), height);
    }

    void selectableLabel_clickSelectAllCopy_putsWholeValueOnClipboard()
    {
        const QString value = u"TR12 0006 2000 0001 2345 6789 01"_s;
        QWidget window;
        auto* label = new TokenLabel(value, TokenLabel::Role::Primary, 14, QFont::Normal, &window);
        makeSelectableOnDemand(label);
        label->resize(320, label->sizeHint().height());
        window.resize(340, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Emptied first, so that text already on the clipboard cannot pass for the label's copy.
        QGuiApplication::clipboard()->clear();

        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
        // The click alone has to bring the focus to the label; the test never sets it, and the key
        // sequences follow only once it is there.
        QTRY_VERIFY(label->hasFocus());
        QTest::keySequence(label, QKeySequence::SelectAll);
        QTest::keySequence(label, QKeySequence::Copy);

        QCOMPARE(label->selectedText(), value);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), value);
    }

    void selectableLabel_dragAcrossText_selectsFromThePress()
    {
        const QString value = u"Lale Sitesi A Blok"_s;
        QWidget window;
        auto* label = new TokenLabel(value, TokenLabel::Role::Primary, 14, QFont::Normal, &window);
        makeSelectableOnDemand(label);
        // At the width of its own hint the text runs from edge to edge, so a drag from x 0 to
        // width - 1 has to select the whole value.
        label->resize(label->sizeHint());
        window.resize(300, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The first press on the label is already the start of the selection.
        const int middle = label->height() / 2;
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, middle));
        QTest::mouseMove(label, QPoint(label->width() - 1, middle));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, middle));

        QCOMPARE(label->selectedText(), value);
    }

    void mouseOnlySelection_afterPress_keepsToTheMouse()
    {
        TokenLabel eager(u"ayse.kaya@lale.test"_s);
        eager.setTextInteractionFlags(Qt::TextSelectableByMouse);
        TokenLabel lazy(u"ayse.kaya@lale.test"_s);
        // The flags passed here take the place of the default pair. The focus policy is compared
        // too, since it follows from the flags: a label selectable by mouse alone need not be
        // reachable by Tab.
        makeSelectableOnDemand(&lazy, Qt::TextSelectableByMouse);
        QTest::mouseClick(&lazy, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(lazy.textInteractionFlags(), Qt::TextInteractionFlags(Qt::TextSelectableByMouse));
        QCOMPARE(lazy.focusPolicy(), eager.focusPolicy());
    }
};

VELMORA_TEST(TestTokenLabelSelection)
#include "tst_token_label_selection.moc"
