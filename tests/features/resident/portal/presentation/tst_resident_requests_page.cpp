/*
 * Drives the resident's requests page against a test service whose answers are set per method and
 * route, then checks what the page shows and which requests the service recorded. RequestsFixture
 * holds the page, its window and the service; a test changes answers before the load they concern,
 * opens the page, and reaches the form or the detail through the window. Saving and sending end in
 * an answer that comes later, so tests wait for a visible state before they count. The counts are
 * totals since the fixture was built, so the load made by opening the page is part of them.
 */
#include "../data/resident_fixtures.h"
#include "await.h"
#include "features/resident/portal/presentation/create_request_form.h"
#include "features/resident/portal/presentation/resident_request_card.h"
#include "features/resident/portal/presentation/resident_request_detail.h"
#include "features/resident/portal/presentation/resident_requests_page.h"
#include "machine_zone.h"
#include "request_body.h"
#include "resident_page_fixture.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"
#include "test_values.h"
#include "unit_action_rows.h"

#include <optional>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::resident_fixtures;
using namespace Qt::StringLiterals;

namespace {

const QString kRequestsRoute = u"/resident/requests"_s;

// Builds one message of a request's conversation. The id comes from the author, so two messages of
// one author share it; the tests find the shown messages by their position instead.
QJsonObject requestsPageMessage(const QString& author, const QString& body, bool internal)
{
    return {{u"id"_s, QString(u"m-"_s + author)},
            {u"author_name"_s, author},
            {u"body"_s, body},
            {u"is_internal"_s, internal},
            {u"created_at"_s, u"2026-12-12T12:30:00Z"_s}};
}

// Builds a request as the service returns it. The same record serves as list item, as detail and
// as the answer to a creation, so its fixed fields decide the expected texts: "FAULT" is shown as
// "Arıza" and "OPEN" as "Açık". A null note stands for a request the management has not commented
// on.
QJsonObject requestsPageRecord(const QString& id, const QString& title = u"Kalorifer ısıtmıyor"_s,
                               const QJsonValue& note = QJsonValue::Null,
                               const QJsonArray& messages = {})
{
    return {{u"id"_s, id},
            {u"reference_no"_s, u"TLP-2026-0004"_s},
            {u"property_id"_s, u"p-lale"_s},
            {u"property_name"_s, u"Lale Bahçesi Sitesi"_s},
            {u"unit_id"_s, u"u-lale-a-5"_s},
            {u"unit_label"_s, u"A Blok · No 5"_s},
            {u"title"_s, title},
            {u"description"_s, u"Salondaki petek iki gündür soğuk."_s},
            {u"category"_s, u"FAULT"_s},
            {u"priority"_s, u"HIGH"_s},
            {u"status"_s, u"OPEN"_s},
            {u"reporter_name"_s, u"Mehmet Demir"_s},
            {u"resolution_note"_s, note},
            {u"created_at"_s, u"2026-12-12T12:00:00Z"_s},
            {u"messages"_s, messages}};
}

// Returns an empty string both for a missing label and for one without text. A test that needs a
// label to be absent therefore has to look for the label itself, as the note check of "r-1" does.
QString residentLabelText(QWidget* parent, const QString& name)
{
    auto* label = parent ? parent->findChild<QLabel*>(name) : nullptr;
    return label ? label->text() : QString();
}

// The requests page on its fixture: the resident's two requests, the first one's detail and
// its messages, and a request created.
struct RequestsFixture : ResidentPageFixture<ResidentRequestsPage> {
    RequestsFixture()
    {
        window.resize(1200, 1000);
        // Only the second request carries a note, so one load covers a card with the note line and
        // a card without it.
        repo.answer("GET", kRequestsRoute,
                    QJsonArray{requestsPageRecord(u"r-1"_s),
                               requestsPageRecord(u"r-2"_s, u"Asansör arızası"_s,
                                                  u"Servis parçayı değiştirdi."_s)});
        // Whatever id is asked for, the record of "r-1" comes back. That is enough because
        // openDetail() opens no other request.
        repo.answer("GET", kRequestsRoute + u"/{id}"_s, requestsPageRecord(u"r-1"_s));
        // The answer to a sent message is an empty object, so it gives the detail nothing to show;
        // the conversation has to come from reading the request again.
        repo.answer("POST", kRequestsRoute + u"/{id}/messages"_s, QJsonObject{}, 201);
        // The new request "r-9" is not added to the list's answer above. Tests of a creation
        // therefore count the list's loads and do not look for a new card.
        repo.answer("POST", kRequestsRoute, requestsPageRecord(u"r-9"_s), 201);
    }

