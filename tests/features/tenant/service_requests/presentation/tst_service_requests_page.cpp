/*
 * Drives the service requests page and its dialogs in a window against a scripted service, and
 * checks both what is shown and which HTTP requests are sent. RequestsPageFixture registers the
 * routes, builds the page and serves the single request "sr-1" from a shared JSON object that
 * PATCH and POST change, so a later read returns the changed record. RequestsPageHeld keeps
 * answers back when a test needs to choose their order or look at the state in between. Answers
 * arrive through the event loop, so tests wait with the QTRY macros for something to happen, and
 * call settle() before claiming that nothing was sent.
 */
#include "../../model_fixtures.h"
#include "await.h"
#include "elision_reference.h"
#include "features/tenant/service_requests/presentation/reject_request_dialog.h"
#include "features/tenant/service_requests/presentation/request_detail_dialog.h"
#include "features/tenant/service_requests/presentation/service_request_card.h"
#include "features/tenant/service_requests/presentation/service_requests_page.h"
#include "laid_out_sizes.h"
#include "long_lists.h"
#include "page_fixture.h"
#include "repository_fixture.h"
#include "request_body.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/item_grid.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "test_values.h"
#include "themed_application.h"

#include <QAccessible>
#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

namespace {

// The active tenant in the fixture, and the tenant_id expected in list queries.
const QString kRequestsPageCompany = u"t-marmara"_s;
const QString kRequestList = u"/operations/requests"_s;

// Takes the standard fixture request and overrides the fields that the figures and chips depend
// on; id "sr-1" gives the title "Talep sr-1".
QJsonObject requestsPageRecord(const QString& id, const QString& status,
                               const QString& priority = u"NORMAL"_s)
{
    QJsonObject request = serviceRequest(id);
    request.insert(u"status"_s, status);
    request.insert(u"priority"_s, priority);
    request.insert(u"title"_s, QString(u"Talep "_s + id));
    return request;
}

// Answers to one route held until the test releases them, in the order they came.
struct RequestsPageHeld {
    // The handler captures a copy of this pointer, so the responders it stores are the ones the
    // test reads, and the vector outlives this struct if the service still holds the handler.
    std::shared_ptr<std::vector<devservice::Responder>> held =
        std::make_shared<std::vector<devservice::Responder>>();

    void holdOn(ScriptedService& service, const QByteArray& method, const QString& path)
    {
        service.handle(
            method, path,
            [held = held](const devservice::RecordedRequest&, devservice::Responder responder) {
                // Responders are moved in on arrival, so an index is the position in which the
                // request reached the service.
                held->push_back(std::move(responder));
            });
    }
    qsizetype count() const { return qsizetype(held->size()); }
    // at() throws for a request that has not arrived, so wait on count() first. The responder
    // stays in the vector, which keeps the other indexes unchanged.
    void answer(qsizetype index, const QJsonValue& body) { held->at(index).json(body); }
};

// The page on its own window. The one request "sr-1" is served from `current`, which the
// service's answers to a change update as the real service would.
struct RequestsPageFixture : PageFixture<ServiceRequestsPage> {
    // Handlers hold copies of the pointer, not of the object, so a test can write to it after
    // construction and the next answer will show the change.
    std::shared_ptr<QJsonObject> current = std::make_shared<QJsonObject>(serviceRequest());

    // The list answer is fixed: changes to `current` do not reach it. With answerList false the
    // list route is left to the test, and the constructor does not wait for the first load, which
    // could not finish yet.
    explicit RequestsPageFixture(QJsonArray list = {serviceRequest()}, bool answerList = true)
    {
        repo.activeTenant().set(kRequestsPageCompany);
        if (answerList)
            repo.answer("GET", kRequestList, list);
        // Reads `current` when the request comes in, not when the route is registered.
        repo.service().handle(
            "GET", kRequestList + u"/{id}"_s,
            [current = current](const devservice::RecordedRequest&,
                                devservice::Responder responder) { responder.json(*current); });
        // Merges the change into the stored record and answers with the whole record, so the
        // dialog can take its new status and note from the reply.
        repo.service().handle("PATCH", kRequestList + u"/{id}"_s,
                              [current = current](const devservice::RecordedRequest& request,
                                                  devservice::Responder responder) {
                                  const QJsonObject body = bodyOf(request);
                                  current->insert(u"status"_s, body.value(u"status"_s));
                                  // Guarded because inserting an undefined QJsonValue removes the
                                  // key: a change sent without a note would otherwise erase the
                                  // stored one.
                                  if (body.contains(u"resolution_note"_s))
                                      current->insert(u"resolution_note"_s,
                                                      body.value(u"resolution_note"_s));
                                  responder.json(*current);
                              });
        repo.service().handle("POST", kRequestList + u"/{id}/messages"_s,
                              [current = current](const devservice::RecordedRequest& request,
                                                  devservice::Responder responder) {
                                  const QJsonObject body = bodyOf(request);
                                  // toArray() gives a separate array, so the extended one has to
                                  // be inserted again below for later reads to see the message.
                                  QJsonArray messages = current->value(u"messages"_s).toArray();
                                  messages.append(
                                      QJsonObject{{u"id"_s, u"m-new"_s},
                                                  {u"author_name"_s, u"Ayşe Yılmaz"_s},
                                                  {u"body"_s, body.value(u"body"_s)},
                                                  {u"is_internal"_s, body.value(u"is_internal"_s)},
                                                  {u"created_at"_s, u"2026-12-14T09:00:00Z"_s}});
                                  current->insert(u"messages"_s, messages);
                                  // Answers 201 with only the new message, not the whole request,
                                  // so the full conversation is available only by reading the
                                  // request again.
                                  responder.json(messages.last().toObject(), 201);
                              });
        // Comes after the routes because building the page starts its first load.
        build({&repo.client(), kRequestsPageCompany});
        if (answerList)
            firstLoadSettled();
    }

