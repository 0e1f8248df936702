/*
 * Checks where a PageContext gets its time and who answers its questions and dialogs. ContextBench
 * owns the service, the timers and a shown window and makes contexts from them, with a clock and
 * prompts chosen by the test. With no clock the context falls back on the system time, and with no
 * prompts it shows real dialogs over the window. When prompts answer, nothing is shown and their
 * answer is handed on. The bench has to outlive the contexts it makes, since they work with its
 * timers and window.
 */
#include "../../support/await.h"
#include "core/time/manual_timer_factory.h"
#include "repository_fixture.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/workspace/page_context.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAbstractButton>
#include <QPointer>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// The confirm name becomes the object name of the dialog's confirm button, by which the test below
// finds it.
const Question kArchive{.icon = u"archive"_s,
                        .title = u"Duyuru arşivlensin mi?"_s,
                        .text = u"Duyuru sakin panelinden kaldırılacak."_s,
                        .confirmText = u"Arşivle"_s,
                        .confirmName = u"confirmArchive"_s};

// A page's context as a workspace makes it, with the prompts and the clock a test may give.
struct ContextBench {
    RepositoryFixture service;
    ManualTimerFactory timers;
    QWidget window;

    ContextBench()
    {
        window.resize(1280, 720);
        window.show();
    }
    // Called without arguments it gives a context with neither clock nor prompts, the case in
    // which the fallbacks are used.
    PageContext context(Clock clock = {}, PagePrompts prompts = {})
    {
        return PageContext(service.client(), timers, nullptr, &window, {}, std::move(clock),
                           std::move(prompts));
    }
};

} // namespace

// The context's clock and prompts: what a page reads as "now", and its questions and dialogs,
// shown over the page unless something answers in their place.
class TestPageContext : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    void now_isTheClocksTime_orTheSystemsWithoutOne()
    {
        ContextBench bench;
        const QDateTime set(QDate(2026, 3, 14), QTime(9, 30));
        QCOMPARE(bench.context([set] { return set; }).now(), set);
        // The system time moves on while the test runs, so the reading is bracketed by one taken
        // before and one taken after.
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime now = bench.context().now();
        QVERIFY(now >= before && now <= QDateTime::currentDateTime());
    }

    void clock_readsTheContextsTimeWhenAsked_evenAfterTheContextIsGone()
    {
        ContextBench bench;
        // The clock captures this variable by reference, so changing it later moves the time that
        // the handed-on clock reads.
        QDateTime moment(QDate(2026, 3, 14), QTime(9, 0));
        Clock handed;
        {
            const PageContext context = bench.context([&moment] { return moment; });
            handed = context.clock();
            QCOMPARE(handed(), context.now());
        }
        // A repository or a dialog keeps the clock beyond the page that handed it on.
        moment = moment.addDays(40);
        // 40 days after 14 March is 23 April: 17 days reach 31 March and the other 23 run into
        // April. A clock that had stored the time when handed out would still say 14 March.
        QCOMPARE(handed(), QDateTime(QDate(2026, 4, 23), QTime(9, 0)));

        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime system = bench.context().clock()();
        QVERIFY(system >= before && system <= QDateTime::currentDateTime());
    }

    void ask_withoutPrompts_showsTheQuestionOverThePage_andHearsItsButton()
    {
        ContextBench bench;
        // The context is a temporary and is gone after this statement, so the open question and
        // its future must work without it.
        QFuture<bool> answer = bench.context().ask(&bench.window, kArchive);
        // The barrier is looked up with no event processing in between, so the question has to be
        // on screen by the time ask returns.
        QPointer<ModalBarrier> barrier = bench.window.findChild<ModalBarrier*>();
        QVERIFY(barrier && barrier->isVisible());
        auto* confirm = bench.window.findChild<QAbstractButton*>(u"confirmArchive"_s);
        QVERIFY(confirm);
        QTest::mouseClick(confirm, Qt::LeftButton);
        QCOMPARE(await(answer), true);
        // The answer may arrive before the barrier has been deleted, so its end is polled.
        QTRY_VERIFY(!barrier);
    }

    void ask_answeredByThePrompts_showsNothing_andGivesTheirAnswer_data()
    {
        QTest::addColumn<bool>("given");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void ask_answeredByThePrompts_showsNothing_andGivesTheirAnswer()
    {
        QFETCH(bool, given);
        ContextBench bench;
        QStringList asked;
        const PageContext context = bench.context(
            {}, {.ask = [&asked, given](const Question& question) -> std::optional<QFuture<bool>> {
                asked.append(question.title);
                return QtFuture::makeReadyFuture(given);
            }});
        QCOMPARE(await(context.ask(&bench.window, kArchive)), given);
        // The list holds one title, so the prompt was asked exactly once and received the page's
        // own question.
        QCOMPARE(asked, QStringList{u"Duyuru arşivlensin mi?"_s});
        QVERIFY(!bench.window.findChild<ModalBarrier*>());
    }

    void openDialog_showsIt_unlessThePromptsAnswerInItsPlace_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("no prompts: the dialog opens") << false;
        QTest::newRow("the prompts answer") << true;
    }
    void openDialog_showsIt_unlessThePromptsAnswerInItsPlace()
    {
        QFETCH(bool, answered);
        ContextBench bench;
        QStringList named;
        QList<int> inputs;
        PagePrompts prompts;
        // In the other row the dialog prompt stays unset, and the context has to run the function
        // that opens the dialog.
        if (answered) {
            prompts.dialog = [&named,
                              &inputs](const QString& name,
                                       const std::any& input) -> std::optional<QFuture<QVariant>> {
                named.append(name);
                // The cast must name the exact type the caller passed. The literal 7 is stored as
                // an int, and another type would make it throw.
                inputs.append(std::any_cast<int>(input));
                return QtFuture::makeReadyFuture(QVariant(u"prompt"_s));
            };
        }
        int shown = 0;
        // The prompt answers with a QVariant and the opener with a QString future. The template
        // argument is the type both paths end in.
        const QString result =
            await(bench.context({}, prompts).openDialog<QString>(u"record"_s, 7, [&shown] {
                ++shown;
                return QtFuture::makeReadyFuture(u"dialog"_s);
            }));
        QCOMPARE(result, answered ? u"prompt"_s : u"dialog"_s);
        // Counts runs of the opener: none when the prompt has answered, so the dialog is not built
        // and then discarded.
        QCOMPARE(shown, answered ? 0 : 1);
        QCOMPARE(named, answered ? QStringList{u"record"_s} : QStringList());
        QCOMPARE(inputs, answered ? QList<int>{7} : QList<int>());
    }
};

VELMORA_TEST(TestPageContext)
#include "tst_page_context.moc"