    // Gives the page no unit, one or two; a number above two still gives two. The second unit gets
    // its own property name and number, so that its entry in the form's unit field can be told
    // from the first.
    ResidentRequestsArguments arguments(int units = 1)
    {
        QList<ResidentUnitModel> list;
        if (units >= 1)
            list.append(ResidentUnitModel::fromJson(residentUnit()));
        if (units >= 2) {
            // Starts from the same unit record under another id and overwrites only the fields
            // that have to differ.
            QJsonObject gul = residentUnit(u"u-gul-3"_s);
            gul.insert(u"property_name"_s, u"Gül Apartmanı"_s);
            gul.insert(u"unit_number"_s, u"3"_s);
            list.append(ResidentUnitModel::fromJson(gul));
        }
        return {.scope = scope(), .company = std::nullopt, .units = list};
    }

    // Counts the reads of the list itself: a test that has opened a detail still expects 1 here.
    // The value is 1 once the page is open and 2 after one reload.
    qsizetype listLoads() const { return repo.service().requestsTo("GET", kRequestsRoute).size(); }
    qsizetype detailLoads() const
    {
        return repo.service().requestsTo("GET", kRequestsRoute + u"/r-1"_s).size();
    }
    AppButton* newRequestButton() const { return page->frame()->header()->actionButton(); }
    // Searches the whole window, not the page, and gives null while no form is open. Tests use
    // that null to tell that the dialog has closed, so the pointer is fetched anew each time
    // instead of being kept.
    CreateRequestForm* form() const { return window.findChild<CreateRequestForm*>(); }
    ResidentRequestDetail* detail() const { return window.findChild<ResidentRequestDetail*>(); }
    // The form has to be open, since form() is used here without a check.
    AppTextField* formField(const QString& name) const
    {
        return form()->findChild<AppTextField*>(name);
    }

    // Opens the detail of "r-1" with a click on its card and waits until it is read.
    ResidentRequestDetail* openDetail()
    {
        // The card exists only after the list has been shown, so the page must have been opened
        // and loaded before this call.
        auto* card = page->findChild<ResidentRequestCard*>(u"residentRequestCard-r-1"_s);
        QTest::mouseClick(card, Qt::LeftButton);
        // The dialog appears before its request has been read, so both are waited for: first that
        // the detail exists, then that it holds a value.
        waitUntil([this] { return detail() && detail()->request().has_value(); },
                  "the request did not load");
        return detail();
    }

    // Replaces the field's text and calls send() directly instead of pressing a button. It returns
    // without waiting for the answer; a caller that needs the result waits until isSending() is
    // false. The detail must be open.
    void sendMessage(const QString& text)
    {
        detail()->findChild<AppTextField*>(u"residentMessageField"_s)->setText(text);
        detail()->send();
    }
};

} // namespace

// Qt Test runs each private slot as a test and calls a slot once per row of the "_data" slot of
// the same name. Each test body builds its own fixture, so changed answers and request counts do
// not carry over from one test or row to the next.
class TestResidentRequestsPage : public QObject {
    Q_OBJECT

    // The texts below are of Istanbul's wall clock: the machine is set to it for this object.
    std::optional<MachineZone> m_zone;

private slots:
    void initTestCase()
    {
        // Set before a page exists, because the cards turn UTC times into local dates. The
        // records' 12:00Z is 15:00 in Istanbul, still 12.12.2026.
        m_zone.emplace(kIstanbulMachineZone);
        QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR")));
    }
    // Ends the zone's object right after the last test instead of leaving it to the destruction of
    // this test object.
    void cleanupTestCase() { m_zone.reset(); }

