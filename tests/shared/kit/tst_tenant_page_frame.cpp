/*
 * Drives a page frame through the states of a load and checks which of its parts are visible or
 * enabled in each. FramedPage and PlacedPage each own a window, a frame and a PageLoad whose
 * callback tells the frame to show the load; a test starts the load with a future from next() and
 * answers that future with settle(). The steps are words in data tables, so a row reads as the
 * history of a load, followed by what must be on screen at its end. A start has to come before
 * each answer, because settle() answers the newest promise.
 */
#include "core/network/http_error.h"
#include "kit_test_support.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/loading/page_load.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"

#include <functional>
#include <list>
#include <QAbstractButton>
#include <QJsonDocument>
#include <QLabel>
#include <QPromise>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// A page in the frame, with an action, a control beside it, a retry with the error line (placed
// as `placement` says), an empty state (unless told otherwise) and content, and its load settled
// by hand. `needs` is what the action, the control and the content are declared to need. It
// shows its load by the rule, or as `shows` says.
struct FramedPage {
    // Declared first, so it exists when its address goes to the load below, and it is destroyed
    // after the load. The frame is made as its child and needs no delete.
    QWidget window;
    TenantPageFrame* frame = nullptr;
    TextButton* control = nullptr;
    AppButton* retry = nullptr;
    QWidget* content = nullptr;
    // The two counts are raised by the action and by the retry and change nothing else, so a click
    // in a test starts no load and leaves the view as it was.
    int actions = 0;
    int retries = 0;
    // Empty by default. A test that sets it has to do so before the first step, since it is looked
    // up each time the load calls back.
    std::function<void()> shows;
    // The callback uses the frame, which is set only in the constructor's body. That holds because
    // no load is started before the constructor has ended.
    PageLoad<QStringList> load{&window, [this] {
                                   if (shows)
                                       shows();
                                   else
                                       frame->showLoad(load);
                               }};
    // One promise for each load started, kept until the page ends, because a promise destroyed
    // before it has finished cancels its future. A list never moves its elements when another is
    // added, and the last one is the load that runs now.
    std::list<QPromise<QStringList>> answers;

    // The defaults make the plain page: actions and content that need loaded data, the error in
    // its line and an empty state. One `needs` value goes to the action, the control and the
    // content alike, so a test cannot set them apart through this constructor.
    explicit FramedPage(
        ActionNeeds needs = ActionNeeds::LoadedData,
        TenantPageFrame::ErrorPlacement placement = TenantPageFrame::ErrorPlacement::Inline,
        bool withEmptyState = true)
    {
        control = new TextButton(u"Çöp kutusu"_s, TextButton::Tone::Accent);
        // The refresh callback does nothing, but it is passed so that the header has its refresh
        // button, whose enabled state the tests read.
        frame = new TenantPageFrame({.title = u"Sayfa"_s,
                                     .actionLabel = u"Ekle"_s,
                                     .actionIcon = u"add"_s,
                                     .onAction = [this] { ++actions; },
                                     .actionNeeds = needs,
                                     .onRefresh = [] {},
                                     .trailing = control,
                                     .trailingNeeds = needs},
                                    &window);
        retry = new AppButton(
            u"Tekrar dene"_s, [this] { ++retries; }, u"refresh"_s);
        frame->setErrorAction(retry, placement);
        if (withEmptyState)
            frame->setEmptyState(new TenantEmptyState(u"inbox"_s, u"Boş"_s, u"Kayıt yok."_s));
        content = new QLabel(u"Veri"_s);
        frame->setContent(content, TenantPageFrame::ContentHeight::Natural, needs);
        // No layout ties the frame to the window, so it is sized by hand. A test that resizes the
        // window later must resize the frame as well.
        window.resize(800, 600);
        frame->resize(window.size());
        window.show();
    }

