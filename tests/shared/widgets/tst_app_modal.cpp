#include "../../support/await.h"
#include "../../support/image_difference.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/modal_barrier.h"
#include "test_registry.h"
#include "themed_application.h"

#include <functional>
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>
#include <QVBoxLayout>
#include <utility>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// A page window with a dialog opened over it; the dialog's action closes it with 42.
struct OpenedModal {
    QWidget window;
    QFuture<std::optional<int>> result;

    explicit OpenedModal(int maxWidth = AppModal::kDefaultMaxWidth)
    {
        window.resize(1280, 720);
        window.show();
        auto* body = new QLineEdit;
        body->setObjectName(u"modalField"_s);
        auto* action = new ActionButton(u"Onayla"_s, {});
        action->setObjectName(u"confirm"_s);
        action->setOnPressed([action] { AppModal::close(action, 42); });
        result = AppModal::show<int>(
            &window, {u"check"_s, u"Başlık"_s, u"Alt başlık"_s, body, {action}, maxWidth});
    }

    ModalBarrier* barrier() const { return window.findChild<ModalBarrier*>(); }
    AppModal* dialog() const { return window.findChild<AppModal*>(); }
};

// A page of one colour that counts how often it is painted.
class PlainPage final : public QWidget {
public:
    static inline const QColor kColour{200, 120, 40};
    using QWidget::QWidget;
    QColor colour = kColour;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), colour);
    }
};

// A colour under the usual barrier.
QColor dimmedOnce(const QColor& colour = PlainPage::kColour)
{
    const qreal keep = 1 - ModalBarrier::kBarrierOpacity;
    return QColor(qRound(colour.red() * keep), qRound(colour.green() * keep),
                  qRound(colour.blue() * keep));
}

// Calls `seen` before a widget's first paint.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget* widget, std::function<void()> seen)
        : m_seen(std::move(seen))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_seen)
            std::exchange(m_seen, {})();
        return false;
    }

private:
    std::function<void()> m_seen;
};

bool closeTo(const QColor& shown, const QColor& expected)
{
    return qAbs(shown.red() - expected.red()) <= 1 && qAbs(shown.green() - expected.green()) <= 1
           && qAbs(shown.blue() - expected.blue()) <= 1;
}

// What the window's surface holds: its last frame, as the display shows it.
QImage lastFrame(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage();
}

// A window filled by a page, shown and painted, with a dialog whose body is `bodyHeight` high
// opened over it.
struct DialogOverPage {
    QWidget window;
    PlainPage* page = new PlainPage(&window);
    QWidget* body = new QWidget;
    QFuture<std::optional<int>> result;

    explicit DialogOverPage(int bodyHeight)
    {
        window.resize(800, 600);
        page->setGeometry(window.rect());
        body->setFixedHeight(bodyHeight);
        window.show();
    }
    void open()
    {
        result = AppModal::show<int>(&window, {u"check"_s, u"Başlık"_s, {}, body, {}, 400});
    }
    AppModal* dialog() const { return window.findChild<AppModal*>(); }
};

} // namespace