    void list_showsACardPerRequest_withItsLineAndTheManagementsNote()
    {
        RequestsFixture f;
        QVERIFY(f.open(f.arguments()));
        const auto cards = f.page->findChildren<ResidentRequestCard*>();
        QCOMPARE(cards.size(), 2);
        auto* first = f.page->findChild<ResidentRequestCard*>(u"residentRequestCard-r-1"_s);
        QCOMPARE(residentLabelText(first, u"residentRequestTitle"_s), u"Kalorifer ısıtmıyor"_s);
        // The line joins the reference number, the category's label and the local creation date.
        QCOMPARE(residentLabelText(first, u"residentRequestLine"_s),
                 u"TLP-2026-0004 · Arıza · 12.12.2026"_s);
        QCOMPARE(first->findChild<StatusChip*>(u"residentRequestStatus"_s)->label(), u"Açık"_s);
        // Without a note the label is not created at all, which is stricter than an empty text.
        // residentLabelText() could not tell the two apart.
        QVERIFY(!first->findChild<QLabel*>(u"residentRequestNote"_s));
        auto* second = f.page->findChild<ResidentRequestCard*>(u"residentRequestCard-r-2"_s);
        QCOMPARE(residentLabelText(second, u"residentRequestNote"_s),
                 u"Yönetim: Servis parçayı değiştirdi."_s);
        QVERIFY(f.page->frame()->emptyState()->isHidden());
        QVERIFY(f.page->frame()->header()->actionButton()->isEnabled());
    }

    void noUnit_disablesNewRequest_butTheListStillLoads()
    {
        RequestsFixture f;
        QVERIFY(f.open(f.arguments(0)));
        QCOMPARE(f.page->findChildren<ResidentRequestCard*>().size(), 2);
        QVERIFY(!f.newRequestButton()->isEnabled());
        // Calls the page's handler past the disabled button, so that the handler's own check for a
        // unit is tested and not just the button's state.
        f.page->create(); // what a press would do: nothing opens
        QVERIFY(!f.form());
    }

    // "Yeni talep" needs a unit, not the list: a list that failed or is still on its way
    // leaves it as the units say, and a press opens the form.
    void newRequest_followsTheUnits_whateverTheListDoes_data() { testing::addUnitActionRows(); }
    // A listStatus of 0 means a list that never answers, 200 keeps the fixture's own answer, and
    // another value replaces it with a failure of that status.
    void newRequest_followsTheUnits_whateverTheListDoes()
    {
        RequestsFixture f;
        QFETCH(int, units);
        QFETCH(int, listStatus);
        QFETCH(bool, enabled);
        if (listStatus == 0)
            f.repo.service().hang("GET", kRequestsRoute);
        else if (listStatus != 200)
            f.repo.answer("GET", kRequestsRoute, QJsonObject{{u"detail"_s, u"Servis bakımda."_s}},
                          listStatus);
        // Uses build() and not open(), because the rows need different waits: a hanging list never
        // settles.
        f.build(f.arguments(units));
        // For the hanging list it is enough that the request has reached the service; the button
        // is then checked while the load is still running.
        if (listStatus == 0)
            QVERIFY(f.repo.delivered());
        else
            QVERIFY(f.firstLoadSettled());
        // A load still on its way is not an error, so an error is expected just for the statuses
        // that were answered with a failure.
        QCOMPARE(f.page->load().error().has_value(), listStatus != 200 && listStatus != 0);

        AppButton* create = f.newRequestButton();
        QCOMPARE(create->isEnabled(), enabled);
        // Qt delivers no click to a disabled button, so the same press serves the rows that open
        // the form and those that must not.
        QTest::mouseClick(create, Qt::LeftButton);
        QCOMPARE(f.form() != nullptr, enabled);
    }

    // An empty list shows its empty state whenever no load runs, under the error line of a
    // failed one too, the first load included: the page's list starts empty.
    void emptyList_showsTheEmptyState_underAFailedLoadsErrorToo()
    {
        RequestsFixture f;
        f.repo.answer("GET", kRequestsRoute, QJsonArray{});
        QVERIFY(f.open(f.arguments()));
        QVERIFY(!f.page->frame()->emptyState()->isHidden());
        QCOMPARE(f.page->frame()->emptyState()->title(), u"Henüz talebiniz yok"_s);

        // Replaces the answer after the first load was good, so the refresh below is the load that
        // fails and the list stays the empty one read before.
        f.repo.answer("GET", kRequestsRoute, QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, 503);
        QTest::mouseClick(f.page->frame()->header()->refreshButton(), Qt::LeftButton);
        QVERIFY(f.loadSettled());
        QCOMPARE(f.page->frame()->errorText()->message(), std::optional(u"Servis bakımda."_s));
        QVERIFY(!f.page->frame()->emptyState()->isHidden());

        // A second fixture, because the page above already has a good load behind it. Here the
        // very first load fails.
        RequestsFixture failedFirst;
        failedFirst.repo.answer("GET", kRequestsRoute,
                                QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, 503);
        QVERIFY(failedFirst.open(failedFirst.arguments()));
        QCOMPARE(failedFirst.page->frame()->errorText()->message(),
                 std::optional(u"Servis bakımda."_s));
        QVERIFY(!failedFirst.page->frame()->emptyState()->isHidden());
        QCOMPARE(failedFirst.page->frame()->emptyState()->title(), u"Henüz talebiniz yok"_s);
    }

