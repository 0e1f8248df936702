/*
 * Tests the announcements page and its dialog against a scripted service that records the requests
 * it gets. AnnouncementsFixture opens the whole page with its list loaded, while
 * AnnouncementDialogFixture shows the dialog alone, on a fixed clock and with day picks queued by
 * the test. A test scripts an answer first, then acts on the widgets, then compares what they show
 * with the requests sent. An answer has to be in place before the action that triggers its
 * request.
 */
#include "await.h"
#include "dialog_probe.h"
#include "features/tenant/announcements/presentation/announcement_card.h"
#include "features/tenant/announcements/presentation/announcement_form.h"
#include "features/tenant/announcements/presentation/announcements_page.h"
#include "laid_out_sizes.h"
#include "long_lists.h"
#include "page_fixture.h"
#include "request_body.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/item_grid.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAccessible>
#include <QJsonArray>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kAnnouncementsCompany = u"t-marmara"_s;
const QString kAnnouncementsRoute = u"/operations/announcements"_s;
// The clock of the dialog's tests: a morning in December.
const QDateTime kAnnouncementClock(QDate(2026, 12, 15), QTime(10, 30));

// An announcement as the service sends it, by default pinned and for all properties. The name is
// null whenever the property id is, so the two stay consistent. The end, 20:59:59.999 UTC, is the
// last millisecond of 20 December in a UTC+3 zone.
QJsonObject announcementRecord(const QString& id, bool archived = false,
                               const QJsonValue& propertyId = QJsonValue::Null,
                               const QString& category = u"MAINTENANCE"_s)
{
    return {{u"id"_s, id},
            {u"property_id"_s, propertyId},
            {u"property_name"_s, propertyId.isNull() ? QJsonValue() : QJsonValue(u"Lale Sitesi"_s)},
            {u"title"_s, u"Planlı su kesintisi"_s},
            {u"body"_s, u"17 Aralık 10:00-16:00 arası su kesintisi olacaktır."_s},
            {u"category"_s, category},
            {u"is_pinned"_s, true},
            {u"published_at"_s, u"2026-12-12T11:30:00Z"_s},
            {u"expires_at"_s, u"2026-12-20T20:59:59.999Z"_s},
            {u"is_expired"_s, false},
            {u"is_archived"_s, archived},
            {u"author_name"_s, u"Ayşe Yılmaz"_s}};
}

QJsonObject announcementsSite(const QString& id, const QString& name)
{
    return {{u"id"_s, id},
            {u"name"_s, name},
            {u"property_type"_s, u"SITE"_s},
            {u"total_units"_s, 24},
            {u"blocks"_s, QJsonArray()}};
}

// Collects the texts of the snack bars currently in the window; an empty list means that none is
// there.
QStringList announcementSnacks(QWidget& window)
{
    QStringList texts;
    for (SnackBar* snack : window.findChildren<SnackBar*>())
        texts.append(snack->text());
    return texts;
}

// The page on its own window against the scripted service.
struct AnnouncementsFixture : PageFixture<AnnouncementsPage> {
    // Both lists are scripted before open(), because the page requests the announcements and the
    // properties as it loads.
    explicit AnnouncementsFixture(QJsonArray announcements = {announcementRecord(u"an-1"_s)})
    {
        repo.activeTenant().set(kAnnouncementsCompany);
        repo.answer("GET", kAnnouncementsRoute, announcements);
        repo.answer("GET", u"/properties"_s,
                    QJsonArray{announcementsSite(u"p-1"_s, u"Lale Sitesi"_s)});
        window.resize(1100, 800);
        PageFixture::open({&repo.client(), kAnnouncementsCompany});
    }

    // Counts the list requests since the page was opened. The first load makes it 1, so a higher
    // number shows that the page loaded again.
    int loads() { return int(repo.service().requestsTo("GET", kAnnouncementsRoute).size()); }
    AnnouncementCard* card(const QString& id) const
    {
        // Looked up afresh on each call, since a reload may replace the cards. The result is null
        // when no such card exists, which includes a card in a long list that is not built because
        // it is out of sight.
        return page->findChild<AnnouncementCard*>(u"announcementCard-"_s + id);
    }
    ModalBarrier* topBarrier() const { return testing::topBarrier(window); }
    void clickIn(QWidget* parent, const QString& name) { testing::pressButton(parent, name); }
};