class TestAppModal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void show_returnsAtOnceWithAPendingFuture()
    {
        OpenedModal modal;
        QVERIFY(!modal.result.isFinished());
        QVERIFY(modal.barrier()->isVisible());
        QCOMPARE(modal.dialog()->findChild<QLabel*>(u"appModalTitle"_s)->text(), u"Başlık"_s);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(modal.dialog());
        QCOMPARE(accessible->role(), QAccessible::Dialog);
        QCOMPARE(accessible->text(QAccessible::Name), u"Başlık"_s);
    }

    void show_dismissed_yieldsNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("tap on the barrier") << u"barrier"_s;
        QTest::newRow("close button") << u"close"_s;
        QTest::newRow("escape") << u"escape"_s;
    }

    void show_dismissed_yieldsNothing()
    {
        QFETCH(QString, how);
        OpenedModal modal;
        QPointer<ModalBarrier> barrier = modal.barrier();
        if (how == u"barrier") {
            QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(6, 6));
        } else if (how == u"close") {
            auto* close = modal.dialog()->findChild<ActionButton*>(u"appModalClose"_s);
            QVERIFY(close);
            QCOMPARE(close->toolTip(), u"Kapat"_s);
            QCOMPARE(close->accessibleName(), u"Kapat"_s);
            QTest::mouseClick(close, Qt::LeftButton);
        } else {
            QTest::keyClick(barrier, Qt::Key_Escape);
        }
        QCOMPARE(testing::await(modal.result), std::optional<int>());
        QTRY_VERIFY(!barrier);
    }

    // A dialog that must be answered: a tap beside it never closes it, and Esc only while the
    // dialog allows it.
    void show_refusingDismissal_staysOpenUntilAllowed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("tap on the barrier") << u"barrier"_s;
        QTest::newRow("escape") << u"escape"_s;
    }

    void show_refusingDismissal_staysOpenUntilAllowed()
    {
        QFETCH(QString, how);
        QWidget window;
        window.resize(1280, 720);
        window.show();
        bool escapeAllowed = false;
        const auto result = AppModal::show<int>(
            &window, {.icon = u"check"_s,
                      .title = u"Başlık"_s,
                      .body = new QLabel(u"Gövde"_s),
                      .closeButton = false,
                      .barrierDismissible = false,
                      .escapeAllowed = [&escapeAllowed] { return escapeAllowed; }});
        QPointer<ModalBarrier> barrier = window.findChild<ModalBarrier*>();
        const auto dismiss = [&] {
            if (how == u"barrier")
                QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(6, 6));
            else
                QTest::keyClick(barrier, Qt::Key_Escape);
            QCoreApplication::processEvents();
        };
        dismiss();
        QVERIFY(!result.isFinished());
        QVERIFY(barrier && barrier->isVisible());

        escapeAllowed = true;
        dismiss();
        QCOMPARE(result.isFinished(), how == u"escape");
        if (how == u"escape")
            QTRY_VERIFY(!barrier);
    }

    void show_actionButton_yieldsItsValue()
    {
        OpenedModal modal;
        QTest::mouseClick(modal.dialog()->findChild<ActionButton*>(u"confirm"_s), Qt::LeftButton);
        QCOMPARE(testing::await(modal.result), std::optional<int>(42));
    }

    void notDismissible_whileItSaves_neitherEscTheBarrierNorTheCloseButtonClose()
    {
        OpenedModal modal;
        auto* field = modal.dialog()->findChild<QLineEdit*>(u"modalField"_s);
        AppModal::setDismissible(field, false);
        QTest::keyClick(modal.barrier(), Qt::Key_Escape);
        QTest::mouseClick(modal.barrier(), Qt::LeftButton, {}, QPoint(4, 4));
        modal.dialog()->findChild<QAbstractButton*>(u"appModalClose"_s)->click();
        QCoreApplication::processEvents();
        QVERIFY(!modal.result.isFinished());
        // The form's own action still closes it with its value.
        modal.dialog()->findChild<ActionButton*>(u"confirm"_s)->click();
        QTRY_VERIFY(modal.result.isFinished());
        QCOMPARE(modal.result.result(), std::optional(42));

        OpenedModal again;
        AppModal::setDismissible(again.dialog(), false);
        AppModal::setDismissible(again.dialog(), true);
        QTest::keyClick(again.barrier(), Qt::Key_Escape);
        QTRY_VERIFY(again.result.isFinished());
        QCOMPARE(again.result.result(), std::nullopt);
    }

    void title_canFollowWhatTheBodyLoads()
    {
        OpenedModal modal;
        auto* field = modal.dialog()->findChild<QLineEdit*>(u"modalField"_s);
        QCOMPARE(AppModal::containing(field), modal.dialog());
        QVERIFY(!AppModal::containing(&modal.window));
        modal.dialog()->setTitle(u"Gül Sitesi · A Blok · No 5"_s);
        QCOMPARE(modal.dialog()->title(), u"Gül Sitesi · A Blok · No 5"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(modal.dialog())->text(QAccessible::Name),
                 u"Gül Sitesi · A Blok · No 5"_s);
    }

    void dialog_growsWithWhatItsBodyLoads_upToTheWindow()
    {
        OpenedModal modal;
        const int before = modal.dialog()->height();
        auto* body = modal.dialog()->findChild<QLineEdit*>(u"modalField"_s)->parentWidget();
        auto* loaded = new QWidget();
        loaded->setFixedHeight(300);
        body->layout()->addWidget(loaded);
        QTRY_COMPARE(modal.dialog()->height(), before + 300 + body->layout()->spacing());
        loaded->setFixedHeight(2000);
        QTRY_COMPARE(modal.dialog()->height(), qRound(720 * 0.9));
    }

    void tapInsideTheDialog_keepsItOpen()
    {
        OpenedModal modal;
        const QPoint inside = modal.dialog()->geometry().center();
        QTest::mouseClick(modal.barrier(), Qt::LeftButton, {}, inside);
        QTest::mouseClick(modal.dialog(), Qt::LeftButton, {}, QPoint(40, 40));
        QCoreApplication::processEvents();
        QVERIFY(!modal.result.isFinished());
    }

    void frame_isAtMostTheMaxWidthAndNinetyPercentHigh_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("expectedWidth");
        QTest::newRow("default width") << QSize(1280, 720) << AppModal::kDefaultMaxWidth << 760;
        QTest::newRow("wider viewer") << QSize(1280, 720) << 980 << 980;
        QTest::newRow("narrow window keeps the inset") << QSize(600, 400) << 760 << 600 - 36;
    }

    void frame_isAtMostTheMaxWidthAndNinetyPercentHigh()
    {
        QFETCH(QSize, window);
        QFETCH(int, maxWidth);
        QFETCH(int, expectedWidth);
        OpenedModal modal(maxWidth);
        modal.window.resize(window);
        QTRY_COMPARE(modal.barrier()->size(), window);
        const QRect frame = modal.dialog()->geometry();
        QCOMPARE(frame.width(), expectedWidth);
        QVERIFY(frame.height() <= qRound(window.height() * 0.9));
        QCOMPARE(frame.center().x(), QRect(QPoint(), window).center().x());
    }

    // A line that appears while the dialog is open (progress, an error) makes it taller instead
    // of hiding below the fold; it shrinks back when the line goes.
    void bodyGrowingWhileOpen_resizesTheDialog()
    {
        QWidget window;
        window.resize(1280, 720);
        window.show();
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->addWidget(new QLabel(u"Gövde"_s));
        auto* extra = new QLabel(u"Ek satır\nEk satır\nEk satır\nEk satır"_s);
        extra->hide();
        column->addWidget(extra);
        AppModal::show<int>(&window, {.title = u"Başlık"_s, .body = body});
        auto* dialog = window.findChild<AppModal*>();
        QTRY_VERIFY(dialog->isVisible());
        const int before = dialog->height();
        extra->show();
        QTRY_VERIFY(dialog->height() > before + extra->sizeHint().height() / 2);
        QCOMPARE(dialog->geometry().center().y(), QRect(QPoint(), window.size()).center().y());
        extra->hide();
        QTRY_COMPARE(dialog->height(), before);
    }

    // A page in a dialog scrolls itself: the dialog asks for the page's height, gives it what
    // the window leaves, and never scrolls as well (two scroll bars).
    void scrollingBody_fillsTheDialog_insteadOfScrollingInIt_data()
    {
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<bool>("roomForAll");
        QTest::newRow("tall window: the height asked for") << 1200 << true;
        QTest::newRow("short window: what is left") << 600 << false;
    }

    void scrollingBody_fillsTheDialog_insteadOfScrollingInIt()
    {
        QFETCH(int, windowHeight);
        QFETCH(bool, roomForAll);
        QWidget window;
        window.resize(1280, windowHeight);
        window.show();
        auto* page = new QScrollArea;
        auto* longContent = new QWidget;
        longContent->setMinimumHeight(3000);
        page->setWidget(longContent);
        AppModal::show<int>(&window,
                            {.title = u"Başlık"_s, .body = page, .scrollingBodyHeight = 640});
        auto* dialog = window.findChild<AppModal*>();
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(!dialog->findChild<QScrollArea*>(u"appModalBody"_s));
        QTRY_VERIFY(page->height() > 0);
        if (roomForAll)
            QCOMPARE(page->height(), 640);
        else
            QVERIFY(page->height() < 640);
        QVERIFY(dialog->height() <= qRound(windowHeight * 0.9));
        // The page's own bottom lies inside the dialog, so its scroll bar reaches its end.
        QVERIFY(dialog->rect().contains(page->mapTo(dialog, page->rect().bottomRight())));
    }

    void tab_staysInsideTheDialog()
    {
        auto* pageField = new QLineEdit;
        OpenedModal modal;
        pageField->setParent(&modal.window);
        pageField->show();
        QVERIFY(QTest::qWaitForWindowActive(&modal.window));
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != pageField);
            QVERIFY(modal.barrier()->isAncestorOf(QApplication::focusWidget()));
        }
    }

    // What lies under a dialog is captured where it lies, glass panels (drawn through their
    // shadow effect) and their children included, and not as a copy shifted by the panel's own
    // offset. The dialog itself is one calm surface over it: nothing of the page shows through.
    void backdrop_isCapturedWhereItLies_andTheDialogShowsNoneOfIt()
    {
        QWidget window;
        window.resize(800, 600);
        auto* holder = new QWidget(&window);
        holder->setGeometry(0, 0, 800, 600);
        auto* panel = new GlassSurface(0, 0, holder);
        panel->setGeometry(100, 50, 600, 500);
        auto* mark = new QWidget(panel);
        mark->setGeometry(150, 200, 60, 60); // (250, 250) in the window
        mark->setAutoFillBackground(true);
        QPalette red = mark->palette();
        red.setColor(QPalette::Window, Qt::red);
        mark->setPalette(red);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto result = AppModal::show<int>(
            &window, {u"check"_s, u"Başlık"_s, {}, new QLabel(u"Gövde"_s), {}, 400});
        auto* barrier = window.findChild<ModalBarrier*>();
        auto* dialog = window.findChild<AppModal*>();
        QVERIFY(dialog->geometry().contains(QRect(250, 250, 160, 110)));

        // Redness: how far red stands above the other channels.
        auto redness = [](const QColor& colour) {
            return colour.red() - qMax(colour.green(), colour.blue());
        };
        // The mark's middle, and where a copy shifted by the panel's offset would lie.
        const QPoint middle(280, 280);
        const QPoint shifted = middle + panel->pos();

        QImage behind(window.size(), QImage::Format_ARGB32_Premultiplied);
        behind.fill(Qt::transparent);
        {
            QPainter painter(&behind);
            barrier->paintBackdrop(painter, QRectF(QPointF(0, 0), QSizeF(window.size())));
        }
        QVERIFY2(redness(behind.pixelColor(middle)) > 40, "the mark where it lies");
        QVERIFY2(redness(behind.pixelColor(shifted)) <= 0, "no shifted copy");

        // The dialog: the same solid colour over the mark as anywhere else.
        const QImage glass = dialog->grab().toImage();
        const qreal dpr = glass.devicePixelRatio();
        auto onGlass = [&](const QPoint& inWindow) {
            return glass.pixelColor((inWindow - dialog->pos()) * dpr);
        };
        QCOMPARE(onGlass(middle).name(), GlassSurface::solidBase(dialog).name());
        QCOMPARE(onGlass(shifted).name(), GlassSurface::solidBase(dialog).name());
        QVERIFY2(redness(onGlass(middle)) <= 0,
                 qPrintable(u"over the mark %1"_s.arg(redness(onGlass(middle)))));
    }

    // Opening a dialog renders nothing of the page a second time: the dialog is solid and never
    // asks for what lies under it. Once asked for, the picture is kept however often the barrier
    // is placed over a window of the same size; a window of a new size is captured anew.
    void backdrop_isCapturedWhenAskedFor_andAgainOnlyForANewWindowSize_data()
    {
        QTest::addColumn<QSize>("resizeTo");
        QTest::addColumn<int>("captures");
        QTest::newRow("same size") << QSize(1280, 720) << 1;
        QTest::newRow("wider") << QSize(1400, 720) << 2;
        QTest::newRow("lower") << QSize(1280, 600) << 2;
    }

    void backdrop_isCapturedWhenAskedFor_andAgainOnlyForANewWindowSize()
    {
        QFETCH(QSize, resizeTo);
        QFETCH(int, captures);
        OpenedModal modal;
        QVERIFY(QTest::qWaitForWindowExposed(&modal.window));
        ModalBarrier* barrier = modal.barrier();
        QCoreApplication::processEvents();
        modal.window.grab(); // the window with its dialog, as a person sees it
        QCOMPARE(barrier->captureCount(), 0);

        const auto askForTheBackdrop = [&] {
            return barrier->blurredBackdrop(QSizeF(barrier->size()), barrier->devicePixelRatioF(),
                                            GlassSurface::kBlurSigma);
        };
        askForTheBackdrop();
        QCOMPARE(barrier->captureCount(), 1);
        const quint64 generation = barrier->backdropGeneration();

        // A storm of placements: the window's size told again and again, the dialog laid out anew.
        for (int i = 0; i < 20; ++i) {
            QResizeEvent same(modal.window.size(), modal.window.size());
            QCoreApplication::sendEvent(&modal.window, &same);
            modal.dialog()->layout()->invalidate();
            QCoreApplication::processEvents();
            modal.window.grab();
            askForTheBackdrop();
        }
        modal.window.resize(resizeTo);
        QCoreApplication::processEvents();
        modal.window.grab();
        const QImage blurred = askForTheBackdrop();
        askForTheBackdrop();

        QCOMPARE(barrier->captureCount(), captures);
        QCOMPARE(barrier->backdropGeneration() != generation, captures > 1);
        QCOMPARE(barrier->size(), resizeTo);
        QVERIFY(!blurred.isNull());
    }

    // A translucent glass over the barrier takes the picture while it paints (the first time
    // anything asks for it) and looks just as over a picture taken beforehand.
    void translucentGlassOverTheBarrier_looksTheSame_whetherCapturedBeforeOrWhilePainting()
    {
        QWidget window;
        window.resize(800, 600);
        auto* mark = new QWidget(&window);
        mark->setGeometry(250, 250, 60, 60);
        mark->setAutoFillBackground(true);
        QPalette red = mark->palette();
        red.setColor(QPalette::Window, Qt::red);
        mark->setPalette(red);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto result = AppModal::show<int>(
            &window, {u"check"_s, u"Başlık"_s, {}, new QLabel(u"Gövde"_s), {}, 400});
        auto* barrier = window.findChild<ModalBarrier*>();
        auto* dialog = window.findChild<AppModal*>();
        dialog->setSolid(false);
        QCoreApplication::processEvents();

        QImage scratch(window.size(), QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&scratch);
            barrier->paintBackdrop(painter, QRectF(QPointF(0, 0), QSizeF(window.size())));
        }
        QCOMPARE(barrier->captureCount(), 1);
        const QImage before = dialog->grab().toImage();

        // Away and back: the same window, its picture dropped and taken again inside the paint.
        window.resize(900, 600);
        window.resize(800, 600);
        QCOMPARE(barrier->captureCount(), 1);
        const QImage whilePainting = dialog->grab().toImage();

        QCOMPARE(barrier->captureCount(), 2);
        QCOMPARE(whilePainting.size(), before.size());
        QCOMPARE(testing::largestChannelDifference(before, whilePainting), 0);
        // The page shows through the glass at all, or the comparison proves nothing.
        const QImage solid = [&] {
            dialog->setSolid(true);
            return dialog->grab().toImage();
        }();
        QVERIFY(testing::largestChannelDifference(before, solid) > 0);
    }

    // Opening a dialog dims the window's last frame where it lies instead of painting the page
    // again. A moment later the page is painted under the barrier, with what changed meanwhile
    // (a hover or a focus the page lost), dimmed once, not twice; so do later frames.
    void opening_dimsThePageWhereItLies_andLaterFramesDimItOnce()
    {
        DialogOverPage over(300);
        QVERIFY(QTest::qWaitForWindowExposed(&over.window));
        QTRY_VERIFY(closeTo(lastFrame(over.window).pixelColor(10, 10), PlainPage::kColour));
        const int paintsBefore = over.page->paints;

        over.open();
        int paintsAtFirstFrame = -1;
        FirstPaintWatch watch(over.window.findChild<ModalBarrier*>(),
                              [&] { paintsAtFirstFrame = over.page->paints; });
        const QColor changed(60, 170, 220);
        over.page->colour = changed;
        over.page->update();
        AppModal* dialog = over.dialog();
        QTRY_COMPARE(lastFrame(over.window).pixelColor(dialog->geometry().center()).name(),
                     GlassSurface::solidBase(dialog).name());
        QTRY_VERIFY(paintsAtFirstFrame >= 0);
        QCOMPARE(paintsAtFirstFrame, paintsBefore);
        QTRY_VERIFY2(closeTo(lastFrame(over.window).pixelColor(10, 10), dimmedOnce(changed)),
                     qPrintable(lastFrame(over.window).pixelColor(10, 10).name()));

        // The dialog shrinks: what it uncovers is the page painted again under the barrier.
        const QRect tall = dialog->geometry();
        over.body->setFixedHeight(40);
        QTRY_VERIFY(dialog->height() < tall.height() - 200);
        const QPoint uncovered(tall.center().x(), tall.top() + 20);
        QVERIFY(!dialog->geometry().adjusted(-30, -30, 30, 30).contains(uncovered));
        QTRY_VERIFY2(closeTo(lastFrame(over.window).pixelColor(uncovered), dimmedOnce(changed)),
                     qPrintable(lastFrame(over.window).pixelColor(uncovered).name()));
        QVERIFY(closeTo(lastFrame(over.window).pixelColor(10, 10), dimmedOnce(changed)));
    }

    // A picture of the window taken before the dialog's first frame starts from nothing: the page
    // is drawn into it under the barrier all the same, and the frame that follows shows it too.
    void pictureOfTheWindow_beforeTheDialogsFirstFrame_showsThePageDimmed()
    {
        DialogOverPage over(100);
        QVERIFY(QTest::qWaitForWindowExposed(&over.window));
        QTRY_VERIFY(closeTo(lastFrame(over.window).pixelColor(10, 10), PlainPage::kColour));
        over.open();

        // Green where nothing is drawn, so that a page left out shows.
        QImage picture(over.window.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::green);
        over.window.render(&picture);
        QVERIFY2(closeTo(picture.pixelColor(10, 10), dimmedOnce()),
                 qPrintable(picture.pixelColor(10, 10).name()));
        AppModal* dialog = over.dialog();
        QTRY_COMPARE(lastFrame(over.window).pixelColor(dialog->geometry().center()).name(),
                     GlassSurface::solidBase(dialog).name());
        QVERIFY(closeTo(lastFrame(over.window).pixelColor(10, 10), dimmedOnce()));
    }

    void closeFrom_aWidgetOutsideAnyDialog_changesNothing()
    {
        OpenedModal modal;
        QWidget stray;
        QTest::ignoreMessage(QtWarningMsg, "AppModal: the widget is not inside a modal dialog");
        AppModal::close(&stray, 7);
        QVERIFY(!modal.result.isFinished());
    }
};

VELMORA_TEST(TestAppModal)
#include "tst_app_modal.moc"