    // Picks a filter by its visible label the way a person would. Setting the index from code does
    // not emit activated, which a Qt combo box keeps for user choices, so the signal is emitted by
    // hand.
    void choose(const QString& label)
    {
        AppDropdownFormField* field = page->filterField();
        const int index = field->findText(label);
        // findText gives -1 for an unknown label. A failure here marks the test as failed but
        // returns only from this helper, so the calling test goes on.
        QVERIFY2(index >= 0, qPrintable(label));
        field->setCurrentIndex(index);
        emit field->activated(index);
    }

    QList<devservice::RecordedRequest> sent(const QByteArray& method, const QString& path) const
    {
        return repo.service().requestsTo(method, path);
    }
    int listLoads() const { return int(sent("GET", kRequestList).size()); }
    int detailLoads() const { return int(sent("GET", kRequestList + u"/sr-1"_s).size()); }
    // The name must be the object name of a metric card on the page, because the result is
    // dereferenced unchecked.
    QString figure(const QString& name) const
    {
        return page->findChild<TenantMetricCard*>(name)->value();
    }
    // Finds only cards that exist as widgets; with a long list that is far fewer than the requests
    // listed.
    QList<ServiceRequestCard*> cards() const { return page->findChildren<ServiceRequestCard*>(); }

    // Opens sr-1's dialog and waits until it shows the request.
    RequestDetailView* openDetail()
    {
        page->openRequest(u"sr-1"_s);
        RequestDetailView* view = nullptr;
        // The view is looked up again on each try because it may not exist at first, and an
        // existing view may still be waiting for its request. Both conditions must hold before a
        // test reads a field.
        waitUntil(
            [&] {
                view = window.findChild<RequestDetailView*>();
                return view && view->request().has_value();
            },
            "the request did not open");
        return view;
    }
    // Null when no dialog is open, which the tests use to tell that it has closed. The search
    // starts at the window, since the dialog is not looked for under the page.
    RequestDetailView* detail() const { return window.findChild<RequestDetailView*>(); }
    AppModal* detailModal() const { return AppModal::containing(detail()); }
    // Searches the whole modal rather than only the view, so parts in the modal's own frame are
    // found too. A dialog must be open.
    template <typename T> T* inDetail(const QString& name) const
    {
        return detailModal()->findChild<T*>(name);
    }
    RejectRequestForm* rejectForm() const { return window.findChild<RejectRequestForm*>(); }
    // False also when the dialog is gone, so waiting for idle() shows both that the action ended
    // and that the dialog stayed open.
    bool idle() const { return detail() && !detail()->busyAction(); }
};

} // namespace