// The announcement dialog on its own, on the fixed clock, with a day picker the test answers.
struct AnnouncementDialogFixture {
    // Declared before the window and so destroyed after it: the dialog in the window works with
    // this fixture's client.
    RepositoryFixture repo;
    QWidget window;
    // Records the range and the preselected day of each request the dialog makes to the picker, in
    // order.
    QList<DatePickerRequest> asked;
    // Days the picker will return, taken from the front, one for each request.
    QList<QDate> answers;
    // Finishes when the dialog closes, and holds true after a successful save.
    QFuture<bool> result;

    explicit AnnouncementDialogFixture(std::optional<AnnouncementModel> announcement = {},
                                       QList<ManagedPropertyModel> properties = {})
    {
        // Scripts both ways of saving: POST for a new announcement, PATCH for one passed to the
        // constructor. The tests pick the method they expect when they call savedBody().
        repo.answer("POST", kAnnouncementsRoute, announcementRecord(u"an-9"_s), 201);
        repo.answer("PATCH", kAnnouncementsRoute + u"/{id}"_s, announcementRecord(u"an-1"_s));
        window.resize(1100, 900);
        window.show();
        result = showAnnouncementDialog(
            &window, {.operations = OperationsRepository({&repo.client(), kAnnouncementsCompany}),
                      .properties = std::move(properties),
                      .announcement = std::move(announcement),
                      .now = [] { return kAnnouncementClock; },
                      .pickDay =
                          [this](QWidget*, const DatePickerRequest& request) {
                              // The future is ready at once, so no real picker opens. With no
                              // answer queued it holds no date. The lambda captures this, so the
                              // fixture must stay where it was built.
                              asked.append(request);
                              return QtFuture::makeReadyFuture(
                                  answers.isEmpty() ? std::optional<QDate>()
                                                    : std::optional(answers.takeFirst()));
                          }});
    }

    AnnouncementForm* form() const { return window.findChild<AnnouncementForm*>(); }
    AppTextField* field(const QString& name) const
    {
        return form()->findChild<AppTextField*>(name);
    }
    AppDateField* day(const QString& name) const { return form()->findChild<AppDateField*>(name); }
    void pick(const QString& field, QDate answer)
    {
        // The answer has to be queued before the click, because the picker takes it while the
        // click is being handled. Processing events afterwards lets the form take over the day
        // before the test reads it.
        answers.append(answer);
        day(field)->click();
        QCoreApplication::processEvents();
    }
    void fillTexts()
    {
        // The blanks around the title are deliberate: they let a test see that the title is sent
        // trimmed.
        field(u"announcementTitleField"_s)->setText(u" Asansör bakımı "_s);
        field(u"announcementBodyField"_s)->setText(u"Cuma günü A blok asansörü bakımda."_s);
    }
    // The body sent by the one save, after waiting for the dialog to close.
    QJsonObject savedBody(const QByteArray& method, const QString& path)
    {
        form()->save();
        waitUntil([this] { return result.isFinished(); }, "the dialog did not close");
        const auto sent = repo.service().requestsTo(method, path);
        // An empty object stands for no request as well as for more than one, so only a single
        // save yields a body.
        return sent.size() == 1 ? bodyOf(sent.first()) : QJsonObject();
    }
};

// The local instant an ISO text sent to the service stands for.
QDateTime sentInstant(const QJsonValue& text)
{
    // Converting to local time lets the tests compare with local dates in whatever zone they run.
    // In UTC+3, for example, 2026-12-14T21:00:00.000Z becomes midnight of 15 December.
    return QDateTime::fromString(text.toString(), Qt::ISODateWithMs).toLocalTime();
}

} // namespace

