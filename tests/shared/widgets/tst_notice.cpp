/*
 * Checks a one-button message dialog from showing to closing: which ways out end it, how its texts
 * and button look, and what happens when it carries a widget instead of text. Each test builds a
 * window with the notice over it, finds the parts by object name or type, and acts on them with
 * simulated clicks and keys. The future returned on showing is the measure of closing: it must
 * finish when the notice goes and stay pending while the notice holds. Colours are judged from the
 * button's drawn pixels, not from its settings.
 */
#include "../../support/await.h"
#include "named_widget.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/notice.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "themed_application.h"

#include <memory>
#include <QAbstractButton>
#include <QPointer>
#include <QtTest>

using namespace velmora;
using velmora::testing::findNamed;
using namespace Qt::StringLiterals;

namespace {

// Asks for a close button even when the notice is not dismissible, so a test can see that the
// request gives way to the must-read rule. The tags in the text are there to prove they come out
// as plain characters.
Notice quotaNotice(bool dismissible)
{
    return {.icon = u"warning_amber"_s,
            .title = u"Kota Uyarısı"_s,
            .subtitle = u"Ek faturalandırma"_s,
            .text = u"Sınır <b>aşıldı</b>."_s,
            .buttonText = u"Anladım"_s,
            .look = Notice::Look::Filled,
            .buttonIcon = u"check"_s,
            .textName = u"quotaText"_s,
            .buttonName = u"quotaConfirm"_s,
            .maxWidth = 480,
            .closeButton = true,
            .dismissible = dismissible};
}

// A window with the notice shown over it.
struct Shown {
    // Held by pointer so that a test can destroy the window under an open notice while the future
    // beside it lives on.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QFuture<void> closed;

    explicit Shown(const Notice& notice)
    {
        window->resize(1280, 720);
        window->show();
        closed = showNotice(window.get(), notice);
    }

    ModalBarrier* barrier() const { return window->findChild<ModalBarrier*>(); }
    AppModal* dialog() const { return window->findChild<AppModal*>(); }
};

// The hue of the most saturated pixel of `widget` as drawn, and how saturated it is.
QColor strongestPixel(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    // White has no saturation, so the first pixel with some colour replaces it; a widget drawn in
    // greys alone gives white back.
    QColor strongest = Qt::white;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Faint pixels are passed over, and of equally saturated ones the first found stays.
            if (pixel.alpha() > 200 && pixel.hsvSaturation() > strongest.hsvSaturation())
                strongest = pixel;
        }
    }
    return strongest;
}

} // namespace

