/*
 * Checks a yes-or-no dialog: the answer it gives for each way of leaving it, the texts, names and
 * colours of its parts, and the tinted box that can hold its text. Each test asks a question over
 * a window of its own, reaches the parts by object name or type, and ends by awaiting the future
 * that carries the answer. Colour checks read drawn pixels: the confirming button by the hue of
 * its strongest one, the tinted text by its contrast with the box around it. One test switches the
 * application's theme and puts it back at its end.
 */
#include "../../support/await.h"
#include "named_widget.h"
#include "shared/kit/question.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"
#include "themed_application.h"

#include <memory>
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace velmora;
using velmora::testing::findNamed;
using namespace Qt::StringLiterals;

namespace {

// Sets its own object names and asks for a close button, so that each way out can be reached; the
// tests vary the tone or add a text box on top. The tags in the text show whether it is read as
// markup.
Question archiveQuestion(Question::Tone tone = Question::Tone::Danger)
{
    return {.icon = u"archive"_s,
            .title = u"Duyuru arşivlensin mi?"_s,
            .subtitle = u"Bahar şenliği"_s,
            .text = u"\"Bahar <b>şenliği</b>\" sakin panelinden kaldırılacak."_s,
            .confirmText = u"Arşivle"_s,
            .tone = tone,
            .confirmIcon = u"archive"_s,
            .textName = u"archiveQuestion"_s,
            .cancelName = u"cancelArchive"_s,
            .confirmName = u"confirmArchive"_s,
            .closeButton = true};
}

// A window with the question asked over it.
struct Asked {
    // Held by pointer so that a test can destroy the window while the question is open and still
    // read the answer afterwards.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QFuture<bool> answer;

    explicit Asked(const Question& question)
    {
        window->resize(1280, 720);
        // The window is on screen before the question is asked, so the dialog opens over a visible
        // parent.
        window->show();
        answer = askQuestion(window.get(), question);
    }

    ModalBarrier* barrier() const { return window->findChild<ModalBarrier*>(); }
    AppModal* dialog() const { return window->findChild<AppModal*>(); }
};

// The hue of the most saturated pixel of `widget` as drawn: the colour its label or fill is in.
int drawnHue(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    QColor strongest;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Faint pixels are skipped, since their colour hardly shows. Of the rest the most
            // saturated wins, which favours the full colour of a label or fill over edge pixels
            // blended with the background.
            if (pixel.alpha() > 200 && pixel.hsvSaturation() > strongest.hsvSaturation())
                strongest = pixel;
        }
    }
    return strongest.hsvHue();
}

// The shorter way round the colour circle, from 0 to 180: 350 and 2 differ by 348 when subtracted,
// but by 360 - 348 = 12 here. Without this, two reds on either side of 0 would seem far apart.
int hueDistance(int a, int b)
{
    const int distance = std::abs(a - b) % 360;
    return std::min(distance, 360 - distance);
}

} // namespace