    // The promise is started before its future is handed out, so the load is given work that is
    // already running and ends only through settle().
    QFuture<QStringList> next()
    {
        QPromise<QStringList>& answer = answers.emplace_back();
        answer.start();
        return answer.future();
    }
    // Answers the newest promise, so one must have been made by next(). The words "fail", "other"
    // and "empty" have their own meaning; any other, such as "succeed" or "data", gives one
    // record, "kayıt".
    void settle(const QString& how)
    {
        QPromise<QStringList>& answer = answers.back();
        if (how == u"fail") {
            // A failure is an exception stored in the future: a 503 answer whose JSON body has a
            // `detail` text. The tests later expect exactly that text, "Servis bakımda.", on the
            // page.
            answer.setException(std::make_exception_ptr(HttpError::badResponse(
                503, QJsonDocument(QJsonObject{{u"detail"_s, u"Servis bakımda."_s}})
                         .toJson(QJsonDocument::Compact))));
        } else if (how == u"other") {
            // Records, none of them the one the page is about.
            answer.addResult(QStringList{u"başka"_s});
        } else {
            answer.addResult(how == u"empty" ? QStringList() : QStringList{u"kayıt"_s});
        }
        // A result or an exception alone does not end the load; the future counts as finished only
        // after this call.
        answer.finish();
    }
    // Plays the steps in order. For "start", "succeed", "start", "fail" two promises are made, the
    // first answered with a record and the second with the error. Both "start" and "afresh" make a
    // new promise; they differ in whether the load keeps the data it had.
    void run(const QStringList& steps)
    {
        for (const QString& step : steps) {
            if (step == u"start")
                load.start(next());
            else if (step == u"afresh")
                load.startAfresh(next());
            else
                settle(step);
        }
    }
};

// A page whose load states take its place (the console's), with content and a retry in the
// failure panel, its load settled by hand.
struct PlacedPage {
    QWidget window;
    TenantPageFrame* frame = nullptr;
    QWidget* content = nullptr;
    int retries = 0;
    // Always the frame's own rule: this page has no way to show its load differently.
    PageLoad<QStringList> load{&window, [this] { frame->showLoad(load); }};
    std::list<QPromise<QStringList>> answers;

    PlacedPage()
    {
        // A frame built from a panel description instead of header options. It has neither a
        // header nor an error line, and the object names given here are the ones the tests search
        // for.
        frame = new TenantPageFrame(PageLoadPanel{.icon = u"cloud_off"_s,
                                                  .title = u"Özet yüklenemedi"_s,
                                                  .textPrefix = u"Hata: "_s,
                                                  .action = u"Tekrar dene"_s,
                                                  .actionIcon = u"refresh"_s,
                                                  .onAction = [this] { ++retries; },
                                                  .spinnerName = u"spinner"_s,
                                                  .panelName = u"panel"_s,
                                                  .titleName = u"title"_s,
                                                  .textName = u"text"_s,
                                                  .actionName = u"retry"_s},
                                    &window);
        content = new QLabel(u"Veri"_s);
        frame->setContent(content);
        // Here a layout fills the window with the frame, so unlike in FramedPage it follows the
        // window's size.
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(frame);
        window.resize(800, 600);
        window.show();
    }

    // The name must exist in the window, since the result is used without a check. isVisible() is
    // also false when a parent is hidden, so a part inside a hidden panel counts as not shown.
    bool shown(const QString& name) const { return window.findChild<QWidget*>(name)->isVisible(); }
    QFuture<QStringList> next()
    {
        QPromise<QStringList>& answer = answers.emplace_back();
        answer.start();
        return answer.future();
    }
    // Knows only "fail" and "empty"; any other word gives one record.
    void settle(const QString& how)
    {
        QPromise<QStringList>& answer = answers.back();
        if (how == u"fail") {
            answer.setException(std::make_exception_ptr(HttpError::badResponse(
                503, QJsonDocument(QJsonObject{{u"detail"_s, u"Servis bakımda."_s}})
                         .toJson(QJsonDocument::Compact))));
        } else {
            answer.addResult(how == u"empty" ? QStringList() : QStringList{u"kayıt"_s});
        }
        answer.finish();
    }
};

} // namespace