class TestNotice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void closes_asItsDismissalAllows_data()
    {
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closes");
        // Four ways out for each kind of notice. The button and the loss of the window close both
        // kinds; Esc and a tap beside it close just the dismissible one, so there the flag itself
        // is the expected result.
        for (const bool dismissible : {true, false}) {
            const char* kind = dismissible ? "dismissible" : "to be read";
            QTest::addRow("%s: its button", kind) << dismissible << u"button"_s << true;
            QTest::addRow("%s: Esc", kind) << dismissible << u"escape"_s << dismissible;
            QTest::addRow("%s: a tap beside it", kind)
                << dismissible << u"barrier"_s << dismissible;
            QTest::addRow("%s: the window closing under it", kind)
                << dismissible << u"window"_s << true;
        }
        // Stands outside the loop because a notice that must be read shows no such button to
        // click.
        QTest::newRow("dismissible: the frame's close button") << true << u"close"_s << true;
    }
    void closes_asItsDismissalAllows()
    {
        QFETCH(bool, dismissible);
        QFETCH(QString, how);
        QFETCH(bool, closes);
        Shown shown(quotaNotice(dismissible));
        // Turns null when the barrier is deleted, which lets the checks below look at it after the
        // notice has gone.
        QPointer<ModalBarrier> barrier = shown.barrier();
        QVERIFY(barrier && barrier->isVisible());
        // A notice that must be read offers no close button beside its own.
        auto* closeButton = shown.window->findChild<QWidget*>(u"appModalClose"_s);
        // A close button that is absent and one that is hidden both count as not offered.
        QCOMPARE(closeButton && closeButton->isVisible(), dismissible);
        if (how == u"button")
            QTest::mouseClick(findNamed(shown.window.get(), u"quotaConfirm"_s), Qt::LeftButton);
        else if (how == u"escape")
            QTest::keyClick(barrier, Qt::Key_Escape);
        else if (how == u"barrier")
            QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(6, 6));
        else if (how == u"close")
            QTest::mouseClick(findNamed(shown.window.get(), u"appModalClose"_s), Qt::LeftButton);
        else
            shown.window.reset();
        if (closes) {
            testing::await(shown.closed);
            // The future may finish before the barrier is deleted, so its removal is waited for
            // separately.
            QTRY_VERIFY(!barrier);
        } else {
            // Gives a close that was wrongly queued the chance to happen before the notice is
            // checked to be still open.
            QCoreApplication::processEvents();
            QVERIFY(!shown.closed.isFinished());
            QVERIFY(barrier && barrier->isVisible());
            // Its own button must still work after the refused attempt, and it ends the notice
            // before the window is torn down.
            QTest::mouseClick(findNamed(shown.window.get(), u"quotaConfirm"_s), Qt::LeftButton);
            testing::await(shown.closed);
        }
    }

    void shows_itsTextsAndButton_inTheLookAsked_data()
    {
        QTest::addColumn<Notice::Look>("look");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("accentHue");
        QTest::newRow("muted text") << Notice::Look::Muted << false << false;
        QTest::newRow("accent text") << Notice::Look::Accent << false << true;
        QTest::newRow("the brand's filled button") << Notice::Look::Filled << true << true;
    }
    void shows_itsTextsAndButton_inTheLookAsked()
    {
        QFETCH(Notice::Look, look);
        QFETCH(bool, filled);
        QFETCH(bool, accentHue);
        Notice notice = quotaNotice(true);
        notice.look = look;
        Shown shown(notice);
        AppModal* dialog = shown.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), u"Kota Uyarısı"_s);
        QCOMPARE(dialog->subtitle(), u"Ek faturalandırma"_s);
        QCOMPARE(dialog->maxWidth(), 480);
        auto* text = findNamed<TokenLabel>(shown.window.get(), u"quotaText"_s);
        QVERIFY(text);
        QCOMPARE(dialog->body(), text);
        // What a notice tells may hold a record as it was typed: never read as markup.
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QCOMPARE(text->text(), u"Sınır <b>aşıldı</b>."_s);
        QVERIFY(text->wordWrap());
        auto* button = findNamed<QAbstractButton>(shown.window.get(), u"quotaConfirm"_s);
        QVERIFY(button);
        QCOMPARE(button->text(), u"Anladım"_s);
        // The filled look is an AppButton and the other two are TextButtons; checking both casts
        // rules out a third class.
        QCOMPARE(qobject_cast<AppButton*>(button) != nullptr, filled);
        QCOMPARE(qobject_cast<TextButton*>(button) != nullptr, !filled);
        // The one button is the dialog's only action.
        QCOMPARE(dialog->findChildren<AppButton*>().size()
                     + dialog->findChildren<TextButton*>().size(),
                 1);
        QTRY_VERIFY(button->isVisible());
        const QColor drawn = strongestPixel(button);
        const QColor accent = velmoraTokens(button).accent;
        if (accentHue) {
            // Hues lie on a circle: 355 and 5 are 350 apart by subtraction, but 360 - 350 = 10 the
            // short way round, which passes the limit of 12.
            const int distance = std::abs(drawn.hsvHue() - accent.hsvHue()) % 360;
            QVERIFY2(
                std::min(distance, 360 - distance) <= 12,
                qPrintable(u"drawn hue %1, accent %2"_s.arg(drawn.hsvHue()).arg(accent.hsvHue())));
        } else {
            // A near-grey has no telling hue, so the muted look is judged by saturation: with an
            // accent at 200, the strongest pixel must stay below 100.
            QVERIFY2(drawn.hsvSaturation() < accent.hsvSaturation() / 2,
                     qPrintable(u"saturation %1"_s.arg(drawn.hsvSaturation())));
        }
        QTest::mouseClick(button, Qt::LeftButton);
        testing::await(shown.closed);
    }

    void body_ofItsOwn_standsInPlaceOfTheText_withKapatByDefault()
    {
        auto* detail = new QWidget;
        detail->setObjectName(u"recordDetail"_s);
        Shown shown({.icon = u"folder_open"_s,
                     .title = u"Kira sözleşmesi"_s,
                     .text = u"gösterilmeyen"_s,
                     .body = detail});
        AppModal* dialog = shown.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->body(), detail);
        // The text was given as well, so this shows that the body wins. A label that was merely
        // hidden would still be found and fail here.
        QVERIFY(!shown.window->findChild<QWidget*>(u"noticeText"_s));
        // Searching for a TextButton also checks that a notice with no look set does not get the
        // filled button.
        auto* button = findNamed<TextButton>(shown.window.get(), u"noticeButton"_s);
        QVERIFY(button);
        QCOMPARE(button->text(), u"Kapat"_s);
        QVERIFY(!shown.window->findChild<QWidget*>(u"appModalClose"_s));
        QTest::mouseClick(button, Qt::LeftButton);
        testing::await(shown.closed);
    }
};

VELMORA_TEST(TestNotice)
#include "tst_notice.moc"