class TestQuestion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void answer_followsHowThePersonLeft_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("answer");
        // Confirming is the one way to a true answer; leaving in any other way listed here counts
        // as a no.
        QTest::newRow("the confirming button") << u"confirm"_s << true;
        QTest::newRow("Vazgeç") << u"cancel"_s << false;
        QTest::newRow("Esc") << u"escape"_s << false;
        QTest::newRow("a tap beside it") << u"barrier"_s << false;
        QTest::newRow("its close button") << u"close"_s << false;
        QTest::newRow("the window closing under it") << u"window"_s << false;
    }
    void answer_followsHowThePersonLeft()
    {
        QFETCH(QString, how);
        QFETCH(bool, answer);
        Asked asked(archiveQuestion());
        // Follows the barrier without owning it and turns null once it is deleted, also when the
        // window takes it along.
        QPointer<ModalBarrier> barrier = asked.barrier();
        QVERIFY(barrier && barrier->isVisible());
        // The question must wait for the person: an answer already there would let the rows that
        // expect false pass without their action doing anything.
        QVERIFY(!asked.answer.isFinished());
        if (how == u"confirm") {
            QTest::mouseClick(findNamed(asked.window.get(), u"confirmArchive"_s), Qt::LeftButton);
        } else if (how == u"cancel") {
            QTest::mouseClick(findNamed(asked.window.get(), u"cancelArchive"_s), Qt::LeftButton);
        } else if (how == u"escape") {
            QTest::keyClick(barrier, Qt::Key_Escape);
        } else if (how == u"barrier") {
            QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(6, 6));
        } else if (how == u"close") {
            QTest::mouseClick(findNamed(asked.window.get(), u"appModalClose"_s), Qt::LeftButton);
        } else {
            // Deletes the dialog with its window. The future must still finish, with false, or
            // code waiting for the answer would hang.
            asked.window.reset();
        }
        QCOMPARE(testing::await(asked.answer), answer);
        // The answer can arrive before the barrier is deleted, so the test keeps the event loop
        // running until it is gone.
        QTRY_VERIFY(!barrier);
    }

    void shows_theTextsAndNames_itWasGiven_data()
    {
        QTest::addColumn<Question::Tone>("tone");
        QTest::addColumn<bool>("filled");
        // The colour is passed as a word because the real one is read from the theme of the
        // confirming button, which does not exist yet when the rows are made.
        QTest::addColumn<QString>("colour");
        QTest::newRow("danger: red text") << Question::Tone::Danger << false << u"error"_s;
        QTest::newRow("accent: accent text") << Question::Tone::Accent << false << u"accent"_s;
        QTest::newRow("filled: the brand's button")
            << Question::Tone::Filled << true << u"accent"_s;
        QTest::newRow("filled danger: a red button")
            << Question::Tone::FilledDanger << true << u"error"_s;
        QTest::newRow("filled positive: a green button")
            << Question::Tone::FilledPositive << true << u"positive"_s;
    }
    void shows_theTextsAndNames_itWasGiven()
    {
        QFETCH(Question::Tone, tone);
        QFETCH(bool, filled);
        QFETCH(QString, colour);
        Asked asked(archiveQuestion(tone));
        AppModal* dialog = asked.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), u"Duyuru arşivlensin mi?"_s);
        QCOMPARE(dialog->subtitle(), u"Bahar şenliği"_s);
        // The question sets no width, so this is the width a question gets by default.
        QCOMPARE(dialog->maxWidth(), 520);
        auto* text = findNamed<QLabel>(asked.window.get(), u"archiveQuestion"_s);
        QVERIFY(text);
        // A record's name is shown as typed, never read as markup.
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QCOMPARE(text->text(), u"\"Bahar <b>şenliği</b>\" sakin panelinden kaldırılacak."_s);
        auto* cancel = findNamed<TextButton>(asked.window.get(), u"cancelArchive"_s);
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), u"Vazgeç"_s);
        auto* confirm = findNamed<QAbstractButton>(asked.window.get(), u"confirmArchive"_s);
        QVERIFY(confirm);
        QCOMPARE(confirm->text(), u"Arşivle"_s);
        // The filled tones use an AppButton, the plain ones a TextButton; the pair of checks makes
        // sure it is one of the two.
        QCOMPARE(qobject_cast<AppButton*>(confirm) != nullptr, filled);
        QCOMPARE(qobject_cast<TextButton*>(confirm) != nullptr, !filled);
        // Just the filled button is asked for its icon; for a text button this step is passed
        // over.
        if (auto* button = qobject_cast<AppButton*>(confirm))
            QCOMPARE(button->iconName(), u"archive"_s);
        const QColor expected = colour == u"error"      ? brandTheme(confirm).error
                                : colour == u"positive" ? QColor::fromRgba(kPositiveToneRgb)
                                                        : velmoraTokens(confirm).accent;
        // The hue is taken from a grab of the button, so the test first waits until it is on
        // screen.
        QTRY_VERIFY(confirm->isVisible());
        QVERIFY2(hueDistance(drawnHue(confirm), expected.hsvHue()) <= 12,
                 qPrintable(
                     u"drawn hue %1, expected %2"_s.arg(drawnHue(confirm)).arg(expected.hsvHue())));
        // Cancelling closes the question whatever its tone, and the answer must then be false.
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(testing::await(asked.answer), false);
    }

    void textBox_tintsTheTextInItsToneAndKeepsItReadable_data()
    {
        QTest::addColumn<StatusTone>("tone");
        QTest::addColumn<ThemeMode>("theme");
        QTest::addColumn<QString>("icon");
        // Three tones in two themes give six rows. The warning row has an empty icon name, which
        // stands for a box with text alone.
        for (const auto theme : {ThemeMode::Light, ThemeMode::Dark}) {
            const char* themeName = theme == ThemeMode::Light ? "light" : "dark";
            QTest::addRow("danger with a warning icon, %s", themeName)
                << StatusTone::danger << theme << u"warning_amber"_s;
            QTest::addRow("positive with a check icon, %s", themeName)
                << StatusTone::positive << theme << u"check_circle"_s;
            QTest::addRow("warning without an icon, %s", themeName)
                << StatusTone::warning << theme << QString();
        }
    }
    void textBox_tintsTheTextInItsToneAndKeepsItReadable()
    {
        QFETCH(StatusTone, tone);
        QFETCH(ThemeMode, theme);
        QFETCH(QString, icon);
        // Applied before the question is built, so the dialog is made under the theme being
        // measured.
        testing::applyThemeForTest(theme);
        Question question = archiveQuestion(Question::Tone::FilledDanger);
        question.textBox = tone;
        question.textIcon = icon;
        Asked asked(question);
        // The box's name is the text's name with "Box" added: archiveQuestion gives
        // archiveQuestionBox.
        auto* box = findNamed<TintBox>(asked.window.get(), u"archiveQuestionBox"_s);
        QVERIFY(box);
        QCOMPARE(box->tone(), std::optional<StatusTone>(tone));
        auto* text = findNamed<QLabel>(asked.window.get(), u"archiveQuestion"_s);
        QVERIFY(text && box->isAncestorOf(text));
        QCOMPARE(text->textFormat(), Qt::PlainText);
        // The label must carry the ink the box reports, so the text and its tint belong to the
        // same tone.
        QCOMPARE(text->palette().color(QPalette::WindowText), box->inkColor());
        // The icon comes before the text, in the same ink.
        QCOMPARE(box->findChildren<QLabel*>().size(), icon.isEmpty() ? 1 : 2);
        QTRY_VERIFY(text->isVisible());

        // Measured on the window as shown, the box in its dialog: the text stands out from the
        // tint at 4.5:1 or more.
        QWidget* window = box->window();
        const QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The grab is in device pixels while widget positions are logical, so each coordinate
        // below is multiplied by this ratio.
        const qreal ratio = window->devicePixelRatioF();
        const QPoint boxAt = box->mapTo(window, QPoint(0, 0));
        // Samples the tint 7 in from the box's left edge, half-way down. With a box at (100, 50),
        // 40 high, and a ratio of 2, that is pixel (214, 140).
        const QColor fill = image.pixelColor(qRound((boxAt.x() + 7) * ratio),
                                             qRound((boxAt.y() + box->height() / 2.0) * ratio));
        const QRect area(text->mapTo(window, QPoint(0, 0)) * ratio, text->size() * ratio);
        // Starts at the lowest contrast there is, that of a colour with itself. The highest value
        // over the label's area is kept because the edges of letters blend into the tint, while
        // the core of a stroke shows the ink at full strength.
        qreal best = 1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                best = qMax(best, contrastRatio(image.pixelColor(x, y), fill));
        QVERIFY2(best >= kReadableContrast, qPrintable(QString::number(best, 'f', 2)));

        QTest::mouseClick(findNamed(asked.window.get(), u"cancelArchive"_s), Qt::LeftButton);
        QCOMPARE(testing::await(asked.answer), false);
        // The theme belongs to the whole application and is otherwise set just once, before the
        // first test, so the tests that follow depend on this.
        testing::applyThemeForTest();
    }

    // Gives just an icon, a title, a text and a confirming label. The names and the cancel label
    // found below are therefore the ones a caller gets without asking.
    void defaults_areVazgecAndKitNames_withoutACloseButton()
    {
        Asked asked({.icon = u"verified"_s,
                     .title = u"Kararı kesinleştir?"_s,
                     .text = u"Kesinleşen karar sessizce düzenlenemez."_s,
                     .confirmText = u"Kesinleştir"_s});
        QVERIFY(asked.window->findChild<QWidget*>(u"questionText"_s));
        QCOMPARE(findNamed<QAbstractButton>(asked.window.get(), u"questionCancel"_s)->text(),
                 u"Vazgeç"_s);
        QCOMPARE(findNamed<QAbstractButton>(asked.window.get(), u"questionConfirm"_s)->text(),
                 u"Kesinleştir"_s);
        // A close button has to be asked for; by default the two buttons, Esc and the barrier
        // remain.
        QVERIFY(!asked.window->findChild<QWidget*>(u"appModalClose"_s));
        QTest::mouseClick(findNamed(asked.window.get(), u"questionConfirm"_s), Qt::LeftButton);
        QCOMPARE(testing::await(asked.answer), true);
    }
};

VELMORA_TEST(TestQuestion)
#include "tst_question.moc"