    // A row with an empty sentTitle is one the form must refuse. The limits apply to the texts
    // without the blanks around them, and the trimmed texts are what is sent.
    void create_checksItsTextsAndSendsTheChoices_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("titleError");       // empty: none
        QTest::addColumn<QString>("descriptionError"); // empty: none
        QTest::addColumn<QString>("sentTitle");        // empty: nothing sent
        QTest::addColumn<QString>("sentDescription");
        QTest::newRow("only the texts typed, with blanks around")
            << u"  Kalorifer ısıtmıyor "_s << u" Salondaki petek soğuk. "_s << QString()
            << QString() << u"Kalorifer ısıtmıyor"_s << u"Salondaki petek soğuk."_s;
        // The title has five characters as typed but two without its blanks, which is below the
        // three required.
        QTest::newRow("two letters with blanks")
            << u"  ab "_s << u"Petek soğuk"_s << u"En az 3 karakter girin."_s << QString()
            << QString() << QString();
        // The smallest title accepted: " abc " has exactly three letters once the blanks are gone.
        QTest::newRow("three letters with blanks") << u" abc "_s << u"Petek soğuk"_s << QString()
                                                   << QString() << u"abc"_s << u"Petek soğuk"_s;
        QTest::newRow("a description of two characters")
            << u"Kalorifer"_s << u"ab"_s << QString() << u"Sorunu kısaca anlatın."_s << QString()
            << QString();
        // Both errors are expected together, so the check must not stop at the first wrong field.
        QTest::newRow("both empty") << QString() << u"   "_s << u"En az 3 karakter girin."_s
                                    << u"Sorunu kısaca anlatın."_s << QString() << QString();
        // These characters take no width but are not spaces to QString::trimmed(), which would
        // leave lengths of three and four. The form still has to treat both texts as empty.
        QTest::newRow("both of zero-width spaces")
            << u"\u200B\u200B\u200B"_s << u"\uFEFF\u2060\u200D\u200C"_s
            << u"En az 3 karakter girin."_s << u"Sorunu kısaca anlatın."_s << QString()
            << QString();
    }
    void create_checksItsTextsAndSendsTheChoices()
    {
        RequestsFixture f;
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, titleError);
        QFETCH(QString, descriptionError);
        QFETCH(QString, sentTitle);
        QFETCH(QString, sentDescription);
        QVERIFY(f.open(f.arguments()));
        QTest::mouseClick(f.newRequestButton(), Qt::LeftButton);
        QVERIFY(f.form());
        // One unit: nothing to choose, the request is that unit's.
        QVERIFY(!f.form()->findChild<AppDropdownFormField*>(u"requestUnitField"_s));
        f.formField(u"requestTitleField"_s)->setText(title);
        f.formField(u"requestDescriptionField"_s)->setText(description);
        f.form()->save();

        // Turns "no error" into an empty string, the form in which the rows state it.
        const auto errorOf = [&f](const QString& name) {
            return f.formField(name)->errorText().value_or(QString());
        };
        // The refused rows are checked without a wait, because the form tests its texts inside
        // save(). No request may have gone out, and the form is still open to be asked for its
        // errors.
        if (sentTitle.isEmpty()) {
            QCOMPARE(errorOf(u"requestTitleField"_s), titleError);
            QCOMPARE(errorOf(u"requestDescriptionField"_s), descriptionError);
            QVERIFY(f.repo.service().requestsTo("POST", kRequestsRoute).isEmpty());
            return;
        }
        // The form closes when the service has answered, so its disappearance is the sign that the
        // request was recorded.
        QTRY_VERIFY(!f.form());
        const auto posts = f.repo.service().requestsTo("POST", kRequestsRoute);
        QCOMPARE(posts.size(), 1);
        // Compares the whole body, so a missing or extra field fails too. The test touches neither
        // category nor priority: "FAULT" and "NORMAL" are what the form starts with.
        QCOMPARE(bodyOf(posts.first()), (QJsonObject{{u"unit_id"_s, u"u-lale-a-5"_s},
                                                     {u"title"_s, sentTitle},
                                                     {u"description"_s, sentDescription},
                                                     {u"category"_s, u"FAULT"_s},
                                                     {u"priority"_s, u"NORMAL"_s}}));
        // One load from opening the page and one after the creation.
        QTRY_COMPARE(f.listLoads(), 2);
    }

    void create_twoUnits_offersTheUnitAndSendsTheOneChosen()
    {
        RequestsFixture f;
        QVERIFY(f.open(f.arguments(2)));
        QTest::mouseClick(f.newRequestButton(), Qt::LeftButton);
        auto* unit = f.form()->findChild<AppDropdownFormField*>(u"requestUnitField"_s);
        QVERIFY(unit);
        QCOMPARE(unit->count(), 2);
        QCOMPARE(unit->currentIndex(), 0);
        QVERIFY(unit->itemText(1).startsWith(u"Gül Apartmanı · "_s));
        // Takes the second unit because the first is already selected; sending "u-lale-a-5" would
        // then show that the choice was ignored.
        unit->setCurrentIndex(1);
        auto* category = f.form()->findChild<AppDropdownFormField*>(u"requestCategoryField"_s);
        QCOMPARE(category->currentText(), u"Arıza"_s);
        // The entry is picked by its label, while the body below must carry the code: "Gürültü"
        // becomes "NOISE" and, for the priority, "Acil" becomes "URGENT".
        category->setCurrentIndex(category->findText(u"Gürültü"_s));
        auto* priority = f.form()->findChild<AppDropdownFormField*>(u"requestPriorityField"_s);
        QCOMPARE(priority->currentText(), u"Normal"_s);
        priority->setCurrentIndex(priority->findText(u"Acil"_s));
        f.formField(u"requestTitleField"_s)->setText(u"Otopark aydınlatması"_s);
        f.formField(u"requestDescriptionField"_s)->setText(u"Otoparkın lambaları yanmıyor."_s);
        f.form()->save();
        QTRY_VERIFY(!f.form());
        const QJsonObject body =
            bodyOf(f.repo.service().requestsTo("POST", kRequestsRoute).first());
        QCOMPARE(body.value(u"unit_id"_s).toString(), u"u-gul-3"_s);
        QCOMPARE(body.value(u"category"_s).toString(), u"NOISE"_s);
        QCOMPARE(body.value(u"priority"_s).toString(), u"URGENT"_s);
    }

    void create_failure_staysInTheDialogWithItsInputs_andTheListIsNotReloaded()
    {
        RequestsFixture f;
        // Only the creation fails; the list keeps its good answer, so the page opens as usual.
        f.repo.answer("POST", kRequestsRoute,
                      QJsonObject{{u"detail"_s, u"Bağımsız bölüm bulunamadı."_s}}, 404);
        QVERIFY(f.open(f.arguments()));
        QTest::mouseClick(f.newRequestButton(), Qt::LeftButton);
        f.formField(u"requestTitleField"_s)->setText(u"Otopark aydınlatması"_s);
        f.formField(u"requestDescriptionField"_s)->setText(u"Lambalar yanmıyor."_s);
        f.form()->save();
        // Waits for the error line, which also needs the form to remain open after the failure.
        // The typed title must survive, so that the resident can save again without retyping.
        QTRY_COMPARE(f.form()->submission()->errorLine()->message(),
                     std::optional(u"Bağımsız bölüm bulunamadı."_s));
        QVERIFY(!f.form()->submission()->isRunning());
        QCOMPARE(f.formField(u"requestTitleField"_s)->text(), u"Otopark aydınlatması"_s);
        QCOMPARE(f.listLoads(), 1);
    }

    void detail_blankMessage_sendsNothing()
    {
        RequestsFixture f;
        QVERIFY(f.open(f.arguments()));
        f.openDetail();
        f.sendMessage(u"   "_s);
        // Checked right after send() without a wait: a blank text must be dropped before a request
        // starts, and it is not reported as an error either.
        QVERIFY(!f.detail()->isSending());
        QVERIFY(f.repo.service().requestsTo("POST", kRequestsRoute + u"/r-1/messages"_s).isEmpty());
        QVERIFY(!f.detail()->findChild<TenantErrorText*>(u"residentRequestError"_s)->message());
    }

    void detail_sentMessage_clearsTheField_readsAgain_andKapatReloadsTheList()
    {
        RequestsFixture f;
        QVERIFY(f.open(f.arguments()));
        f.openDetail();
        QCOMPARE(f.detailLoads(), 1);
        f.sendMessage(u"  Teşekkürler, bekliyorum. "_s);
        // The answer is in once sending has ended. The number of detail reads below is compared
        // without a further wait, so the second read must have been asked for by this point.
        QTRY_VERIFY(!f.detail()->isSending());
        const auto posts = f.repo.service().requestsTo("POST", kRequestsRoute + u"/r-1/messages"_s);
        QCOMPARE(posts.size(), 1);
        // The text goes out without its outer blanks, and a resident's message is always marked as
        // not internal.
        QCOMPARE(bodyOf(posts.first()), (QJsonObject{{u"body"_s, u"Teşekkürler, bekliyorum."_s},
                                                     {u"is_internal"_s, false}}));
        QCOMPARE(f.detail()->findChild<AppTextField*>(u"residentMessageField"_s)->text(),
                 QString());
        QCOMPARE(f.detailLoads(), 2);
        QVERIFY(f.detail()->changed());

        // Closing with "Kapat" after a message reloads the list, from 1 load to 2. The test below
        // closes the dialog in other ways and expects no reload.
        f.window.findChild<TextButton*>(u"closeResidentRequest"_s)->click();
        QTRY_VERIFY(!f.detail());
        QTRY_COMPARE(f.listLoads(), 2);
    }

    // The last row sets the rule apart: even after a message was sent, a click beside the dialog
    // closes it without a reload. Compare the test above, where "Kapat" does reload.
    void detail_closedWithoutAMessage_orBesideIt_doesNotReloadTheList_data()
    {
        QTest::addColumn<bool>("sendFirst");
        QTest::addColumn<QString>("way");
        QTest::newRow("Kapat, nothing sent") << false << u"kapat"_s;
        QTest::newRow("close icon, nothing sent") << false << u"icon"_s;
        QTest::newRow("beside it, nothing sent") << false << u"outside"_s;
        QTest::newRow("beside it, after a message") << true << u"outside"_s;
    }
    void detail_closedWithoutAMessage_orBesideIt_doesNotReloadTheList()
    {
        RequestsFixture f;
        QFETCH(bool, sendFirst);
        QFETCH(QString, way);
        QVERIFY(f.open(f.arguments()));
        f.openDetail();
        if (sendFirst) {
            f.sendMessage(u"Ne zaman gelinir?"_s);
            // Closes the dialog only after the message has gone through, so that the detail really
            // counts as changed.
            QTRY_VERIFY(f.detail()->changed() && !f.detail()->isSending());
        }
        ModalBarrier* barrier = nullptr;
        // Keeps the last barrier found. The close icon is looked up inside it and the outside
        // click lands on it.
        for (auto* candidate : f.window.findChildren<ModalBarrier*>())
            barrier = candidate;
        QVERIFY(barrier);
        if (way == u"kapat")
            f.window.findChild<TextButton*>(u"closeResidentRequest"_s)->click();
        else if (way == u"icon")
            barrier->findChild<ActionButton*>(u"appModalClose"_s)->click();
        else
            QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(4, 4));
        // The click at (4, 4) hits the barrier near its corner, beside the dialog.
        QTRY_VERIFY(!f.detail());
        // A reload that must not happen cannot be waited for. Pending events are run once instead,
        // so that a queued reload would start and show in the two checks below.
        QCoreApplication::processEvents();
        QVERIFY(!f.page->load().isLoading());
        QCOMPARE(f.listLoads(), 1);
    }

    void detail_failedThenSuccessfulSend_keepsTheFirstError()
    {
        RequestsFixture f;
        QVERIFY(f.open(f.arguments()));
        f.openDetail();
        // The answer is changed after the detail has been read, so opening it is not affected.
        f.repo.answer("POST", kRequestsRoute + u"/{id}/messages"_s,
                      QJsonObject{{u"detail"_s, u"Talep kapatılmış."_s}}, 409);
        f.sendMessage(u"Bir sorum var."_s);
        QTRY_VERIFY(!f.detail()->isSending());
        auto* error = f.detail()->findChild<TenantErrorText*>(u"residentRequestError"_s);
        QCOMPARE(error->message(), std::optional(u"Talep kapatılmış."_s));
        // The failed message stays in the field.
        QCOMPARE(f.detail()->findChild<AppTextField*>(u"residentMessageField"_s)->text(),
                 u"Bir sorum var."_s);

        f.repo.answer("POST", kRequestsRoute + u"/{id}/messages"_s, QJsonObject{}, 201);
        // Calls send() alone, not sendMessage(): the failed text is still in the field and is sent
        // a second time.
        f.detail()->send();
        // Also waits for the read that follows the good send, because the error must be judged
        // after that read and not before it.
        QTRY_VERIFY(f.detail()->changed() && !f.detail()->isSending() && !f.detail()->isLoading());
        // One read from opening and one after the good send, so the failed send caused none.
        QCOMPARE(f.detailLoads(), 2);
        // Uses the pointer taken before the second send, so the error line must be the same widget
        // after the request was read again.
        QCOMPARE(error->message(), std::optional(u"Talep kapatılmış."_s));
    }

    void detail_showsTheResidentsConversation_withoutInternalNotes_data()
    {
        QTest::addColumn<QJsonArray>("messages");
        QTest::addColumn<QStringList>("shownBodies");
        QTest::newRow("none") << QJsonArray{} << QStringList{};
        QTest::newRow("an internal note only")
            << QJsonArray{requestsPageMessage(u"Ayşe Yılmaz"_s, u"Sakin borçlu."_s, true)}
            << QStringList{};
        // The internal note stands between the two replies, so leaving it out has to move the
        // second reply up one place.
        QTest::newRow("a reply and an internal note")
            << QJsonArray{requestsPageMessage(u"Ayşe Yılmaz"_s, u"Teknisyen yarın gelecek."_s,
                                              false),
                          requestsPageMessage(u"Ayşe Yılmaz"_s, u"Sakin borçlu."_s, true),
                          requestsPageMessage(u"Mehmet Demir"_s, u"Teşekkürler."_s, false)}
            << QStringList{u"Teknisyen yarın gelecek."_s, u"Teşekkürler."_s};
    }
    void detail_showsTheResidentsConversation_withoutInternalNotes()
    {
        RequestsFixture f;
        QFETCH(QJsonArray, messages);
        QFETCH(QStringList, shownBodies);
        // Replaces the detail's answer only; the cards still come from the fixture's list, whose
        // records have no messages.
        f.repo.answer(
            "GET", kRequestsRoute + u"/{id}"_s,
            requestsPageRecord(u"r-1"_s, u"Kalorifer ısıtmıyor"_s, QJsonValue::Null, messages));
        QVERIFY(f.open(f.arguments()));
        f.openDetail();
        QStringList bodies;
        // Reads the boxes by number until one is missing. With the internal note left out, the
        // second reply must be number 1; a gap in the numbers would end the loop early and the
        // comparison below would fail.
        for (int i = 0;; ++i) {
            auto* box =
                f.detail()->findChild<QWidget*>(u"residentRequestMessage-"_s + QString::number(i));
            if (!box)
                break;
            bodies.append(residentLabelText(box, u"messageBody"_s));
        }
        QCOMPARE(bodies, shownBodies);
        // The placeholder depends on what is shown, not on what was received: a request with just
        // an internal note must look like one without messages.
        QCOMPARE(f.detail()->findChild<QLabel*>(u"residentNoMessages"_s) != nullptr,
                 shownBodies.isEmpty());
        // The field is offered either way.
        QTRY_VERIFY(f.detail()->findChild<AppTextField*>(u"residentMessageField"_s)->isVisible());
        QCOMPARE(AppModal::containing(f.detail())->title(), u"Kalorifer ısıtmıyor"_s);
    }
};

// The class has Q_OBJECT in a .cpp file, so moc's output for it must be included after the class.
VELMORA_TEST(TestResidentRequestsPage)
#include "tst_resident_requests_page.moc"