// The frame shows a page's load by the page load's one rule, and offers the page's actions only
// with data on screen; the refresh and the retry stay, to try a failed load again.
class TestTenantPageFrame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    // Each row lists the steps and then, in the order of the columns, what must be seen after the
    // last of them. A failed reload differs from a failed first load only in what was there
    // before: the data and its actions stay beside the error. After "afresh" nothing earlier is
    // left to show, so those rows match the ones of a first load.
    void showLoad_followsTheRule_data()
    {
        QTest::addColumn<QStringList>("steps"); // start, afresh, succeed, empty, fail
        QTest::addColumn<bool>("loadingLine");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("content");
        QTest::addColumn<bool>("actions");
        QTest::newRow("first load")
            << QStringList{u"start"_s} << true << false << false << false << false;
        QTest::newRow("loaded") << QStringList{u"start"_s, u"succeed"_s} << false << false << false
                                << true << true;
        QTest::newRow("reload") << QStringList{u"start"_s, u"succeed"_s, u"start"_s} << true
                                << false << false << true << true;
        QTest::newRow("failed reload")
            << QStringList{u"start"_s, u"succeed"_s, u"start"_s, u"fail"_s} << false << true
            << false << true << true;
        QTest::newRow("failed first load")
            << QStringList{u"start"_s, u"fail"_s} << false << true << false << false << false;
        // An empty answer is still loaded data, so the empty state shows and the actions are
        // offered, though there is no record.
        QTest::newRow("nothing to list")
            << QStringList{u"start"_s, u"empty"_s} << false << false << true << false << true;
        QTest::newRow("another company's first load")
            << QStringList{u"start"_s, u"succeed"_s, u"afresh"_s} << true << false << false << false
            << false;
        QTest::newRow("another company's failed first load")
            << QStringList{u"start"_s, u"succeed"_s, u"afresh"_s, u"fail"_s} << false << true
            << false << false << false;
    }
    // Uses the default page, with the error in its line. The error text and its retry have to
    // appear and go together, so both are held against the same flag.
    void showLoad_followsTheRule()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, loadingLine);
        QFETCH(bool, error);
        QFETCH(bool, empty);
        QFETCH(bool, content);
        QFETCH(bool, actions);
        FramedPage page;
        for (const QString& step : std::as_const(steps)) {
            if (step == u"start")
                page.load.start(page.next());
            else if (step == u"afresh")
                page.load.startAfresh(page.next());
            else
                page.settle(step);
        }
        // Read right after the last step with no turn of the event loop, so the frame must already
        // have been told of the result by then.
        QCOMPARE(page.frame->isLoadingLineShown(), loadingLine);
        QCOMPARE(page.frame->errorText()->message().has_value(), error);
        QCOMPARE(page.retry->isVisible(), error);
        QCOMPARE(page.frame->emptyState()->isVisible(), empty);
        QCOMPARE(page.content->isVisible(), content);
        QCOMPARE(page.frame->header()->actionButton()->isEnabled(), actions);
        QCOMPARE(page.control->isEnabled(), actions);
        // "Yenile" tries again whenever no load runs.
        QCOMPARE(page.frame->header()->refreshButton()->isEnabled(), !loadingLine);

        // click() does nothing on a disabled button, so the count shows that the enabled state
        // really guards the action: 1 when it is offered, otherwise 0.
        page.frame->header()->actionButton()->click();
        QCOMPARE(page.actions, actions ? 1 : 0);
    }

    // In the page's place: a spinner stands for the whole page during every load, the failure
    // panel (its title, the page's words before the error's text, its one action) after a failed
    // one, and the content only with data and no load running.
    void showLoad_inThePagesPlace_showsOneViewAtATime_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("view"); // spinner, panel or content
        QTest::newRow("first load") << QStringList{u"start"_s} << u"spinner"_s;
        QTest::newRow("loaded") << QStringList{u"start"_s, u"succeed"_s} << u"content"_s;
        QTest::newRow("reload: the spinner, not the data")
            << QStringList{u"start"_s, u"succeed"_s, u"start"_s} << u"spinner"_s;
        QTest::newRow("failed reload: the panel, not the data")
            << QStringList{u"start"_s, u"succeed"_s, u"start"_s, u"fail"_s} << u"panel"_s;
        QTest::newRow("failed first load") << QStringList{u"start"_s, u"fail"_s} << u"panel"_s;
        QTest::newRow("nothing: the content shows what it makes of it")
            << QStringList{u"start"_s, u"empty"_s} << u"content"_s;
        QTest::newRow("loaded after a failure")
            << QStringList{u"start"_s, u"fail"_s, u"start"_s, u"succeed"_s} << u"content"_s;
    }
    void showLoad_inThePagesPlace_showsOneViewAtATime()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, view);
        PlacedPage page;
        // Without header options the frame returns null for both, so code that handles either kind
        // of frame has to check before using them.
        QVERIFY(!page.frame->header());
        QVERIFY(!page.frame->errorText());
        for (const QString& step : std::as_const(steps)) {
            if (step == u"start")
                page.load.start(page.next());
            else
                page.settle(step);
        }
        // Each view is compared with the same word, which proves that the expected one is shown
        // and the other two are not. Two frame queries are held against the widgets as well: the
        // loading line counts as shown while the spinner stands in its place, and the page is
        // settled in the two other views.
        QCOMPARE(page.shown(u"spinner"_s), view == u"spinner");
        QCOMPARE(page.frame->isLoadingLineShown(), view == u"spinner");
        QCOMPARE(page.shown(u"panel"_s), view == u"panel");
        QCOMPARE(page.frame->isFailurePanelShown(), view == u"panel");
        QCOMPARE(page.content->isVisible(), view == u"content");
        QCOMPARE(page.frame->isSettled(), view != u"spinner");
        if (view == u"panel") {
            QCOMPARE(page.window.findChild<QLabel*>(u"title"_s)->text(), u"Özet yüklenemedi"_s);
            // The page's prefix "Hata: " and the error's own text "Servis bakımda." form one line.
            QCOMPARE(page.window.findChild<QLabel*>(u"text"_s)->text(), u"Hata: Servis bakımda."_s);
            // A real mouse click, so the button has to be enabled and connected. The callback only
            // counts, so the panel stays and one click gives 1.
            QTest::mouseClick(page.window.findChild<QAbstractButton*>(u"retry"_s), Qt::LeftButton);
            QCOMPARE(page.retries, 1);
        }
    }

    // An error placed in the page's place: a first load shows a centred spinner alone, any failed
    // load (a reload's too) the error centred over its retry alone, nothing of the header or the
    // data kept; a load with data on screen keeps the whole page under the loading line.
    void showLoad_errorInThePagesPlace_showsNothingElseWithoutData_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("view"); // spinner, error or page
        QTest::addColumn<bool>("loadingLine");
        QTest::addColumn<bool>("content");
        QTest::newRow("first load") << QStringList{u"start"_s} << u"spinner"_s << false << false;
        QTest::newRow("loaded") << QStringList{u"start"_s, u"succeed"_s} << u"page"_s << false
                                << true;
        QTest::newRow("reload: the page under the loading line")
            << QStringList{u"start"_s, u"succeed"_s, u"start"_s} << u"page"_s << true << true;
        QTest::newRow("failed reload: the error alone")
            << QStringList{u"start"_s, u"succeed"_s, u"start"_s, u"fail"_s} << u"error"_s << false
            << false;
        QTest::newRow("failed first load: the error alone")
            << QStringList{u"start"_s, u"fail"_s} << u"error"_s << false << false;
        // Compare this with the row after next to see that a failure hides data but does not drop
        // it: with nothing loaded before, a retry brings the spinner, while after a failed reload
        // the page comes back with its old data under the loading line.
        QTest::newRow("retried after a failed first load: the spinner")
            << QStringList{u"start"_s, u"fail"_s, u"start"_s} << u"spinner"_s << false << false;
        QTest::newRow("retried after a failed reload: the data kept, under the loading line")
            << QStringList{u"start"_s, u"succeed"_s, u"start"_s, u"fail"_s, u"start"_s} << u"page"_s
            << true << true;
        QTest::newRow("loaded after a failure")
            << QStringList{u"start"_s, u"fail"_s, u"start"_s, u"succeed"_s} << u"page"_s << false
            << true;
        // The data of the company before is gone, so this load counts as a first one and the
        // spinner stands alone.
        QTest::newRow("another company's first load")
            << QStringList{u"start"_s, u"succeed"_s, u"afresh"_s} << u"spinner"_s << false << false;
    }
    void showLoad_errorInThePagesPlace_showsNothingElseWithoutData()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, view);
        QFETCH(bool, loadingLine);
        QFETCH(bool, content);
        FramedPage page(ActionNeeds::LoadedData, TenantPageFrame::ErrorPlacement::Page);
        for (const QString& step : std::as_const(steps)) {
            if (step == u"start")
                page.load.start(page.next());
            else if (step == u"afresh")
                page.load.startAfresh(page.next());
            else
                page.settle(step);
        }
        // The spinner must exist in each of the rows, hidden or not, which is why it is checked
        // for null once and then only for visibility.
        auto* spinner = page.window.findChild<QWidget*>(u"pageLoadSpinner"_s);
        QVERIFY(spinner);
        auto* line = page.window.findChild<QWidget*>(u"pageLoadingLine"_s);
        QCOMPARE(spinner->isVisible(), view == u"spinner");
        QCOMPARE(page.frame->errorText()->isVisible(), view == u"error");
        QCOMPARE(page.retry->isVisible(), view == u"error");
        QCOMPARE(page.frame->isFailurePanelShown(), view == u"error");
        QCOMPARE(page.frame->header()->isVisible(), view == u"page");
        QCOMPARE(line->isVisible(), loadingLine);
        // The frame's query means "a load is being shown" by either sign, so it is true for the
        // line and for the spinner, whereas the check before it looks at the line's own widget.
        QCOMPARE(page.frame->isLoadingLineShown(), loadingLine || view == u"spinner");
        QCOMPARE(page.content->isVisible(), content);
        QCOMPARE(page.frame->isSettled(), view != u"spinner" && !loadingLine);
        // In the frame's coordinates; for the 800 by 600 page this is (400, 300).
        const QPoint middle(page.frame->width() / 2, page.frame->height() / 2);
        if (view == u"spinner") {
            // Alone, in the middle of the page, once laid out.
            const auto offCentre = [&] {
                return spinner->mapTo(page.frame, spinner->rect().center()) - middle;
            };
            QTRY_VERIFY(qAbs(offCentre().x()) <= 1 && qAbs(offCentre().y()) <= 1);
        }
        if (view == u"error") {
            QCOMPARE(page.frame->errorText()->message(), std::optional(u"Servis bakımda."_s));
            const auto inFrame = [&](const QWidget* widget) {
                return QRect(widget->mapTo(page.frame, QPoint()), widget->size());
            };
            auto* text = page.frame->errorText()->findChild<QLabel*>(u"tenantErrorMessage"_s);
            // The message over the retry, the pair in the middle of the page, once laid out.
            const auto above = [&] { return inFrame(page.frame->errorText()).top(); };
            // bottom() is the last row of the button, so this comes out one larger than the free
            // space. In a height of 600, a pair from row 250 to row 349 has 250 above and 600 -
            // 349 = 251 below, inside the 2 allowed.
            const auto below = [&] { return page.frame->height() - inFrame(page.retry).bottom(); };
            QTRY_VERIFY2(qAbs(above() - below()) <= 2,
                         qPrintable(u"%1 above, %2 below"_s.arg(above()).arg(below())));
            QVERIFY(inFrame(text).bottom() < inFrame(page.retry).top());
            QVERIFY(qAbs(inFrame(page.retry).center().x() - middle.x()) <= 1);
            // The message shares its row with the icon, so its own centre need not be the page's.
            // An icon of 18 and a gap of 8 before it, with the row centred as a whole, put it 13
            // to the right, which the check lets through; the retry has nothing beside it and gets
            // only one pixel.
            QVERIFY(qAbs(inFrame(text).center().x() - middle.x()) <= 14);
            QTest::mouseClick(page.retry, Qt::LeftButton, {}, page.retry->rect().center());
            QCOMPARE(page.retries, 1);
        }
    }

    // Declared to need only the company (create, filters, a tab area of create actions), the
    // actions are offered in every state, for the company shown, and the content shows, empty,
    // once a first load has failed; the company guarantee stays: nothing stored survives afresh.
    void showLoad_companyActions_stayOfferedInEveryState_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("content");
        QTest::addColumn<int>("rows"); // what the content was last given to show
        QTest::newRow("first load") << QStringList{u"start"_s} << false << 0;
        QTest::newRow("loaded") << QStringList{u"start"_s, u"succeed"_s} << true << 1;
        QTest::newRow("reload") << QStringList{u"start"_s, u"succeed"_s, u"start"_s} << true << 1;
        // The content shows with no rows, since it does not need data and a failed load leaves no
        // other view for it to give way to. An empty answer, in the next row, hides it in favour
        // of the empty state.
        QTest::newRow("failed first load") << QStringList{u"start"_s, u"fail"_s} << true << 0;
        QTest::newRow("nothing to list") << QStringList{u"start"_s, u"empty"_s} << false << 0;
        QTest::newRow("another company's first load")
            << QStringList{u"start"_s, u"succeed"_s, u"afresh"_s} << false << 0;
        QTest::newRow("another company's failed first load")
            << QStringList{u"start"_s, u"succeed"_s, u"afresh"_s, u"fail"_s} << true << 0;
    }
    // The page is built with Company, which reaches the action, the control and the content
    // together; only the content's visibility still depends on how the load went.
    void showLoad_companyActions_stayOfferedInEveryState()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, content);
        QFETCH(int, rows);
        FramedPage page(ActionNeeds::Company);
        for (const QString& step : std::as_const(steps)) {
            if (step == u"start")
                page.load.start(page.next());
            else if (step == u"afresh")
                page.load.startAfresh(page.next());
            else
                page.settle(step);
        }
        QCOMPARE(page.content->isVisible(), content);
        // Read from the load itself, because the content is a plain label that keeps no records.
        // After "afresh" this must be 0 even when the new load fails.
        QCOMPARE(page.load.value().size(), rows);
        QVERIFY(!page.frame->contentNeedsData());
        QVERIFY(page.frame->header()->actionButton()->isEnabled());
        QVERIFY(page.control->isEnabled());
        // The frame has to pass on what was declared: the action and the control count as company
        // actions, while the refresh button, which got no such declaration, does not.
        QVERIFY(page.frame->header()->isCompanyAction(page.control));
        QVERIFY(page.frame->header()->isCompanyAction(page.frame->header()->actionButton()));
        QVERIFY(!page.frame->header()->isCompanyAction(page.frame->header()->refreshButton()));
        page.frame->header()->actionButton()->click();
        QCOMPARE(page.actions, 1);
    }

    // The variants a page may need beside the rule: a page about a part of its data (the cards its
    // search passes, the one record it is about; here the record "kayıt"), whose data counts as
    // shown only while that part is there; content hidden during every load; an error centred in
    // the page's room, which takes the content's place after a failed reload too; and a page
    // without an empty state, whose content shows what it makes of nothing.
    void variants_showWhatEachPageNeeds_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("loadingLine");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("content");
        QTest::addColumn<bool>("actions");
        const QString part = u"part"_s;
        QTest::newRow("part: found") << part << QStringList{u"start"_s, u"succeed"_s} << false
                                     << false << false << true << true;
        // The load succeeds and holds "başka", but the page looks for "kayıt". It is treated like
        // an empty answer, except that the actions are off as well.
        QTest::newRow("part: not among the records") << part << QStringList{u"start"_s, u"other"_s}
                                                     << false << false << true << false << false;
        QTest::newRow("part: no record at all") << part << QStringList{u"start"_s, u"empty"_s}
                                                << false << false << true << false << false;
        // With its part missing the page has no data to keep on screen, so a reload hides the
        // empty state and leaves the loading line alone.
        QTest::newRow("part: not found, reloading")
            << part << QStringList{u"start"_s, u"other"_s, u"start"_s} << true << false << false
            << false << false;
        QTest::newRow("part: found, reloading")
            << part << QStringList{u"start"_s, u"succeed"_s, u"start"_s} << true << false << false
            << true << true;
        QTest::newRow("part: found, failed reload")
            << part << QStringList{u"start"_s, u"succeed"_s, u"start"_s, u"fail"_s} << false << true
            << false << true << true;
        // The earlier answer did not hold the part, so the failure shows like that of a first
        // load: the error, no content and no actions.
        QTest::newRow("part: not found, failed reload")
            << part << QStringList{u"start"_s, u"other"_s, u"start"_s, u"fail"_s} << false << true
            << false << false << false;
        // Hiding covers only the time in which a load runs. The data is kept meanwhile, so it
        // returns with its actions after a failed reload, beside the error.
        const QString hidden = u"hidden while loading"_s;
        QTest::newRow("hidden while loading: loaded")
            << hidden << QStringList{u"start"_s, u"succeed"_s} << false << false << false << true
            << true;
        QTest::newRow("hidden while loading: reload")
            << hidden << QStringList{u"start"_s, u"succeed"_s, u"start"_s} << true << false << false
            << false << false;
        QTest::newRow("hidden while loading: failed reload")
            << hidden << QStringList{u"start"_s, u"succeed"_s, u"start"_s, u"fail"_s} << false
            << true << false << true << true;
        // With this placement the error takes the content's room, and the actions go with the
        // content. A retry brings both back while it still runs, which shows that the data was
        // kept through the failure.
        const QString centred = u"centred error"_s;
        QTest::newRow("centred error: failed reload")
            << centred << QStringList{u"start"_s, u"succeed"_s, u"start"_s, u"fail"_s} << false
            << true << false << false << false;
        QTest::newRow("centred error: retried after a failed reload")
            << centred << QStringList{u"start"_s, u"succeed"_s, u"start"_s, u"fail"_s, u"start"_s}
            << true << false << false << true << true;
        QTest::newRow("centred error: loaded again")
            << centred << QStringList{u"start"_s, u"succeed"_s, u"start"_s,
                                      u"fail"_s,  u"start"_s,   u"succeed"_s}
            << false << false << false << true << true;
        // With no empty state to show, an empty answer leaves the content visible and the actions
        // on. A failed first load still hides the content, as there is no data at all.
        const QString bare = u"no empty state"_s;
        QTest::newRow("no empty state: nothing to list")
            << bare << QStringList{u"start"_s, u"empty"_s} << false << false << false << true
            << true;
        QTest::newRow("no empty state: failed first load")
            << bare << QStringList{u"start"_s, u"fail"_s} << false << true << false << false
            << false;
    }
    void variants_showWhatEachPageNeeds()
    {
        QFETCH(QString, variant);
        QFETCH(QStringList, steps);
        QFETCH(bool, loadingLine);
        QFETCH(bool, error);
        QFETCH(bool, empty);
        QFETCH(bool, content);
        QFETCH(bool, actions);
        // The placement and the empty state are fixed when the page is built; the other two
        // variants are set on the finished page below, before any step has run.
        FramedPage page(ActionNeeds::LoadedData,
                        variant == u"centred error" ? TenantPageFrame::ErrorPlacement::Centred
                                                    : TenantPageFrame::ErrorPlacement::Inline,
                        variant != u"no empty state");
        if (variant == u"part") {
            // Asked again at each callback, against the records the load holds at that moment.
            // During a reload these are still the old ones, so a part found before stays found
            // until the new answer comes.
            page.shows = [&page] {
                page.frame->showLoadOfPart(page.load, page.load.value().contains(u"kayıt"_s));
            };
        }
        if (variant == u"hidden while loading")
            page.frame->hideContentWhileLoading();
        // Only now, since a step taken before the variant was set would have been shown by the
        // ordinary rule.
        page.run(steps);
        QCOMPARE(page.frame->isLoadingLineShown(), loadingLine);
        QCOMPARE(page.frame->errorText()->isVisible(), error);
        QCOMPARE(page.retry->isVisible(), error);
        // The page without an empty state returns null here, so the pointer is checked first; that
        // row expects false.
        QCOMPARE(page.frame->emptyState() && page.frame->emptyState()->isVisible(), empty);
        QCOMPARE(page.content->isVisible(), content);
        QCOMPARE(page.frame->header()->actionButton()->isEnabled(), actions);
        QCOMPARE(page.control->isEnabled(), actions);
        QCOMPARE(page.frame->isSettled(), !loadingLine);
    }

    // Content that shows its own loads (tabs under a spinner of their own, a review in a frame of
    // its own) has the frame's loading line for its first load alone and never its error line;
    // data a page cannot show fails as a load does.
    void namedStates_showTheirOwnView_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("loadingLine");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("content");
        QTest::newRow("content's load not started") << u"not started"_s << false << false << false;
        QTest::newRow("content's first load") << u"first"_s << true << false << false;
        QTest::newRow("shown by the content") << u"content"_s << false << false << true;
        QTest::newRow("data the page cannot show") << u"unusable"_s << false << true << false;
    }
    void namedStates_showTheirOwnView()
    {
        QFETCH(QString, state);
        QFETCH(bool, loadingLine);
        QFETCH(bool, error);
        QFETCH(bool, content);
        FramedPage page;
        // A failed load of the page's own before, whose error line the state replaces.
        page.run({u"start"_s, u"fail"_s});
        using ContentLoad = TenantPageFrame::ContentLoad;
        if (state == u"not started")
            page.frame->showContentLoad(ContentLoad::NotStarted);
        else if (state == u"first")
            page.frame->showContentLoad(ContentLoad::FirstRunning);
        else if (state == u"content")
            page.frame->showContentLoad(ContentLoad::ShownByContent);
        else
            page.frame->showUnusableData(u"Toplamlar tutmuyor."_s);
        QCOMPARE(page.frame->isLoadingLineShown(), loadingLine);
        QCOMPARE(page.frame->errorText()->isVisible(), error);
        // The text must be the one given with the unusable data, not the one left by the failed
        // load.
        if (error)
            QCOMPARE(page.frame->errorText()->message(), std::optional(u"Toplamlar tutmuyor."_s));
        QVERIFY(!page.frame->emptyState()->isVisible());
        QCOMPARE(page.content->isVisible(), content);
        // The actions follow the content in each of these states: where the content is not shown,
        // the page has nothing for them to act on.
        QCOMPARE(page.frame->header()->actionButton()->isEnabled(), content);
        // A content load that has not started also counts as settled, since the frame is not
        // showing any load.
        QCOMPARE(page.frame->isSettled(), !loadingLine);
    }

    // Content that scrolls by itself (tabs with lists of their own) takes the column's height;
    // any other keeps its own and the column scrolls past it.
    void contentHeight_fillsTheColumnOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("fill");
        QTest::newRow("natural") << false;
        QTest::newRow("fill") << true;
    }
    void contentHeight_fillsTheColumnOnlyWhenAsked()
    {
        QFETCH(bool, fill);
        FramedPage page;
        // Takes the place of the content the page was built with, so the checks below look at this
        // label and not at page.content.
        auto* tabs = new QLabel(u"Sekmeler"_s);
        page.frame->setContent(tabs, fill ? TenantPageFrame::ContentHeight::Fill
                                          : TenantPageFrame::ContentHeight::Natural);
        page.load.start(page.next());
        // "data" is not one of settle()'s special words, so it gives one record like "succeed".
        page.settle(u"data"_s);
        QTRY_VERIFY(tabs->isVisible());
        const QWidget* column = tabs->parentWidget();
        if (fill) {
            // The last row inside the padding, counted from 0: a column 600 high with a padding of
            // 20 would put it at 600 - 20 - 1 = 579. Polled, because the height comes from the
            // layout pass after the content is shown.
            QTRY_COMPARE(tabs->geometry().bottom(),
                         column->height() - TenantPageFrame::kPadding - 1);
            // Reaching the bottom is not enough, since a column only as high as its content would
            // pass that check too. The label must be more than ten times its natural height.
            QVERIFY(tabs->height() > 10 * tabs->sizeHint().height());
        } else {
            QTRY_COMPARE(tabs->height(), tabs->sizeHint().height());
        }
    }

    // A page whose body is only the error and its retry gets them centred in the column's room
    // left (the message's lines too); once data shows, the room goes back to the content.
    void centredError_standsInTheMiddleOfTheRoomLeft_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1200;
        QTest::newRow("narrow") << 700;
    }
    // Changes the placement on a finished page, where the constructor had put the error in its
    // line. It then goes from a failure to a good load, to see both the centring and that the room
    // is given back.
    void centredError_standsInTheMiddleOfTheRoomLeft()
    {
        QFETCH(int, width);
        FramedPage page;
        // Replaces the page's own retry, so the one measured here is this button and page.retry is
        // left alone.
        auto* retry = new AppButton(
            u"Yeniden Dene"_s, [] {}, u"refresh"_s);
        page.frame->setErrorAction(retry, TenantPageFrame::ErrorPlacement::Centred);
        // Both are resized, since the frame does not follow its window here.
        page.window.resize(width, 700);
        page.frame->resize(page.window.size());
        page.load.start(page.next());
        page.settle(u"fail"_s);
        QVERIFY(retry->isVisible());
        auto* text = page.frame->errorText()->findChild<QLabel*>(u"tenantErrorMessage"_s);
        const auto inFrame = [&](const QWidget* widget) {
            return QRect(widget->mapTo(page.frame, QPoint()), widget->size());
        };
        auto* header = page.frame->header();
        // Measured from the header's lower edge and not from the frame's top: the error is centred
        // in what the header leaves, so its middle lies below the middle of the frame.
        const auto above = [&] { return inFrame(text).top() - inFrame(header).bottom(); };
        const auto below = [&] { return page.frame->height() - inFrame(retry).bottom(); };
        // A far wider tolerance than across the page, where the retry may be off by one pixel. The
        // distances are lambdas, measured again at each try until the layout has settled.
        QTRY_VERIFY2(qAbs(above() - below()) <= 40,
                     qPrintable(u"%1 above, %2 below"_s.arg(above()).arg(below())));
        const int middle = page.frame->width() / 2;
        QVERIFY(qAbs(inFrame(text).center().x() - middle) <= 14);
        QVERIFY(qAbs(inFrame(retry).center().x() - middle) <= 1);
        // The label may be wider than its lines of text, so the place of its centre alone would
        // not prove that the lines themselves are centred.
        QVERIFY(text->alignment() & Qt::AlignHCenter);

        // The same page goes on after the failure, so the room taken for the centred error is
        // really there to be given back.
        page.load.start(page.next());
        page.settle(u"data"_s);
        QTRY_VERIFY(page.content->isVisible());
        // If the hidden error kept its stretched room, the content would stand far down the
        // column. It has to start within two spacings of the header, with 3 pixels to spare.
        QTRY_VERIFY(inFrame(page.content).top() - inFrame(header).bottom()
                    <= 2 * TenantPageFrame::kSpacing + 3);
    }
};

// As Q_OBJECT is used in a source file, the moc output has to be included below the class.
VELMORA_TEST(TestTenantPageFrame)
#include "tst_tenant_page_frame.moc"