// Each test below builds its own fixture, so recorded requests, snacks and the stored record never
// carry over from one test to the next.
class TestServiceRequestsPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the theme is in place before any page is
    // built.
    void initTestCase() { applyThemeForTest(); }

    void firstLoad_asksForTheOpenOnes_andShowsACardEach()
    {
        RequestsPageFixture f({serviceRequest(u"sr-1"_s), serviceRequest(u"sr-2"_s)});
        const auto lists = f.sent("GET", kRequestList);
        QCOMPARE(lists.size(), 1);
        // The default filter sends only_open and no status parameter. The pairs are compared as a
        // list, so their order counts as well.
        QCOMPARE(lists.first().query,
                 (QueryPairs{{u"tenant_id"_s, kRequestsPageCompany}, {u"only_open"_s, u"true"_s}}));
        QCOMPARE(f.cards().size(), 2);
        QCOMPARE(f.page->filterField()->currentText(), u"Açık talepler"_s);
        QCOMPARE(f.page->filterField()->count(), 7);
        QCOMPARE(f.page->filterField()->width(), ServiceRequestsPage::kFilterWidth);
    }

    // `first` is a different filter chosen beforehand, so that `label` is a real change: "Açık
    // talepler" is already selected when the page opens and is therefore reached by way of "Tümü".
    void filter_sendsItsQuery_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QueryPairs>("query");
        const QString company = kRequestsPageCompany;
        QTest::newRow("Açık talepler")
            << u"Tümü"_s << u"Açık talepler"_s
            << QueryPairs{{u"tenant_id"_s, company}, {u"only_open"_s, u"true"_s}};
        // only_open is sent as "false" rather than left out, and a status parameter appears only
        // when one status is picked.
        QTest::newRow("Tümü") << u"Çözüldü"_s << u"Tümü"_s
                              << QueryPairs{{u"tenant_id"_s, company},
                                            {u"only_open"_s, u"false"_s}};
        QTest::newRow("Çözüldü") << u"Tümü"_s << u"Çözüldü"_s
                                 << QueryPairs{{u"tenant_id"_s, company},
                                               {u"status"_s, u"RESOLVED"_s},
                                               {u"only_open"_s, u"false"_s}};
        QTest::newRow("Reddedildi") << u"Tümü"_s << u"Reddedildi"_s
                                    << QueryPairs{{u"tenant_id"_s, company},
                                                  {u"status"_s, u"REJECTED"_s},
                                                  {u"only_open"_s, u"false"_s}};
    }
    void filter_sendsItsQuery()
    {
        QFETCH(QString, first);
        QFETCH(QString, label);
        QFETCH(QueryPairs, query);
        RequestsPageFixture f;
        f.choose(first);
        // The first load counts as one, so this choice makes two and the one under test makes
        // three.
        QTRY_COMPARE(f.listLoads(), 2);
        QVERIFY(f.loadSettled());
        f.choose(label);
        QTRY_COMPARE(f.listLoads(), 3);
        QCOMPARE(f.sent("GET", kRequestList).last().query, query);
        QCOMPARE(f.page->filter(), f.page->filterField()->currentData().toString());
    }

    void anOlderAnswer_afterANewerFilter_isDropped()
    {
        RequestsPageFixture f({}, false);
        RequestsPageHeld held;
        // Registered after the page was built and still in time for the first load: its request
        // reaches the service only once the event loop runs.
        held.holdOn(f.repo.service(), "GET", kRequestList);
        f.page->reload();
        f.choose(u"Tümü"_s);
        QTRY_COMPARE(held.count(), 3); // the first load, the reload and the filter's
        // The newest request is answered first, so the two older answers arrive when the page
        // already shows its result.
        held.answer(2, QJsonArray{serviceRequest(u"sr-new"_s)});
        QTRY_VERIFY(!f.page->load().isLoading());
        // The older answers hold two cards and none, so accepting either would turn the expected
        // count of one into 2 or 0.
        held.answer(1, QJsonArray{serviceRequest(u"sr-a"_s), serviceRequest(u"sr-b"_s)});
        held.answer(0, QJsonArray());
        QVERIFY(f.repo.settle()); // the older answers have arrived
        QCOMPARE(f.cards().size(), 1);
        QCOMPARE(f.cards().first()->requestId(), u"sr-new"_s);
        QCOMPARE(f.figure(u"listedRequests"_s), u"1"_s);
    }

    void figures_countTheListed_theOpen_andOnlyOpenUrgentOnes()
    {
        RequestsPageFixture f({requestsPageRecord(u"sr-1"_s, u"OPEN"_s, u"URGENT"_s),
                               requestsPageRecord(u"sr-2"_s, u"CLOSED"_s, u"URGENT"_s),
                               requestsPageRecord(u"sr-3"_s, u"IN_PROGRESS"_s, u"HIGH"_s),
                               requestsPageRecord(u"sr-4"_s, u"REJECTED"_s, u"LOW"_s)});
        // All four are listed. sr-1 and sr-3 are open, giving 2; sr-2 is urgent but closed, so
        // only sr-1 counts as urgent.
        QCOMPARE(f.figure(u"listedRequests"_s), u"4"_s);
        QCOMPARE(f.figure(u"openRequests"_s), u"2"_s);
        QCOMPARE(f.figure(u"urgentRequests"_s), u"1"_s);
    }

    void card_showsChipsOriginAndReporter_withoutAnEmptyContact()
    {
        QJsonObject request = requestsPageRecord(u"sr-1"_s, u"WAITING"_s, u"CRITICAL"_s);
        // A phone number of spaces counts as missing, so the reporter line ends after the role
        // with no empty contact; the removed unit label likewise leaves no gap between separators.
        request.insert(u"reporter_phone"_s, u"  "_s);
        request.remove(u"unit_label"_s);
        request.insert(u"category"_s, u"NOISE"_s);
        RequestsPageFixture f({request});
        // value(0) gives null on an empty list, so a missing card fails the next check instead of
        // asserting inside the list.
        ServiceRequestCard* card = f.cards().value(0);
        QVERIFY(card);
        QCOMPARE(card->findChild<QLabel*>(u"requestOrigin"_s)->text(),
                 u"TLP-2026-0042 · Gürültü · Lale Sitesi · Oluşturan: Elif Şahin (Kiracı)"_s);
        QCOMPARE(ServiceRequestCard::reporterLine(
                     ServiceRequestModel::fromJson(request, test_values::kNow)),
                 u"Oluşturan: Elif Şahin (Kiracı)"_s);
        auto* status = card->findChild<StatusChip*>(u"requestStatus"_s);
        // The card follows the same fallback as the label rules: an unknown status or priority
        // appears as its raw text.
        QCOMPARE(status->label(), u"WAITING"_s);
        QCOMPARE(status->tone(), StatusTone::neutral);
        QCOMPARE(card->findChild<StatusChip*>(u"requestPriority"_s)->label(), u"CRITICAL"_s);
    }

    void card_showsTheDescriptionInTwoLinesOfItsWidth()
    {
        QJsonObject request = requestsPageRecord(u"sr-1"_s, u"OPEN"_s);
        // Longer than two lines of any window.
        const QString description =
            u"Otoparkın B blok tarafındaki lambalar iki gündür yanmıyor, akşamları giriş çok "
            u"karanlık oluyor ve kamera görüntüsü de alınamıyor; güvenlik de aynı şeyi "
            u"bildirdi ve yarın sabah bakılması gerekiyor. "_s.repeated(6)
                .trimmed();
        // Adjacent literals join before repeated(6) applies, so the whole passage is repeated, not
        // just its last piece. The final space is trimmed off, and the accessible name is compared
        // with this exact string.
        request.insert(u"description"_s, description);
        RequestsPageFixture f({request});
        ServiceRequestCard* card = f.cards().value(0);
        QVERIFY(card);
        auto* box = card->findChild<ElidedLabel*>(u"requestDescription"_s);
        // The box has no width until it is laid out, and the expected text below is cut to that
        // width.
        QTRY_VERIFY(box->width() > 0);
        // Works out the cut separately, from the label's own font and width, so the expectation
        // fits whatever size the window gives the card.
        const QString expected = testing::cutByMeasuringEveryPiece(description, box->textFont(),
                                                                   box->contentsRect().width(), 2);
        QCOMPARE(box->shownText(), expected);
        // One line break means exactly two lines, and the ellipsis checked next shows that text
        // was really cut; otherwise a short description would pass as well.
        QCOMPARE(expected.count(u'\n'), 1);
        QVERIFY(expected.endsWith(u'…'));
        // Screen readers read the whole description.
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), description);
    }

    // Thousands of requests: cards only for those in and near sight, every one as high as it
    // asks whatever its request says (long titles and descriptions are cut, not wrapped), and a
    // person's click at a card's centre far down the list opens that card's request.
    void longList_buildsCardsOnlyInSight_andAClickOpensTheRequestClicked()
    {
        // Titles of one word and of more than a line of the widest card.
        const QList<QString> titles{u"Su kaçağı"_s,
                                    u"Otoparkın B blok tarafındaki lambalar iki gündür yanmıyor, "
                                    u"akşamları giriş çok karanlık oluyor; "_s.repeated(3),
                                    u"Asansör"_s};
        QJsonArray list;
        for (int i = 0; i < 3'000; ++i) {
            // The number in the id equals the position in the list, which lets the test read from
            // a card how far down it is.
            QJsonObject request = requestsPageRecord(u"sr-%1"_s.arg(i), u"OPEN"_s);
            request.insert(u"title"_s, titles.at(i % titles.size()));
            // Between one and nine sentences: i = 0 gives one, i = 8 gives nine and i = 9 starts
            // again at one, so neighbouring cards ask for different amounts of text.
            request.insert(u"description"_s, u"Sabah tekrarladı. "_s.repeated(1 + i % 9).trimmed());
            list.append(request);
        }
        RequestsPageFixture f(list);
        QCOMPARE(f.figure(u"listedRequests"_s), u"3000"_s);
        ItemGrid* cards = f.page->cards();
        // Waits for a lower bound first, since an empty grid would meet the upper bound of 20
        // without having built anything.
        QTRY_VERIFY(cards->builtItems().size() >= 4);
        QVERIFY2(cards->builtItems().size() <= 20,
                 qPrintable(QString::number(cards->builtItems().size())));
        // Counts the card widgets that really exist, so cards that left the grid's list but were
        // never destroyed would show up here. One extra is allowed.
        QTRY_VERIFY(f.cards().size() <= cards->builtItems().size() + 1);
        QCOMPARE(itemsNotAtTheirHeight(cards), QStringList());

        scrollListTo(cards, 0.6);
        // Two cards must be wholly in sight because the second one is clicked below. mid(3) drops
        // "sr-", so "sr-1800" gives 1800, which is past 1,000.
        const auto shownFarDown = [cards] {
            const QList<QWidget*> seen = itemsWhollyInSight(cards);
            return seen.size() >= 2
                   && static_cast<ServiceRequestCard*>(seen.first())->requestId().mid(3).toInt()
                          > 1'000;
        };
        QTRY_VERIFY(shownFarDown());
        // Repeated after scrolling, because the cards now in sight are showing other requests than
        // those measured at the top.
        QCOMPARE(itemsNotAtTheirHeight(cards), QStringList());
        QCOMPARE(sizesContradictingTheirLayout(&f.window), QStringList());
        auto* card = static_cast<ServiceRequestCard*>(itemsWhollyInSight(cards).at(1));
        const QString id = card->requestId();
        QVERIFY(id.mid(3).toInt() > 1'000);
        QCOMPARE(card->objectName(), u"serviceRequestCard-"_s + id);
        // The click goes to the window, not to the card, so it passes through normal hit testing;
        // a widget lying over the card would receive it instead.
        const QPoint centre = card->mapTo(&f.window, card->rect().center());
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, centre);
        // Exactly one detail read, for the id taken from the card before the click, shows that the
        // card opened its own request.
        QTRY_COMPARE(f.sent("GET", kRequestList + u"/"_s + id).size(), 1);
    }

    void emptyAnswer_showsTheEmptyState_butNotWhileTheFirstLoadRuns()
    {
        RequestsPageFixture f({}, false);
        RequestsPageHeld held;
        held.holdOn(f.repo.service(), "GET", kRequestList);
        f.page->reload();
        // Two requests are waiting, the first load and the reload. With neither answered the page
        // must show its loading line and not claim that there are no requests.
        QTRY_COMPARE(held.count(), 2);
        QVERIFY(f.page->frame()->isLoadingLineShown());
        QVERIFY(!f.page->frame()->emptyState()->isVisible());
        // Index 1 is the reload, the newer of the two. The first load stays unanswered and must
        // not keep the empty state hidden.
        held.answer(1, QJsonArray());
        QTRY_VERIFY(f.page->frame()->emptyState()->isVisible());
        QCOMPARE(
            f.page->frame()->emptyState()->findChild<QLabel*>(u"tenantEmptyStateTitle"_s)->text(),
            u"Talep bulunamadı"_s);
    }

    void failedLoad_showsTheDetailsMessagesOnePerLine()
    {
        RequestsPageFixture f({}, false);
        // A 422 answer whose detail is a list of objects; their msg texts "a" and "b" are expected
        // as one error, "a\nb".
        f.repo.answer("GET", kRequestList,
                      QJsonObject{{u"detail"_s, QJsonArray{QJsonObject{{u"msg"_s, u"a"_s}},
                                                           QJsonObject{{u"msg"_s, u"b"_s}}}}},
                      422);
        f.page->reload();
        QVERIFY(f.loadSettled());
        QTRY_COMPARE(f.page->load().error(), std::optional<QString>(u"a\nb"_s));
        // A failed load is not an empty list, so the empty state stays hidden.
        QVERIFY(!f.page->frame()->emptyState()->isVisible());
    }

    void detail_showsTheRequest_andAReplyOfSpacesSendsNothing()
    {
        RequestsPageFixture f;
        RequestDetailView* view = f.openDetail();
        QVERIFY(view);
        QCOMPARE(f.detailModal()->title(), u"Asansör arızası"_s);
        QCOMPARE(f.detailModal()->subtitle(),
                 u"TLP-2026-0042 · Lale Sitesi · A Blok / 12 · Oluşturan: Elif Şahin (Kiracı)"_s);
        QCOMPARE(f.detailModal()->barrierOpacity(), 0.76);
        // The fixture's request comes with one message, the starting point for the count of two in
        // the reply test.
        QCOMPARE(view->findChildren<QWidget*>(QRegularExpression(u"^requestMessage-"_s)).size(), 1);
        f.inDetail<AppTextField>(u"replyField"_s)->setText(u"   \n "_s);
        f.inDetail<AppButton>(u"sendReplyButton"_s)->click();
        // Gives a wrongly sent request time to arrive; without it the next check could pass merely
        // because it looked too early.
        QVERIFY(f.repo.settle());
        QVERIFY(f.sent("POST", kRequestList + u"/sr-1/messages"_s).isEmpty());
        QVERIFY(!view->busyAction());
    }

    void internalReply_postsTrimmed_readsTheRequestAgain_andReloadsThePage()
    {
        RequestsPageFixture f;
        RequestDetailView* view = f.openDetail();
        // Taken after the dialog opened, so the later comparison counts only the load caused by
        // the reply.
        const int pageLoads = f.listLoads();
        f.inDetail<AppTextField>(u"replyField"_s)->setText(u"  Yarın bakılacak "_s);
        f.inDetail<QCheckBox>(u"internalCheck"_s)->setChecked(true);
        f.inDetail<AppButton>(u"sendReplyButton"_s)->click();
        QTRY_COMPARE(f.sent("POST", kRequestList + u"/sr-1/messages"_s).size(), 1);
        // The spaces around the text are gone, and the checkbox travels as a JSON boolean, not as
        // a string.
        QCOMPARE(bodyOf(f.sent("POST", kRequestList + u"/sr-1/messages"_s).first()),
                 (QJsonObject{{u"body"_s, u"Yarın bakılacak"_s}, {u"is_internal"_s, true}}));
        // One read opened the dialog and the second follows the reply, since the POST answers with
        // the new message alone.
        QTRY_COMPARE(f.detailLoads(), 2);
        QTRY_COMPARE(f.listLoads(), pageLoads + 1);
        QTRY_VERIFY(f.idle());
        // A successful reply clears the text, but the internal checkbox keeps its state for the
        // next one.
        QCOMPARE(f.inDetail<AppTextField>(u"replyField"_s)->text(), QString());
        QVERIFY(f.inDetail<QCheckBox>(u"internalCheck"_s)->isChecked());
        QTRY_COMPARE(view->findChildren<QWidget*>(QRegularExpression(u"^requestMessage-"_s)).size(),
                     2);
        // Message names count from zero, so requestMessage-1 is the second message, the one just
        // posted; its chip marks it as internal.
        QVERIFY(f.inDetail<QWidget>(u"requestMessage-1"_s)
                    ->findChild<StatusChip*>(u"internalNoteChip"_s));
        // A reply shows no snack, unlike the status changes in the tests below.
        QVERIFY(f.snacks.last().isEmpty());
    }

    void takingIntoWork_sendsTheNoteText_andShowsItsSnack()
    {
        RequestsPageFixture f;
        f.openDetail();
        f.inDetail<AppTextField>(u"noteField"_s)->setText(u" Parça sipariş edildi "_s);
        f.inDetail<OutlinedButton>(u"startRequestButton"_s)->click();
        QTRY_COMPARE(f.sent("PATCH", kRequestList + u"/sr-1"_s).size(), 1);
        // The change carries the draft in the note field, trimmed, along with the new status.
        QCOMPARE(bodyOf(f.sent("PATCH", kRequestList + u"/sr-1"_s).first()),
                 (QJsonObject{{u"status"_s, u"IN_PROGRESS"_s},
                              {u"resolution_note"_s, u"Parça sipariş edildi"_s}}));
        QTRY_COMPARE(f.snacks.last(), u"Talep işleme alındı."_s);
        QVERIFY(f.idle());
        // The buttons follow the status in the answer: IN_PROGRESS can no longer be started but
        // can still be rejected.
        QVERIFY(!f.inDetail<OutlinedButton>(u"startRequestButton"_s)->isEnabled());
        QVERIFY(f.inDetail<OutlinedButton>(u"rejectRequestButton"_s)->isEnabled());
    }

    void whileAnActionRuns_theDialogCannotBeDismissed_andOffersNothingElse()
    {
        RequestsPageFixture f;
        f.openDetail();
        RequestsPageHeld held;
        // Takes over the fixture's PATCH route, so the change stays under way until the test
        // answers it.
        held.holdOn(f.repo.service(), "PATCH", kRequestList + u"/{id}"_s);
        f.inDetail<AppButton>(u"closeRequestAsResolvedButton"_s)->click();
        QTRY_COMPARE(held.count(), 1);
        // The busy action is named by the status being asked for, which is how the dialog can show
        // loading on the pressed button alone.
        QCOMPARE(f.detail()->busyAction(), std::optional<QString>(u"CLOSED"_s));
        QVERIFY(f.inDetail<AppButton>(u"closeRequestAsResolvedButton"_s)->isLoading());
        for (const QString& name : {u"rejectRequestButton"_s, u"startRequestButton"_s}) {
            QVERIFY2(!f.inDetail<OutlinedButton>(name)->isEnabled(), qPrintable(name));
            QVERIFY2(!f.inDetail<OutlinedButton>(name)->isLoading(), qPrintable(name));
        }
        QVERIFY(!f.inDetail<AppButton>(u"sendReplyButton"_s)->isEnabled());
        // Both ways out, dismissing from code and the Escape key, must be ignored while the change
        // is unanswered; the dialog has to be there for its result.
        AppModal::dismiss(f.detail());
        QTest::keyClick(f.detailModal(), Qt::Key_Escape);
        QVERIFY(f.detail());
        // The held route bypasses the handler that updates `current`, so the test updates it
        // itself. A later read then agrees with the answer instead of bringing back the open
        // request.
        QJsonObject closed = serviceRequest();
        closed.insert(u"status"_s, u"CLOSED"_s);
        *f.current = closed;
        held.answer(0, closed);
        QTRY_COMPARE(f.snacks.last(), u"Talep kapatıldı."_s);
        QVERIFY(f.idle());
        // CLOSED locks the note, whereas being busy alone does not.
        QVERIFY(f.inDetail<AppTextField>(u"noteField"_s)->editor()->property("readOnly").toBool());
    }

    void reject_withABlankReason_keepsTheQuestionOpen_andAValidOneRejects()
    {
        RequestsPageFixture f;
        f.openDetail();
        f.inDetail<OutlinedButton>(u"rejectRequestButton"_s)->click();
        QTRY_VERIFY(f.rejectForm());
        // The pointer is used again after the blank attempt, which is sound only because that
        // attempt must leave the form open.
        RejectRequestForm* form = f.rejectForm();
        form->reasonField()->setText(u"   "_s);
        form->submission()->submitButton()->click();
        QVERIFY(f.repo.settle());
        QVERIFY(f.rejectForm());
        // The message appears inside the form, and the check after it shows that a blank reason
        // never reached the service.
        QCOMPARE(form->submission()->errorLine()->message(),
                 std::optional<QString>(RejectRequestForm::kReasonRequired.toString()));
        QVERIFY(f.sent("PATCH", kRequestList + u"/sr-1"_s).isEmpty());

        form->reasonField()->setText(u" Ortak alan dışı "_s);
        form->submission()->submitButton()->click();
        QTRY_COMPARE(f.sent("PATCH", kRequestList + u"/sr-1"_s).size(), 1);
        QCOMPARE(bodyOf(f.sent("PATCH", kRequestList + u"/sr-1"_s).first()),
                 (QJsonObject{{u"status"_s, u"REJECTED"_s},
                              {u"resolution_note"_s, u"Ortak alan dışı"_s}}));
        QTRY_COMPARE(f.snacks.last(), u"Talep reddedildi."_s);
        QVERIFY(f.idle());
        auto* note = f.inDetail<AppTextField>(u"noteField"_s);
        // The reason was typed in the other dialog; it appears here because it was sent as
        // resolution_note and came back in the stored record.
        QCOMPARE(note->text(), u"Ortak alan dışı"_s);
        QVERIFY(note->editor()->property("readOnly").toBool());
        for (const QString& name : {u"rejectRequestButton"_s, u"startRequestButton"_s})
            QVERIFY(!f.inDetail<OutlinedButton>(name)->isEnabled());
        QVERIFY(!f.inDetail<AppButton>(u"closeRequestAsResolvedButton"_s)->isEnabled());
        // A rejected request still accepts replies; only the status changes are switched off.
        QVERIFY(f.inDetail<AppButton>(u"sendReplyButton"_s)->isEnabled());
    }

    void cancellingTheRejection_sendsNothing_andKeepsTheNote()
    {
        RequestsPageFixture f;
        f.openDetail();
        f.inDetail<AppTextField>(u"noteField"_s)->setText(u"İnceleniyor"_s);
        f.inDetail<OutlinedButton>(u"rejectRequestButton"_s)->click();
        QTRY_VERIFY(f.rejectForm());
        // The reason starts out as the draft from the note field, so text already written there
        // need not be typed again.
        QCOMPARE(f.rejectForm()->reasonField()->text(), u"İnceleniyor"_s);
        f.rejectForm()->submission()->cancelButton()->click();
        QTRY_VERIFY(!f.rejectForm());
        QVERIFY(f.repo.settle());
        QVERIFY(f.sent("PATCH", kRequestList + u"/sr-1"_s).isEmpty());
        // Cancelling leaves both the service and the draft as they were.
        QCOMPARE(f.inDetail<AppTextField>(u"noteField"_s)->text(), u"İnceleniyor"_s);
    }

    void failedStatusChange_showsTheMessageInTheLineAndASnack()
    {
        RequestsPageFixture f;
        f.openDetail();
        // Replaces the fixture's PATCH answer with a failure, so `current` stays as it was.
        f.repo.answer("PATCH", kRequestList + u"/{id}"_s,
                      QJsonObject{{u"detail"_s, QJsonArray{QJsonObject{{u"msg"_s, u"a"_s}},
                                                           QJsonObject{{u"msg"_s, u"b"_s}}}}},
                      422);
        f.inDetail<AppTextField>(u"noteField"_s)->setText(u"Not"_s);
        f.inDetail<OutlinedButton>(u"startRequestButton"_s)->click();
        QTRY_COMPARE(f.snacks.last(), u"a\nb"_s);
        QCOMPARE(f.inDetail<TenantErrorText>(u"requestDetailError"_s)->message(),
                 std::optional<QString>(u"a\nb"_s));
        QVERIFY(f.idle());
        // The draft survives the failure and can be sent again, and the request still shows OPEN
        // because the status changes only with a successful answer.
        QCOMPARE(f.inDetail<AppTextField>(u"noteField"_s)->text(), u"Not"_s);
        QCOMPARE(f.detail()->request()->status, u"OPEN"_s);
    }

    // Checks in the built dialog what the action rules give for the same statuses: a resolved or
    // unknown status can only be closed, and a closed or rejected one allows no change. Only
    // REJECTED renames the note section, to "Ret gerekçesi".
    void actions_followTheStatus_data()
    {
        QTest::addColumn<QString>("status");
        // reject, start, close
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<QString>("noteTitle");
        QTest::addColumn<bool>("noteReadOnly");
        using Row = QList<bool>;
        QTest::newRow("OPEN") << u"OPEN"_s << Row{true, true, true} << u"Sonuç notu"_s << false;
        QTest::newRow("IN_PROGRESS")
            << u"IN_PROGRESS"_s << Row{true, false, true} << u"Sonuç notu"_s << false;
        QTest::newRow("RESOLVED") << u"RESOLVED"_s << Row{false, false, true} << u"Sonuç notu"_s
                                  << false;
        QTest::newRow("CLOSED") << u"CLOSED"_s << Row{false, false, false} << u"Sonuç notu"_s
                                << true;
        QTest::newRow("REJECTED") << u"REJECTED"_s << Row{false, false, false} << u"Ret gerekçesi"_s
                                  << true;
        QTest::newRow("XYZ") << u"XYZ"_s << Row{false, false, true} << u"Sonuç notu"_s << false;
    }
    void actions_followTheStatus()
    {
        QFETCH(QString, status);
        QFETCH(QList<bool>, enabled);
        QFETCH(QString, noteTitle);
        QFETCH(bool, noteReadOnly);
        RequestsPageFixture f;
        // The page's list was already answered with the original record, so the buttons can match
        // this status only if the dialog goes by its own read of the request.
        f.current->insert(u"status"_s, status);
        f.openDetail();
        QCOMPARE(
            (QList<bool>{f.inDetail<OutlinedButton>(u"rejectRequestButton"_s)->isEnabled(),
                         f.inDetail<OutlinedButton>(u"startRequestButton"_s)->isEnabled(),
                         f.inDetail<AppButton>(u"closeRequestAsResolvedButton"_s)->isEnabled()}),
            enabled);
        QVERIFY(f.inDetail<AppButton>(u"sendReplyButton"_s)->isEnabled());
        // Collects every label text in the section, so the check does not depend on which label
        // holds the title; the joined texts serve as the failure message.
        const QStringList titles = [&] {
            QStringList texts;
            for (auto* label : f.inDetail<QWidget>(u"noteSection"_s)->findChildren<QLabel*>())
                texts.append(label->text());
            return texts;
        }();
        QVERIFY2(titles.contains(noteTitle), qPrintable(titles.join(u" | ")));
        auto* note = f.inDetail<AppTextField>(u"noteField"_s);
        QCOMPARE(note->editor()->property("readOnly").toBool(), noteReadOnly);
    }

    void closingWithKapatAfterAChange_reloadsThePage_andUnchangedDoesNot()
    {
        RequestsPageFixture f;
        f.openDetail();
        const int before = f.listLoads();
        // closeRequestButton closes the dialog; the similarly named closeRequestAsResolvedButton
        // is the one that changes the request's status to CLOSED.
        f.inDetail<TextButton>(u"closeRequestButton"_s)->click();
        QTRY_VERIFY(!f.detail());
        // Lets a stray reload arrive, so the unchanged count really means that closing an
        // untouched dialog loads nothing.
        QVERIFY(f.repo.settle());
        QCOMPARE(f.listLoads(), before);

        f.openDetail();
        f.inDetail<AppTextField>(u"replyField"_s)->setText(u"Teşekkürler"_s);
        f.inDetail<AppButton>(u"sendReplyButton"_s)->click();
        QTRY_COMPARE(f.listLoads(), before + 1); // the dialog's own call after the reply
        // The dialog cannot be dismissed while an action runs, so the reply must have finished
        // before the close button is pressed.
        QTRY_VERIFY(f.idle());
        f.inDetail<TextButton>(u"closeRequestButton"_s)->click();
        QTRY_COMPARE(f.listLoads(), before + 2); // and the page's once the dialog closed with true
    }
};

VELMORA_TEST(TestServiceRequestsPage)
#include "tst_service_requests_page.moc"