class TestAnnouncementsPage : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the theme is in place when the fixtures create their
    // widgets.
    void initTestCase() { applyThemeForTest(); }

    void load_asksForBothLists_andShowsTheCards()
    {
        // The two records take opposite paths: the first has no property and a translated
        // category, the second has a property and a category outside the table.
        AnnouncementsFixture f({announcementRecord(u"an-1"_s),
                                announcementRecord(u"an-2"_s, false, u"p-1"_s, u"SOCIAL"_s)});
        const auto lists = f.repo.service().requestsTo("GET", kAnnouncementsRoute);
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists.first().query, (QueryPairs{{u"tenant_id"_s, kAnnouncementsCompany},
                                                  {u"only_active"_s, u"false"_s},
                                                  {u"archived"_s, u"false"_s}}));
        QCOMPARE(f.repo.service().requestsTo("GET", u"/properties"_s).size(), 1);
        AnnouncementCard* all = f.card(u"an-1"_s);
        QVERIFY(all);
        // A missing label yields an empty text, so it shows up as a failed comparison and not as a
        // crash.
        const auto text = [](QWidget* card, const QString& name) {
            auto* label = card->findChild<QLabel*>(name);
            return label ? label->text() : QString();
        };
        QCOMPARE(text(all, u"announcementAudience"_s), u"Tüm yapılar"_s);
        QCOMPARE(text(all, u"announcementCategory"_s), u"Bakım / arıza"_s);
        QVERIFY(all->findChild<QWidget*>(u"announcementPin"_s));
        QVERIFY(all->findChild<QWidget*>(u"announcementEnd"_s));
        QVERIFY(all->findChild<TextButton*>(u"editAnnouncement"_s));
        QCOMPARE(all->findChild<TextButton*>(u"archiveAnnouncement"_s)->toolTip(),
                 u"Arşive kaldır"_s);
        AnnouncementCard* one = f.card(u"an-2"_s);
        QCOMPARE(text(one, u"announcementAudience"_s), u"Lale Sitesi"_s);
        QCOMPARE(text(one, u"announcementCategory"_s), u"SOCIAL"_s);
    }

    // Thousands of announcements, short and long, pinned or not, with an end or none: cards only
    // for those in and near sight, all equally high, each body in three lines cut with an
    // ellipsis while its whole text is the label's (screen readers) and its tool tip.
    void longList_cardsAreEquallyHigh_whateverTheyAnnounce()
    {
        const QString longBody =
            u"Toplantı giriş katındaki salonda yapılacaktır; gündem maddeleri yönetim ofisinde ve "
            u"sakin portalında yayımlanmıştır. "_s.repeated(5)
                .trimmed();
        QJsonArray list;
        for (int i = 0; i < 2'000; ++i) {
            // The different periods mix the variations. Record 0 is pinned, has the long title and
            // body and no end. Record 1999 is none of these: unpinned, short in both texts and
            // with an end. Comparing the heights of these two therefore covers both extremes.
            QJsonObject record = announcementRecord(u"an-%1"_s.arg(i));
            record.insert(u"is_pinned"_s, i % 5 == 0);
            record.insert(u"body"_s, i % 2 == 0 ? longBody : u"Kısa bir not."_s);
            record.insert(u"title"_s, i % 3 == 0 ? u"Çok uzun bir duyuru başlığı, "_s.repeated(6)
                                                 : u"Asansör bakımı"_s);
            if (i % 4 == 0)
                record.insert(u"expires_at"_s, QJsonValue::Null);
            list.append(record);
        }
        AnnouncementsFixture f(list);
        ItemGrid* cards = f.page->cards();
        QTRY_VERIFY(cards->builtItems().size() >= 4);
        // With 2,000 records in the list, the upper bound shows that cards are built for the
        // visible region and not for the whole list.
        QVERIFY2(cards->builtItems().size() <= 20,
                 qPrintable(QString::number(cards->builtItems().size())));
        QCOMPARE(itemsNotAtTheirHeight(cards), QStringList());
        // The height of the first card is the reference for the others, including the last record
        // once the list is scrolled to its end.
        const int height = cards->builtItems().first()->height();
        for (QWidget* card : cards->builtItems())
            QCOMPARE(card->height(), height);

        AnnouncementCard* first = f.card(u"an-0"_s);
        QVERIFY(first);
        auto* body = first->findChild<ElidedLabel*>(u"announcementBody"_s);
        QCOMPARE(body->text(), longBody);
        QCOMPARE(body->toolTip(), longBody);
        QCOMPARE(QAccessible::queryAccessibleInterface(body)->text(QAccessible::Name), longBody);
        // Two line breaks make three lines. They are counted in the shown text, as text() still
        // returns the uncut body.
        QCOMPARE(body->shownText().count(u'\n'), 2);
        QVERIFY(body->shownText().endsWith(u'…'));

        scrollListTo(cards, 1.0);
        // The card is built only after the scroll, so the check repeats until it exists, and tests
        // the pointer before asking whether it is visible.
        QTRY_VERIFY(f.card(u"an-1999"_s) && f.card(u"an-1999"_s)->isVisible());
        QCOMPARE(itemsNotAtTheirHeight(cards), QStringList());
        QCOMPARE(f.card(u"an-1999"_s)->height(), height);
        QCOMPARE(sizesContradictingTheirLayout(&f.window), QStringList());
    }

    void archiveView_hidesPublishingAndEditing_andOffersRestore()
    {
        AnnouncementsFixture f;
        // Switched on first, so that entering the archive has a filter to reset.
        f.page->setOnlyLive(true);
        QVERIFY(f.loadSettled());
        QVERIFY(f.page->onlyLive());
        // Replaces the scripted list before the click, because switching the view sends the next
        // request.
        f.repo.answer("GET", kAnnouncementsRoute, QJsonArray{announcementRecord(u"an-1"_s, true)});
        f.page->findChild<ChoicePill*>(u"archiveChip"_s)->click();
        QVERIFY(f.loadSettled());
        QTRY_VERIFY(f.card(u"an-1"_s));

        // only_active is back to false although the filter was on a moment ago: the archive is
        // requested without it.
        QCOMPARE(f.repo.service().requestsTo("GET", kAnnouncementsRoute).last().query,
                 (QueryPairs{{u"tenant_id"_s, kAnnouncementsCompany},
                             {u"only_active"_s, u"false"_s},
                             {u"archived"_s, u"true"_s}}));
        QVERIFY(f.page->frame()->header()->actionButton()->isHidden());
        auto* onlyLive = f.page->findChild<ChoicePill*>(u"onlyLiveChip"_s);
        QVERIFY(!onlyLive->isEnabled());
        QVERIFY(!onlyLive->isChecked());
        QVERIFY(!f.page->onlyLive());
        // The setter is ignored in the archive view, so code cannot turn on what the disabled chip
        // keeps from the user.
        f.page->setOnlyLive(true);
        QVERIFY(!f.page->onlyLive());
        AnnouncementCard* archived = f.card(u"an-1"_s);
        // The buttons are not merely hidden: an archived card does not contain them at all.
        QVERIFY(!archived->findChild<TextButton*>(u"editAnnouncement"_s));
        QVERIFY(!archived->findChild<TextButton*>(u"archiveAnnouncement"_s));
        QCOMPARE(archived->findChild<TextButton*>(u"restoreAnnouncement"_s)->toolTip(),
                 u"Geri yükle"_s);
        QCOMPARE(archived->findChild<StatusChip*>(u"announcementState"_s)->label(), u"Arşivde"_s);

        // Back from the archive the action returns.
        f.page->setArchiveView(false);
        QVERIFY(f.loadSettled());
        QVERIFY(!f.page->frame()->header()->actionButton()->isHidden());
        QVERIFY(onlyLive->isEnabled());
    }

    void emptyList_showsTheViewsEmptyState_butAFailedLoadOnlyTheErrorLine()
    {
        AnnouncementsFixture f(QJsonArray{});
        QVERIFY(!f.page->frame()->emptyState()->isHidden());
        QCOMPARE(f.page->frame()->emptyState()->title(), u"Henüz duyuru yok"_s);
        f.page->setArchiveView(true);
        QVERIFY(f.loadSettled());
        QCOMPARE(f.page->frame()->emptyState()->title(), u"Arşiv boş"_s);

        // Only the properties request fails; the announcements still answer with an empty list.
        // One failure is enough for the error line, and the empty state has to go, or the page
        // would claim that there is nothing to show.
        f.repo.answer("GET", u"/properties"_s, QJsonObject{{u"detail"_s, u"Servis bakımda."_s}},
                      503);
        f.page->reload();
        QVERIFY(f.loadSettled());
        QCOMPARE(f.page->frame()->errorText()->message(), std::optional(u"Servis bakımda."_s));
        QVERIFY(f.page->frame()->emptyState()->isHidden());
    }

    void archiving_asksWithTheTitle_andSendsOnlyOnArsivle_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("deletes");
        // The number is both the DELETE requests expected and the extra list loads that follow:
        // one after confirming, none after cancelling.
        QTest::newRow("Arşivle") << u"confirmArchive"_s << 1;
        QTest::newRow("Vazgeç") << u"cancelArchive"_s << 0;
    }
    void archiving_asksWithTheTitle_andSendsOnlyOnArsivle()
    {
        QFETCH(QString, answer);
        QFETCH(int, deletes);
        AnnouncementsFixture f;
        // Scripted for the cancel row as well, where no DELETE may arrive.
        f.repo.answer("DELETE", kAnnouncementsRoute + u"/{id}"_s, QJsonValue(), 204);
        f.clickIn(f.card(u"an-1"_s), u"archiveAnnouncement"_s);
        ModalBarrier* barrier = f.topBarrier();
        QVERIFY(barrier);
        QCOMPARE(barrier->findChild<QLabel*>(u"archiveQuestion"_s)->text(),
                 u"\"Planlı su kesintisi\" sakin panelinden kaldırılacak; gerektiğinde geri "
                 u"yüklenebilir."_s);
        QCOMPARE(AppModal::containing(barrier->findChild<QLabel*>(u"archiveQuestion"_s))->title(),
                 u"Duyuru arşivlensin mi?"_s);
        f.clickIn(barrier, answer);
        // Opening the page accounts for one load. Confirming adds a reload, 1 + 1 = 2, and
        // cancelling leaves it at 1.
        QTRY_COMPARE(f.loads(), 1 + deletes);
        const auto sent = f.repo.service().requestsTo("DELETE", kAnnouncementsRoute + u"/an-1"_s);
        QCOMPARE(sent.size(), deletes);
        if (deletes)
            QCOMPARE(sent.first().query, (QueryPairs{{u"tenant_id"_s, kAnnouncementsCompany}}));
        QVERIFY(announcementSnacks(f.window).isEmpty());
    }

    void failedRestore_showsTheServicesDetailInASnackBar()
    {
        AnnouncementsFixture f;
        // Only an archived card offers restoring, so the test first moves to the archive view,
        // which costs a second load.
        f.repo.answer("GET", kAnnouncementsRoute, QJsonArray{announcementRecord(u"an-1"_s, true)});
        f.page->setArchiveView(true);
        QVERIFY(f.loadSettled());
        f.repo.answer("POST", kAnnouncementsRoute + u"/{id}/restore"_s,
                      QJsonObject{{u"detail"_s, u"Bu işlem için yetkiniz yok."_s}}, 403);
        f.clickIn(f.card(u"an-1"_s), u"restoreAnnouncement"_s);
        QTRY_COMPARE(announcementSnacks(f.window), QStringList{u"Bu işlem için yetkiniz yok."_s});
        QCOMPARE(
            f.repo.service().requestsTo("POST", kAnnouncementsRoute + u"/an-1/restore"_s).size(),
            1);
        // The two loads are the opening and the switch to the archive. A failed restore does not
        // load again, and its card stays.
        QCOMPARE(f.loads(), 2);
        QVERIFY(f.card(u"an-1"_s));
    }

    void anotherCompany_dropsTheListAndLoadsForIt()
    {
        AnnouncementsFixture f;
        // The new company's request is left without an answer, which holds the page in the state
        // between dropping the old list and showing the next. The old card must be gone by then,
        // and the empty state must not appear while the load is still running.
        f.repo.service().hang("GET", kAnnouncementsRoute);
        f.page->setArguments({&f.repo.client(), u"t-bogazici"_s});
        QVERIFY(!f.card(u"an-1"_s));
        QVERIFY(f.page->frame()->emptyState()->isHidden());
    }

    void dialog_untouchedDates_sendTodaysMidnight_andNoEnd()
    {
        AnnouncementDialogFixture f;
        QCOMPARE(f.day(u"announcementEndField"_s)->shownText(), u"Süresiz"_s);
        QVERIFY(f.form()->findChild<TextButton*>(u"clearEndButton"_s)->isHidden());
        QCOMPARE(AppModal::containing(f.form())->maxWidth(), 680);
        QCOMPARE(AppModal::containing(f.form())->barrierOpacity(), 0.76);
        f.fillTexts();
        const QJsonObject body = f.savedBody("POST", kAnnouncementsRoute);
        // The Z marks UTC. The clock stands at 10:30, yet the instant sent is that day's local
        // midnight.
        QVERIFY(body.value(u"published_at"_s).toString().endsWith(u'Z'));
        QCOMPARE(sentInstant(body.value(u"published_at"_s)),
                 QDateTime(kAnnouncementClock.date(), QTime(0, 0)));
        // A missing end is left out of the body and not sent as null.
        QVERIFY(!body.contains(u"expires_at"_s));
        QCOMPARE(body.value(u"title"_s).toString(), u"Asansör bakımı"_s);
        QCOMPARE(body.value(u"category"_s).toString(), u"GENERAL"_s);
        // isNull() is false for a key that is absent, so the property has to be sent as an
        // explicit null, unlike the end.
        QVERIFY(body.value(u"property_id"_s).isNull());
        QCOMPARE(body.value(u"is_pinned"_s), QJsonValue(false));
        QCOMPARE(f.result.result(), true);
    }

    void dialog_pickers_offerTheirRanges_andTheEndRunsToItsLastMoment()
    {
        AnnouncementDialogFixture f;
        f.pick(u"announcementEndField"_s, QDate(2026, 12, 31));
        QCOMPARE(f.asked.size(), 1);
        // The start has not been touched, so it is the clock's day, and the end's range begins
        // there. The picker proposes 15 + 14 = 29 December and stops at the end of 2026 + 3 =
        // 2029.
        QCOMPARE(f.asked.first().firstDate, kAnnouncementClock.date());
        QCOMPARE(f.asked.first().selected, kAnnouncementClock.date().addDays(14));
        QCOMPARE(f.asked.first().lastDate, QDate(2029, 12, 31));
        QCOMPARE(f.day(u"announcementEndField"_s)->shownText(), u"31.12.2026"_s);
        QVERIFY(!f.form()->findChild<TextButton*>(u"clearEndButton"_s)->isHidden());
        // The new start lies before the end on the 31st, so the end survives and both are sent.
        f.pick(u"announcementStartField"_s, QDate(2026, 12, 20));
        QCOMPARE(f.asked.last().firstDate, QDate(2021, 1, 1));
        QCOMPARE(f.asked.last().lastDate, QDate(2029, 12, 31));
        f.fillTexts();
        const QJsonObject body = f.savedBody("POST", kAnnouncementsRoute);
        QCOMPARE(sentInstant(body.value(u"published_at"_s)),
                 QDateTime(QDate(2026, 12, 20), QTime(0, 0)));
        QCOMPARE(sentInstant(body.value(u"expires_at"_s)),
                 QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)));
    }

    void dialog_movedStart_clearsAnEndBeforeIt_butKeepsOneOnItsDay_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<bool>("endKept");
        QTest::newRow("a day after the end") << QDate(2026, 12, 21) << false;
        QTest::newRow("on the end's day") << QDate(2026, 12, 20) << true;
    }
    void dialog_movedStart_clearsAnEndBeforeIt_butKeepsOneOnItsDay()
    {
        QFETCH(QDate, start);
        QFETCH(bool, endKept);
        AnnouncementDialogFixture f;
        // The end is picked first, because it is the later change of the start that may clear it.
        f.pick(u"announcementEndField"_s, QDate(2026, 12, 20));
        f.pick(u"announcementStartField"_s, start);
        QCOMPARE(f.form()->endDay().has_value(), endKept);
        QCOMPARE(f.day(u"announcementEndField"_s)->shownText(),
                 endKept ? u"20.12.2026"_s : u"Süresiz"_s);
        f.fillTexts();
        const QJsonObject body = f.savedBody("POST", kAnnouncementsRoute);
        // A cleared end must disappear from the request as well as from the field.
        QCOMPARE(body.contains(u"expires_at"_s), endKept);
    }

    void dialog_storedStartWithATime_sendsMidnightOfItsDay()
    {
        AnnouncementModel stored =
            AnnouncementModel::fromJson(announcementRecord(u"an-1"_s), kAnnouncementClock);
        // Set in local time, so that its day is 12 December in whatever zone the test runs. The
        // 14:30 must not be sent: the form works in whole days.
        stored.publishedAt = QDateTime(QDate(2026, 12, 12), QTime(14, 30));
        stored.expiresAt.reset();
        AnnouncementDialogFixture f(stored);
        // Nothing is typed before saving, as the stored title and body are already long enough.
        // The pin and the category must come through untouched.
        const QJsonObject body = f.savedBody("PATCH", kAnnouncementsRoute + u"/an-1"_s);
        QCOMPARE(sentInstant(body.value(u"published_at"_s)),
                 QDateTime(QDate(2026, 12, 12), QTime(0, 0)));
        QVERIFY(!body.contains(u"expires_at"_s));
        QCOMPARE(body.value(u"is_pinned"_s), QJsonValue(true));
        QCOMPARE(body.value(u"category"_s).toString(), u"MAINTENANCE"_s);
    }

    void dialog_clearedEnd_isSentWithout()
    {
        const AnnouncementModel stored =
            AnnouncementModel::fromJson(announcementRecord(u"an-1"_s), kAnnouncementClock);
        AnnouncementDialogFixture f(stored);
        // Makes sure that the stored end reached the form, so that the button has something to
        // clear.
        QVERIFY(f.form()->endDay().has_value());
        f.form()->findChild<TextButton*>(u"clearEndButton"_s)->click();
        QCOMPARE(f.day(u"announcementEndField"_s)->shownText(), u"Süresiz"_s);
        const QJsonObject body = f.savedBody("PATCH", kAnnouncementsRoute + u"/an-1"_s);
        // savedBody() returns an empty object unless exactly one request was sent, and the check
        // for a missing key would pass on that too.
        QVERIFY(!body.isEmpty());
        QVERIFY(!body.contains(u"expires_at"_s));
    }

    void dialog_shortTexts_sendNothing_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("titleError");
        QTest::addColumn<QString>("bodyError");
        // Each row breaks one field and leaves the other valid; an empty string means that no
        // error is expected there.
        QTest::newRow("title of two letters")
            << u"ab"_s << u"Cuma günü bakım var."_s << u"En az 3 karakter girin."_s << QString();
        QTest::newRow("body of blanks")
            << u"Bakım"_s << u"     "_s << QString() << u"Duyuru metnini girin."_s;
    }
    void dialog_shortTexts_sendNothing()
    {
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, titleError);
        QFETCH(QString, bodyError);
        AnnouncementDialogFixture f;
        f.field(u"announcementTitleField"_s)->setText(title);
        f.field(u"announcementBodyField"_s)->setText(body);
        // Calls save() directly, since savedBody() waits for the dialog to close and here it has
        // to stay open.
        f.form()->save();
        QCOMPARE(f.field(u"announcementTitleField"_s)->errorText().value_or(QString()), titleError);
        QCOMPARE(f.field(u"announcementBodyField"_s)->errorText().value_or(QString()), bodyError);
        QVERIFY(f.repo.service().requestsTo("POST", kAnnouncementsRoute).isEmpty());
        QVERIFY(!f.result.isFinished());
    }

    void dialog_unlistedCategoryAndProperty_stayTheAnnouncements()
    {
        // Neither value is on offer: the category is outside the table and the property is not
        // among the listed ones, as can happen with an older announcement.
        QJsonObject record = announcementRecord(u"an-1"_s, false, u"p-gone"_s, u"SOCIAL"_s);
        record.insert(u"property_name"_s, u"Menekşe Apartmanı"_s);
        const QList<ManagedPropertyModel> listed{
            ManagedPropertyModel::fromJson(announcementsSite(u"p-1"_s, u"Lale Sitesi"_s))};
        AnnouncementDialogFixture f(AnnouncementModel::fromJson(record, kAnnouncementClock),
                                    listed);
        auto* category = f.form()->findChild<AppDropdownFormField*>(u"announcementCategoryField"_s);
        QCOMPARE(category->currentText(), u"SOCIAL"_s);
        auto* property = f.form()->findChild<AppDropdownFormField*>(u"announcementPropertyField"_s);
        QCOMPARE(property->currentText(), u"Menekşe Apartmanı"_s);
        // The entries are the listed property, the announcement's own, and the one that stands for
        // no single property.
        QCOMPARE(property->count(), 3);
        const QJsonObject body = f.savedBody("PATCH", kAnnouncementsRoute + u"/an-1"_s);
        // Saving without a change has to send both values back as they came, or opening and saving
        // would silently move the announcement to another category or property.
        QCOMPARE(body.value(u"category"_s).toString(), u"SOCIAL"_s);
        QCOMPARE(body.value(u"property_id"_s).toString(), u"p-gone"_s);
    }
};

// These tests build real widgets, so they are registered with VELMORA_TEST and not with the
// guiless macro.
VELMORA_TEST(TestAnnouncementsPage)
#include "tst_announcements_page.moc"
