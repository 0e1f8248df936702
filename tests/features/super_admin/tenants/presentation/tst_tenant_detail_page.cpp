/*
 * Opens a company's detail page in a window over a scripted service and checks what it shows,
 * which requests it sends and which messages follow. Nearly every test builds a DetailFixture,
 * lets it script the record, media and list answers and open the page, then presses buttons by
 * object name and compares texts, colours and request counts. The answer to an action is scripted
 * after the page is open and before the press that sends it. Pages load and react asynchronously,
 * so results of a request are awaited with the QTRY macros, while plain checks cover what must
 * already hold at that moment.
 */
#include "../../console_tenant_fixtures.h"
#include "event_watch.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/tenants/presentation/tenant_detail_page.h"
#include "features/super_admin/tenants/presentation/white_label_media_section.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "features/super_admin/workspace/presentation/kit/console_share_bar.h"
#include "page_fixture.h"
#include "painted_text.h"
#include "shared/kit/question.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/item_grid.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"
#include "shown_contrast.h"
#include "test_registry.h"
#include "themed_application.h"

#include <memory>
#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QtTest>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::console_fixtures;
using namespace Qt::StringLiterals;

namespace {

// The detail page on its own window (its snack bars and dialogs show there), over the scripted
// service and the console's list of companies; questions are answered by the test.
struct DetailFixture : PageFixture<TenantDetailPage> {
    // The factory lambda captures this and reads repo from the base class, which is constructed
    // before this member. The fixture must therefore stay at the address where it was built.
    TenantsListState tenants{[this] { return TenantAdminRepository(repo.client()); }};
    // Counts the calls of the way-back callback handed to open(), so a test can tell that the page
    // was left, and how often.
    int backs = 0;
    // The reply to the page's question. openWith() copies it into pages.answers, so a test that
    // wants a refusal sets it before opening the page.
    bool answer = true;
    // The media list the service returns. It is empty unless a test fills it, and openWith() reads
    // it, so it too is set before opening.
    QJsonArray mediaAnswer;

    // The list state is shared here, ahead of open(), so it is already in place when a test opens
    // the page.
    DetailFixture() { share(tenants); }

    // Opens the page of `tenant`, `width` wide; true once its record is shown.
    bool openWith(const QJsonObject& tenant, int width = 1280)
    {
        // All three answers are scripted before open(), because the page sends its requests while
        // it opens. The list holds just this one company, so record and list agree.
        repo.answer("GET", u"/tenants/{id}"_s, tenant);
        repo.answer("GET", u"/tenants/{id}/white-label/media"_s, mediaAnswer);
        repo.answer("GET", u"/tenants"_s, QJsonArray{tenant});
        window.resize(width, 900);
        // One answer for one question, taken by value at this point: changing `answer` afterwards
        // has no effect on the opened page.
        pages.answers = {answer};
        // The id from the record becomes the page's argument, so it also decides the paths that
        // requests() must be asked for. open() succeeds for a failed load as well, hence the extra
        // check that tenant() is set.
        return open({tenant.value(u"id"_s).toString()}, [this] { ++backs; })
               && page->tenant() != nullptr;
    }

    // Gives a null string when no label has that name. QString compares null and empty as equal,
    // so a check against an empty text cannot tell a missing label from a blank one.
    QString text(const QString& name) const
    {
        auto* label = page->findChild<QLabel*>(name);
        return label ? label->text() : QString();
    }
    // The button `name` shown, else the first of that name.
    QAbstractButton* button(const QString& name) const
    {
        // Several widgets may carry the same name, so a visible one wins over the order in which
        // they were created.
        const QList<QAbstractButton*> all = page->findChildren<QAbstractButton*>(name);
        for (QAbstractButton* candidate : all) {
            if (candidate->isVisible())
                return candidate;
        }
        // Falling back to a hidden button lets a test assert that it exists but is not visible;
        // null is left to mean that there is no such button at all.
        return all.isEmpty() ? nullptr : all.constFirst();
    }
    // Presses the button `name` at its centre, as a person does.
    void press(const QString& name) const
    {
        // Waits for the button, as the record may still be loading. When the wait fails, the macro
        // returns from press() alone: the calling test is marked as failed but runs on to its next
        // line.
        QTRY_VERIFY2(button(name) && button(name)->isVisible(), qPrintable(name));
        // The button is looked up again for the click, so a record rebuilt in the meantime does
        // not leave a stale pointer here.
        QTest::mouseClick(button(name), Qt::LeftButton);
    }
    // Counts the requests received so far. The path carries the real id, not the {id} pattern used
    // for scripting, and leaves out the /api/v1 prefix. A request for the media below a company
    // does not count as one for the company itself.
    qsizetype requests(const QByteArray& method, const QString& path) const
    {
        return repo.service().requestsTo(method, path).size();
    }
};

// Builds the company used throughout, with the id t-karadeniz that the request paths below repeat.
// By default its owner still has a temporary password to change, so the credential box and the
// reissue button have something to show.
QJsonObject detailCompany(const QString& access, const QJsonObject& more = {})
{
    QJsonObject changes{
        {u"access_status"_s, access},
        {u"name"_s, u"Karadeniz Apartman"_s},
        {u"owner"_s, QJsonObject{{u"full_name"_s, u"Hasan Yıldız"_s},
                                 {u"email"_s, u"hasan@karadeniz.org"_s},
                                 {u"must_change_password"_s, true},
                                 {u"temporary_password"_s, u"********"_s},
                                 {u"temporary_password_issued_at"_s, u"2026-03-05T14:07:00"_s}}}};
    // insert() replaces an existing key, so `more` wins over the defaults above. A nested object
    // is replaced whole: passing an owner drops every default owner field instead of merging them.
    for (auto it = more.begin(); it != more.end(); ++it)
        changes.insert(it.key(), it.value());
    return companyJson(u"t-karadeniz"_s, changes);
}

// One stored media item. The id doubles as title and as the stem of the file name, so m-logo with
// .png becomes m-logo.png, and a row or button can be found by the id alone.
QJsonObject detailMedia(const QString& id, const QString& category, const QString& extension)
{
    return {{u"id"_s, id},
            {u"category"_s, category},
            {u"title"_s, id},
            {u"original_filename"_s, QString(id + extension)},
            {u"file_extension"_s, extension},
            {u"size_bytes"_s, 2048},
            {u"is_bound"_s, false}};
}

// The colour a console style sheet gives a widget's text.
// The colour a label's text is drawn in.
QColor drawnTextColour(const QWidget* widget)
{
    // Reads the palette and not painted pixels, so it also works for a label that is scrolled out
    // of sight.
    return widget->palette().color(QPalette::WindowText);
}

// The body of a refused request. The page puts its own sentence in front of this text, so tests
// compare the prefix and the detail together.
QJsonObject refusal(const QString& text)
{
    return {{u"detail"_s, text}};
}

} // namespace

// A company's own page: its cards, what the danger zone offers by access status, and the
// suspension, archive and password reissue with their questions, requests and messages.
class TestTenantDetailPage : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. Qt Test runs none of them when this check fails, so a missing
    // font directory shows up here and not as many odd failures later.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    // Both rows expect the media request; only the white-label company gets a section. The SaaS
    // row pins down that the request does not depend on the service type.
    void open_asksForTheMediaListOnce_andTheSectionShowsIt_data()
    {
        QTest::addColumn<QString>("serviceType");
        QTest::addColumn<bool>("sectionShown");
        QTest::newRow("white-label") << u"WHITE_LABEL"_s << true;
        QTest::newRow("SaaS: asked, not shown") << u"SAAS"_s << false;
    }
    void open_asksForTheMediaListOnce_andTheSectionShowsIt()
    {
        QFETCH(QString, serviceType);
        QFETCH(bool, sectionShown);
        DetailFixture bench;
        const QJsonObject company =
            detailCompany(u"ACTIVE"_s, QJsonObject{{u"service_type"_s, serviceType}});
        const QJsonObject logo{
            {u"id"_s, u"m-logo"_s},           {u"category"_s, u"LOGO"_s},
            {u"title"_s, u"Logo"_s},          {u"original_filename"_s, u"logo.png"_s},
            {u"file_extension"_s, u".png"_s}, {u"size_bytes"_s, 2048}};
        bench.mediaAnswer = QJsonArray{logo};
        QVERIFY(bench.openWith(company));
        const QString mediaPath = u"/tenants/t-karadeniz/white-label/media"_s;
        // The request travels through the event loop, so its arrival is awaited. Exactly one is
        // expected, whatever the service type.
        QTRY_COMPARE(bench.requests("GET", mediaPath), 1);

        auto* section = bench.page->findChild<WhiteLabelMediaSection*>();
        // Comparing presence with the flag checks both directions: a section missing for
        // WHITE_LABEL fails, and so does one present for SAAS.
        QCOMPARE(section != nullptr, sectionShown);
        if (sectionShown) {
            // Until loading ends the section may still be empty, so its media are read only after
            // this wait.
            QTRY_VERIFY(!section->isLoading());
            QCOMPARE(section->media().size(), 1);
            QCOMPARE(section->media().first().id, u"m-logo"_s);
        }
        // The section showed the page's load and asked for none of its own.
        QCOMPARE(bench.requests("GET", mediaPath), 1);
        QCOMPARE(bench.requests("GET", u"/tenants/t-karadeniz"_s), 1);
    }

    // The trigger is the object name of the button to press. One starts in the media section and
    // the other in the header, and both must end in the same full reload.
    void reload_keepsTheQueueAndTheFilter_andReloadsRecordMediaAndList_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("a media bind") << u"wl_bind_btn_m-logo"_s;
        QTest::newRow("a suspension") << u"tenantDetailLock"_s;
    }
    void reload_keepsTheQueueAndTheFilter_andReloadsRecordMediaAndList()
    {
        QFETCH(QString, trigger);
        DetailFixture bench;
        // Two items of different categories, so that a filter on logos has one item to hide and
        // the last check can tell a kept filter from a lost one.
        bench.mediaAnswer = QJsonArray{detailMedia(u"m-logo"_s, u"LOGO"_s, u".png"_s),
                                       detailMedia(u"m-doc"_s, u"SETUP_DOCUMENT"_s, u".pdf"_s)};
        // The reload is answered with this same record, because openWith() scripted it and nothing
        // replaces it. It stays WHITE_LABEL, so the rebuilt page wants the media section again.
        const QJsonObject company =
            detailCompany(u"ACTIVE"_s, {{u"service_type"_s, u"WHITE_LABEL"_s}});
        QVERIFY(bench.openWith(company));
        // Both actions are scripted in either row, though each row sends only one of them.
        bench.repo.answer("POST", u"/tenants/{id}/white-label/media/{media}/bind"_s, company);
        bench.repo.answer("PATCH", u"/tenants/{id}/toggle-lock"_s,
                          detailCompany(u"MANUALLY_SUSPENDED"_s));
        // The list has to be loaded and fresh before the action. Otherwise the later isStale()
        // check would hold without the action having done anything.
        bench.tenants.watch();
        QTRY_VERIFY(!bench.tenants.isStale() && !bench.tenants.isLoading());
        auto* section = bench.page->findChild<WhiteLabelMediaSection*>();
        QTRY_VERIFY(!section->isLoading());
        // Three files in a known order. The check of index 1 below then shows that the order
        // survived the reload and not just the number of files.
        section->queueFiles({{u"favicon.ico"_s, QByteArray("ico")},
                             {u"kurulum.pdf"_s, QByteArray("pdf")},
                             {u"logo.png"_s, QByteArray("png")}});
        section->setFilter(WhiteLabelMediaCategory::Logo);

        // The media's rows are built once the page is scrolled to them, as a person does.
        section->findChild<ItemGrid*>(u"mediaList"_s)->ensureItemVisible(0);
        bench.press(trigger);
        const QString recordPath = u"/tenants/t-karadeniz"_s;
        // Two requests are the one from opening plus one for the reload. The media list is held to
        // the same count on the next line.
        QTRY_COMPARE(bench.requests("GET", recordPath), 2);
        QTRY_COMPARE(bench.requests("GET", recordPath + u"/white-label/media"_s), 2);
        // The record is hidden while it reloads, so its return is awaited before the section is
        // looked at.
        QTRY_VERIFY(bench.page->findChild<QWidget*>(u"tenantDetailRecord"_s)->isVisible());
        QVERIFY(bench.tenants.isStale());
        // The same section, taken over by the rebuilt record, with its queue and filter.
        QCOMPARE(bench.page->findChild<WhiteLabelMediaSection*>(), section);
        QTRY_VERIFY(!section->isLoading() && section->isVisible());
        // Read through the pointer taken before the reload. That is valid only because the check
        // above has shown that the page still holds this very object.
        QCOMPARE(section->queue().size(), 3);
        QCOMPARE(section->queue().at(1).fileName, u"kurulum.pdf"_s);
        QCOMPARE(section->filter(),
                 std::optional(WhiteLabelMediaCategory(WhiteLabelMediaCategory::Logo)));
        // Of the two items only the logo passes the filter, so one shown item means that the
        // filter still applies to the freshly loaded media.
        QCOMPARE(section->shownMedia().size(), 1);
    }

    // Uses open() directly, since openWith() would script a good record and report failure when no
    // tenant is shown.
    void load_failing_showsTheFailureWithTheWayBack()
    {
        DetailFixture bench;
        bench.repo.answer("GET", u"/tenants/{id}/white-label/media"_s, QJsonArray());
        bench.repo.answer("GET", u"/tenants/{id}"_s, refusal(u"Firma bulunamadı."_s), 404);
        bench.window.resize(1280, 900);
        // True here means only that the page opened and settled; the failed load is what the
        // following checks look at.
        QVERIFY(bench.open({u"t-yok"_s}, [&bench] { ++bench.backs; }));
        QVERIFY(bench.page->findChild<QWidget*>(u"tenantDetailFailurePanel"_s)->isVisible());
        // The page's own prefix followed by the service's detail text.
        QCOMPARE(bench.text(u"tenantDetailFailure"_s),
                 u"Müşteri kartı yüklenemedi: Firma bulunamadı."_s);
        QVERIFY(!bench.page->tenant());
        QVERIFY(!bench.page->findChild<QWidget*>(u"tenantDetailRecord"_s)->isVisible());
        bench.press(u"tenantDetailFailureBack"_s);
        QCOMPARE(bench.backs, 1);
    }

    // Every reload, the first included, shows only the spinner in the page's place until the
    // company is back; a reload that fails drops the record it replaces and offers the way back.
    void reload_showsOnlyTheSpinner_andAFailedOneTheWayBack()
    {
        DetailFixture bench;
        QVERIFY(bench.openWith(detailCompany(u"ACTIVE"_s)));
        bench.repo.answer("PATCH", u"/tenants/{id}/toggle-lock"_s,
                          detailCompany(u"MANUALLY_SUSPENDED"_s));
        auto held = std::make_shared<std::vector<devservice::Responder>>();
        // Replaces the record's answer with a handler that keeps each responder and replies to
        // none, which freezes the reload for as long as the test needs. This goes straight to the
        // server, so the path needs the /api/v1 prefix that repo.answer() does without.
        bench.repo.service().server().route(
            "GET", u"/api/v1/tenants/{id}"_s,
            [held](const devservice::RecordedRequest&, devservice::Responder responder) {
                // The vector is shared with the handler because the fixture, declared earlier, is
                // destroyed after `held`. A plain reference would dangle while the server still
                // owned the handler.
                held->push_back(std::move(responder));
            });
        // The question is answered with yes by default, so this press suspends the company and so
        // starts the reload.
        bench.press(u"tenantDangerLock"_s);
        // The cast gives both sides the same type, which the compare macro requires. One held
        // request means the reload is now under way.
        QTRY_COMPARE(held->size(), std::size_t(1));
        QVERIFY(bench.page->findChild<QWidget*>(u"tenantDetailSpinner"_s)->isVisible());
        QVERIFY(!bench.page->findChild<QWidget*>(u"tenantDetailRecord"_s)->isVisible());
        // button() falls back to the hidden button here, so this checks that the button is out of
        // sight and not that it is gone.
        QVERIFY(!bench.button(u"tenantDangerLock"_s)->isVisible());

        (*held)[0].detail(503, u"Servis bakımda."_s);
        QTRY_VERIFY(bench.page->findChild<QWidget*>(u"tenantDetailFailurePanel"_s)->isVisible());
        QCOMPARE(bench.text(u"tenantDetailFailure"_s),
                 u"Müşteri kartı yüklenemedi: Servis bakımda."_s);
        // The record from before the suspension is dropped as well, so no outdated data stays
        // behind the failure panel.
        QVERIFY(!bench.page->tenant());
        QVERIFY(!bench.page->findChild<QWidget*>(u"tenantDetailRecord"_s)->isVisible());
        bench.press(u"tenantDetailFailureBack"_s);
        QCOMPARE(bench.backs, 1);
    }

    // The renewal's day count counts from the page's now, not the machine's.
    void renewal_countsDaysFromThePagesNow()
    {
        DetailFixture bench;
        // Set before opening, because the day count is written when the record is shown.
        bench.pages.now = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
        // The period ended on 2 March at local midnight and now is 5 March at 10:00, which makes 3
        // days overdue. The time is sent in UTC: at UTC+3 it reads 1 March 21:00, and only turning
        // it back to local time gives the right day.
        QVERIFY(bench.openWith(detailCompany(
            u"ACTIVE"_s,
            {{u"current_period_end"_s,
              QDateTime(QDate(2026, 3, 2), QTime(0, 0)).toUTC().toString(Qt::ISODate)}})));
        QVERIFY(bench.text(u"tenantDetailRenewal"_s).endsWith(u" (3 Gün Gecikti)"_s));
    }

    // Each row is one action with its method, route and button. The service's refusal is the same
    // in all three, so the messages differ only in the page's own prefix.
    void action_failing_saysSo_andKeepsThePage_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("suspend") << QByteArray("PATCH") << u"/tenants/{id}/toggle-lock"_s
                                 << u"tenantDangerLock"_s
                                 << u"İşlem başarısız: Kilit değiştirilemedi."_s;
        QTest::newRow("archive") << QByteArray("DELETE") << u"/tenants/{id}"_s
                                 << u"tenantDangerDelete"_s
                                 << u"Arşivleme işlemi başarısız: Kilit değiştirilemedi."_s;
        QTest::newRow("reissue") << QByteArray("POST")
                                 << u"/tenants/{id}/owner/reissue-temporary-password"_s
                                 << u"tenantReissue"_s
                                 << u"Geçici parola üretilemedi: Kilit değiştirilemedi."_s;
    }
    void action_failing_saysSo_andKeepsThePage()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, route);
        QFETCH(QString, button);
        QFETCH(QString, message);
        DetailFixture bench;
        QVERIFY(bench.openWith(detailCompany(u"ACTIVE"_s)));
        // Answers are kept by method and route, so refusing DELETE on /tenants/{id} leaves the GET
        // that loaded the record as it was.
        bench.repo.answer(method, route, refusal(u"Kilit değiştirilemedi."_s), 422);
        bench.press(button);
        QTRY_COMPARE(bench.snacks.last(), message);
        QCOMPARE(bench.backs, 0);
        // Searched from the window, where the dialogs are shown. For the reissue row this means
        // that a refusal opens no result dialog.
        QVERIFY(!bench.window.findChild<QLabel*>(u"reissuedPassword"_s));
        // Nothing was reloaded and the record stays as it was.
        QCOMPARE(bench.requests("GET", u"/tenants/t-karadeniz"_s), 1);
        QCOMPARE(bench.text(u"tenantDetailName"_s), u"Karadeniz Apartman"_s);
        // The label still offers the suspension, so the page did not assume a change that the
        // service refused.
        QCOMPARE(bench.button(u"tenantDetailLock"_s)->text(), u"Yönetim Şirketini Askıya Al"_s);
    }

    // A successful answer may lack temporary_password. The dialog must open all the same, with a
    // blank password and the owner's address.
    void reissue_answerWithoutPassword_showsAnEmptyBox()
    {
        DetailFixture bench;
        QVERIFY(bench.openWith(detailCompany(u"ACTIVE"_s)));
        bench.repo.answer("POST", u"/tenants/{id}/owner/reissue-temporary-password"_s,
                          QJsonObject{{u"owner_email"_s, u"hasan@karadeniz.org"_s}});
        bench.press(u"tenantReissue"_s);
        // The wait proves that the label exists, which the next line relies on when it
        // dereferences the result without a check.
        QTRY_VERIFY(bench.window.findChild<QLabel*>(u"reissuedPassword"_s));
        QCOMPARE(bench.window.findChild<QLabel*>(u"reissuedPassword"_s)->text(), QString());
        QCOMPARE(bench.window.findChild<QLabel*>(u"reissuedEmail"_s)->text(),
                 u"hasan@karadeniz.org"_s);
    }

    // The two ways out of the result dialog, its own button and the modal's close button, must
    // wipe the password alike.
    void reissueResult_closed_wipesThePassword_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Kapat") << u"reissuedClose"_s;
        QTest::newRow("close button") << u"appModalClose"_s;
    }
    void reissueResult_closed_wipesThePassword()
    {
        QFETCH(QString, button);
        DetailFixture bench;
        QVERIFY(bench.openWith(detailCompany(u"ACTIVE"_s)));
        bench.repo.answer("POST", u"/tenants/{id}/owner/reissue-temporary-password"_s,
                          QJsonObject{{u"owner_email"_s, u"hasan@karadeniz.org"_s},
                                      {u"temporary_password"_s, u"Xy7!pass9Qw#Er"_s}});
        bench.press(u"tenantReissue"_s);
        QTRY_VERIFY(bench.window.findChild<QLabel*>(u"reissuedPassword"_s));
        // A QPointer turns null once the label is deleted, so the checks after the click can tell
        // a wiped label from a destroyed one.
        QPointer<QLabel> secret = bench.window.findChild<QLabel*>(u"reissuedPassword"_s);
        auto* close = bench.window.findChild<QAbstractButton*>(button);
        QVERIFY(close);
        QVERIFY(close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        // The label must outlive the click itself: the text is cleared first and the dialog goes
        // away later, which is why its removal is awaited at the end and not checked at once.
        QVERIFY(secret);
        QCOMPARE(secret->text(), QString());
        QTRY_VERIFY(!bench.window.findChild<AppModal*>());
    }

    void companyWithoutOwner_showsTheFallback_andOffersNoReissue()
    {
        DetailFixture bench;
        QJsonObject company = detailCompany(u"ACTIVE"_s);
        // The key is removed afterwards because detailCompany() can only replace a default, not
        // leave it out.
        company.remove(u"owner"_s);
        QVERIFY(bench.openWith(company));
        QCOMPARE(bench.text(u"tenantOwnerMissing"_s), u"Firma sahibi bilgisi bulunamadı."_s);
        // Null from button() means that no such button exists, not merely that it is hidden.
        QVERIFY(!bench.button(u"tenantReissue"_s));
        QVERIFY(!bench.page->findChild<QWidget*>(u"tenantCredentialBox"_s));
    }

    void paymentRecording_failing_saysSoAndReloadsNothing()
    {
        DetailFixture bench;
        QVERIFY(bench.openWith(detailCompany(u"ACTIVE"_s)));
        bench.repo.answer("POST", u"/tenants/{id}/record-payment"_s,
                          refusal(u"Dönem zaten kapalı."_s), 422);
        bench.press(u"tenantDetailPayment"_s);
        // The payment form opens as a dialog on the window, so its field is looked up there and
        // not below the page.
        QTRY_VERIFY(bench.window.findChild<AppTextField*>(u"payment_amount_input"_s));
        bench.window.findChild<AppTextField*>(u"payment_amount_input"_s)->setText(u"100"_s);
        QTest::mouseClick(bench.window.findChild<QAbstractButton*>(u"confirm_record_payment_btn"_s),
                          Qt::LeftButton);
        QTRY_COMPARE(bench.snacks.last(), u"Ödeme kaydedilemedi: Dönem zaten kapalı."_s);
        // The refused payment was sent once and not repeated, and the record's count of 1 below is
        // the request from opening.
        QCOMPARE(bench.requests("POST", u"/tenants/t-karadeniz/record-payment"_s), 1);
        QCOMPARE(bench.requests("GET", u"/tenants/t-karadeniz"_s), 1);
    }

    // Both directions are run, since a colour that is set once and not refreshed may still happen
    // to read well in one of them.
    void themeSwitch_live_recoloursTheDangerZoneCredentialsAndMedia_data()
    {
        QTest::addColumn<ThemeMode>("from");
        QTest::addColumn<ThemeMode>("to");
        QTest::newRow("light to dark") << ThemeMode::Light << ThemeMode::Dark;
        QTest::newRow("dark to light") << ThemeMode::Dark << ThemeMode::Light;
    }
    void themeSwitch_live_recoloursTheDangerZoneCredentialsAndMedia()
    {
        QFETCH(ThemeMode, from);
        QFETCH(ThemeMode, to);
        // Applied before the page is built, so the page starts in the old theme and the later
        // switch reaches widgets that already exist.
        applyThemeForTest(from);
        DetailFixture bench;
        bench.mediaAnswer = QJsonArray{detailMedia(u"m-logo"_s, u"LOGO"_s, u".png"_s)};
        QVERIFY(
            bench.openWith(detailCompany(u"ACTIVE"_s, {{u"service_type"_s, u"WHITE_LABEL"_s}})));
        auto* section = bench.page->findChild<WhiteLabelMediaSection*>();
        QTRY_VERIFY(!section->isLoading());
        // Picks the visible one among labels of the same name. The return type is spelled out
        // because QLabel* and nullptr would otherwise be deduced as different types.
        const auto shownLabel = [&bench](const QString& name) -> QLabel* {
            for (auto* label : bench.page->findChildren<QLabel*>(name)) {
                if (label->isVisible())
                    return label;
            }
            return nullptr;
        };
        QTRY_VERIFY(shownLabel(u"wl_media_item_m-logoTitle"_s));
        const QColor red = QColor::fromRgba(console_palette::kRed);
        const QColor amber = QColor::fromRgba(console_palette::kAmber);
        auto* danger = bench.page->findChild<QLabel*>(u"tenantDangerTitle"_s);
        auto* credential = bench.page->findChild<QLabel*>(u"tenantCredentialState"_s);
        // The state before the switch. readable() takes the label along with the colour, so the
        // expected shade is worked out anew in each comparison and not fixed in advance.
        QCOMPARE(drawnTextColour(danger), console_palette::readable(red, danger));

        applyThemeForTest(to);
        const VelmoraTokens& tokens =
            to == ThemeMode::Dark ? VelmoraTokens::dark() : VelmoraTokens::light();
        // Waits until the page itself reports the new theme before its single labels are compared.
        QTRY_COMPARE(velmoraTokens(bench.page).isDark(), to == ThemeMode::Dark);
        QTRY_COMPARE(drawnTextColour(danger), console_palette::readable(red, danger));
        QTRY_COMPARE(drawnTextColour(credential), console_palette::readable(amber, credential));
        // Two invalid colours compare equal, so without this check the comparisons above could
        // pass with no colour at all.
        QVERIFY(console_palette::readable(red, danger).isValid());
        // The media section's texts inside its tinted boxes take the new theme too.
        // The roles' colours, each in its shade that reads on the box behind it.
        QLabel* title = shownLabel(u"wl_media_item_m-logoTitle"_s);
        QLabel* detail = shownLabel(u"wl_slot_FAVICONDetail"_s);
        testing::scrollIntoSight(title);
        // The ink does not have to equal the token. It may be a shade of it, as long as it keeps
        // the hue and reads on the ground that is measured behind the label.
        QTRY_VERIFY(testing::keepsHueAndReads(testing::shownContrast(title).ink, tokens.textPrimary,
                                              testing::shownContrast(title).ground));
        testing::scrollIntoSight(detail);
        QTRY_VERIFY(testing::keepsHueAndReads(testing::shownContrast(detail).ink, tokens.textMuted,
                                              testing::shownContrast(detail).ground));
        // Grey texts of the new theme: light on the dark one, dark on the light one.
        QCOMPARE(detail->palette().color(QPalette::WindowText).lightness() > 128,
                 to == ThemeMode::Dark);
        // The theme belongs to the application and outlives the fixture, so light is put back for
        // the tests that follow.
        applyThemeForTest(ThemeMode::Light);
    }

    // Expected lock label, its enabled state and the danger text by access status. Both payment
    // statuses disable the lock with the same label, but each explains the closed access in its
    // own words.
    void lockAndDangerText_followTheAccessStatus_data()
    {
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("danger");
        const QString manual =
            u"Manuel askı, firmaya bağlı tüm yönetici, personel ve sakin erişimini birlikte durdurur."_s;
        QTest::newRow("active") << u"ACTIVE"_s << u"Yönetim Şirketini Askıya Al"_s << true
                                << manual;
        QTest::newRow("suspended")
            << u"MANUALLY_SUSPENDED"_s << u"Manuel Askıyı Kaldır"_s << true << manual;
        QTest::newRow("pending")
            << u"PAYMENT_PENDING"_s << u"Ödeme ile Etkinleşir"_s << false
            << u"İlk tahsilat kaydedilene kadar firma sahibi, personeller ve sakinler giriş yapamaz."_s;
        QTest::newRow("overdue")
            << u"PAYMENT_OVERDUE"_s << u"Ödeme ile Etkinleşir"_s << false
            << u"Abonelik süresi dolduğu için tüm firma ve sakin erişimleri otomatik olarak kapatıldı."_s;
    }
    void lockAndDangerText_followTheAccessStatus()
    {
        QFETCH(QString, access);
        QFETCH(QString, lock);
        QFETCH(bool, enabled);
        QFETCH(QString, danger);
        DetailFixture bench;
        QVERIFY(bench.openWith(detailCompany(access)));
        // The header and the danger zone each have a lock button, and the two must agree on label
        // and state.
        for (const auto& name : {u"tenantDetailLock"_s, u"tenantDangerLock"_s}) {
            QCOMPARE(bench.button(name)->text(), lock);
            QCOMPARE(bench.button(name)->isEnabled(), enabled);
        }
        QCOMPARE(bench.text(u"tenantDangerText"_s), danger);
        // Archiving stays possible in all four statuses, even where the lock is disabled.
        QVERIFY(bench.button(u"tenantDangerDelete"_s)->isEnabled());
    }

    // Outlined for the header's secondary actions; the lock filled in the colour of what it does;
    // the danger zone in red. A filled label keeps 4.5:1 on its fill.
    void buttons_lookAsTheirActionAsks_data()
    {
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("outlined");
        QTest::addColumn<QColor>("family");
        // An invalid colour for the outlined rows. The test returns before it would compare their
        // colour family.
        const QColor none;
        const QColor darkOrange = QColor::fromRgba(console_palette::kDarkOrange);
        const QColor green = QColor::fromRgba(kPositiveToneRgb);
        const QColor grey = QColor::fromRgba(console_palette::kCoolGrey);
        const QColor red = QColor::fromRgba(console_palette::kRed);
        // Four buttons in each of four statuses give 16 rows. The header's lock changes colour
        // with the status and so gets four rows of its own below, 20 in all.
        for (const auto& access :
             {u"ACTIVE"_s, u"MANUALLY_SUSPENDED"_s, u"PAYMENT_PENDING"_s, u"PAYMENT_OVERDUE"_s}) {
            // Kept in a variable because constData() points into it while the row names are
            // formatted.
            const QByteArray row = access.toLatin1();
            QTest::addRow("%s configure", row.constData())
                << access << u"tenantDetailConfigure"_s << true << none;
            QTest::addRow("%s payment", row.constData())
                << access << u"tenantDetailPayment"_s << true << none;
            QTest::addRow("%s delete", row.constData())
                << access << u"tenantDangerDelete"_s << false << red;
            QTest::addRow("%s danger lock", row.constData())
                << access << u"tenantDangerLock"_s << false << red;
        }
        QTest::newRow("ACTIVE lock") << u"ACTIVE"_s << u"tenantDetailLock"_s << false << darkOrange;
        QTest::newRow("MANUALLY_SUSPENDED lock")
            << u"MANUALLY_SUSPENDED"_s << u"tenantDetailLock"_s << false << green;
        QTest::newRow("PAYMENT_PENDING lock")
            << u"PAYMENT_PENDING"_s << u"tenantDetailLock"_s << false << grey;
        QTest::newRow("PAYMENT_OVERDUE lock")
            << u"PAYMENT_OVERDUE"_s << u"tenantDetailLock"_s << false << grey;
    }
    void buttons_lookAsTheirActionAsks()
    {
        QFETCH(QString, access);
        QFETCH(QString, button);
        QFETCH(bool, outlined);
        QFETCH(QColor, family);
        DetailFixture bench;
        QVERIFY(bench.openWith(detailCompany(access)));
        auto* shown = bench.button(button);
        QVERIFY(shown);
        // The outlined buttons are checked by type and must be enabled in every status. They have
        // no fill, so the colour checks below do not apply to them.
        if (outlined) {
            QVERIFY(qobject_cast<OutlinedButton*>(shown));
            QVERIFY(shown->isEnabled());
            return;
        }
        auto* filled = qobject_cast<ActionButton*>(shown);
        QVERIFY(filled);
        QCOMPARE(filled->look(), ActionButton::Look::Filled);
        const QColor fill = filled->fillColor();
        QVERIFY(fill.isValid());
        // The same colour family: hue within a few degrees, and as (un)saturated.
        const int hueGap = std::abs(fill.hslHue() - family.hslHue());
        // Hue is a circle of 360 degrees, so the shorter way round counts. Hues of 355 and 5
        // differ by 350 one way and by 360 - 350 = 10 the other, which is within the 12 allowed.
        QVERIFY2(std::min(hueGap, 360 - hueGap) <= 12, qPrintable(fill.name()));
        // Saturation runs from 0 to 255, so 60 leaves room for a shade adjusted to be readable but
        // still separates a grey from a strong colour.
        QVERIFY2(std::abs(fill.hslSaturation() - family.hslSaturation()) <= 60,
                 qPrintable(fill.name()));
        // Only an enabled button is held to the ink and contrast rule; the lock in the two payment
        // statuses is disabled and skips it.
        if (shown->isEnabled()) {
            // White on the fill, readable.
            QCOMPARE(filled->filledInk(), brandTheme(filled).onPrimary);
            // The contrast is computed from the button's actual fill, which may differ from the
            // family colour within the tolerances above.
            QVERIFY(contrastRatio(filled->filledInk(), fill) >= kReadableContrast);
        }
    }

    // The rows name value labels by object name. Five carry the accent and two do not, so the test
    // fails on a missing emphasis and on a surplus one.
    void rows_emphasiseOnlyTheFiguresThatMatter_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("emphasised");
        QTest::newRow("custom domain") << u"tenantDetailDomain"_s << true;
        QTest::newRow("access status") << u"tenantDetailAccessRow"_s << true;
        QTest::newRow("renewal") << u"tenantDetailRenewal"_s << true;
        QTest::newRow("platform access") << u"tenantDetailPlatformAccess"_s << true;
        QTest::newRow("period total") << u"tenantDetailPeriodTotal"_s << true;
        QTest::newRow("service model") << u"tenantDetailServiceModel"_s << false;
        QTest::newRow("last payment") << u"tenantDetailLastPayment"_s << false;
    }
    void rows_emphasiseOnlyTheFiguresThatMatter()
    {
        QFETCH(QString, row);
        QFETCH(bool, emphasised);
        DetailFixture bench;
        // A custom domain is set so that its row has a real value to emphasise.
        QVERIFY(bench.openWith(
            detailCompany(u"ACTIVE"_s, {{u"custom_domain"_s, u"yonetim.karadeniz.org"_s}})));
        auto* value = bench.page->findChild<TokenLabel*>(row);
        QVERIFY(value);
        // Comparing two booleans checks both cases in one line. The colour role and the ExtraBold
        // weight must go together.
        QCOMPARE(value->role() == TokenLabel::Role::Accent, emphasised);
        QCOMPARE(value->font().weight() == QFont::ExtraBold, emphasised);
        // The plain values are not light either: together with the line above, they must be at
        // least Bold without being ExtraBold.
        QVERIFY(value->font().weight() >= QFont::Bold);
    }

    void suspend_notConfirmed_sendsNothing()
    {
        DetailFixture bench;
        // Set before openWith(), which copies it into the scripted answers.
        bench.answer = false;
        QVERIFY(bench.openWith(detailCompany(u"ACTIVE"_s)));
        bench.press(u"tenantDetailLock"_s);
        // Read right after the click without waiting, so the question has to be asked within the
        // click itself.
        QCOMPARE(bench.pages.asked.size(), 1);
        QCOMPARE(bench.pages.asked.first().title, u"Yönetim Şirketini Askıya Al"_s);
        // Lets pending events run, so that a request sent by mistake has a chance to reach the
        // service before it is counted.
        QCoreApplication::processEvents();
        QCOMPARE(bench.requests("PATCH", u"/tenants/t-karadeniz/toggle-lock"_s), 0);
    }

    // The snack bar says what the service made of the change, in that change's colour: a
    // suspension on orange, a reactivation on green.
    void toggleLock_confirmed_sendsOnePatch_andSaysWhatTheServiceDid_data()
    {
        // Each row goes from one status to the other. The suspension is pressed in the danger zone
        // and the reactivation in the header, so both lock buttons are covered.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        QTest::addColumn<SnackBarKind>("kind");
        QTest::newRow("suspend") << u"ACTIVE"_s << u"tenantDangerLock"_s << u"MANUALLY_SUSPENDED"_s
                                 << u"Yönetim şirketi başarıyla askıya alındı."_s
                                 << SnackBarKind::Warning;
        QTest::newRow("reactivate")
            << u"MANUALLY_SUSPENDED"_s << u"tenantDetailLock"_s << u"ACTIVE"_s
            << u"Yönetim şirketi etkinleştirildi."_s << SnackBarKind::Success;
    }
    void toggleLock_confirmed_sendsOnePatch_andSaysWhatTheServiceDid()
    {
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(QString, after);
        QFETCH(QString, message);
        QFETCH(SnackBarKind, kind);
        DetailFixture bench;
        QVERIFY(bench.openWith(detailCompany(before)));
        // The answer carries the company in its new status, which is what the message and its
        // colour have to match.
        bench.repo.answer("PATCH", u"/tenants/{id}/toggle-lock"_s, detailCompany(after));
        bench.press(button);
        QTRY_COMPARE(bench.snacks.last(), message);
        QCOMPARE(bench.snacks.kinds().last(), kind);
        // Exactly one request: pressing once and confirming once must not toggle the lock twice,
        // which would undo the change.
        QCOMPARE(bench.requests("PATCH", u"/tenants/t-karadeniz/toggle-lock"_s), 1);
        // The page loads the company again.
        QTRY_COMPARE(bench.requests("GET", u"/tenants/t-karadeniz"_s), 2);
    }

    // Each row pairs a button with the tone of the confirm button, the box around the text and the
    // icon. The same lock button must ask in red or in green, depending on the status.
    void questions_askInTheToneOfTheirChange_data()
    {
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Question::Tone>("confirmTone");
        QTest::addColumn<int>("box"); // a StatusTone, or -1 for a plain text
        QTest::addColumn<QString>("icon");
        QTest::newRow("suspend: red box and red button")
            << u"ACTIVE"_s << u"tenantDetailLock"_s << Question::Tone::FilledDanger
            << int(StatusTone::danger) << u"warning_amber"_s;
        QTest::newRow("reactivate: green box and green button")
            << u"MANUALLY_SUSPENDED"_s << u"tenantDangerLock"_s << Question::Tone::FilledPositive
            << int(StatusTone::positive) << u"check_circle"_s;
        QTest::newRow("archive: plain text, red button")
            << u"ACTIVE"_s << u"tenantDangerDelete"_s << Question::Tone::FilledDanger << -1
            << QString();
        QTest::newRow("reissue: orange box, the brand's button")
            << u"ACTIVE"_s << u"tenantReissue"_s << Question::Tone::Filled
            << int(StatusTone::warning) << QString();
    }
    void questions_askInTheToneOfTheirChange()
    {
        QFETCH(QString, access);
        QFETCH(QString, button);
        QFETCH(Question::Tone, confirmTone);
        QFETCH(int, box);
        QFETCH(QString, icon);
        DetailFixture bench;
        // The question is refused, so the test looks only at how it was asked and no action has to
        // be scripted.
        bench.answer = false;
        QVERIFY(bench.openWith(detailCompany(access)));
        bench.press(button);
        QCOMPARE(bench.pages.asked.size(), 1);
        const Question& asked = bench.pages.asked.first();
        QCOMPARE(asked.tone, confirmTone);
        // First whether there is a box at all, then which tone it has. The -1 of the plain text
        // row must not reach the dereference below.
        QCOMPARE(asked.textBox.has_value(), box >= 0);
        if (box >= 0)
            QCOMPARE(int(*asked.textBox), box);
        QCOMPARE(asked.textIcon, icon);
    }

    void archive_confirmed_saysSo_andGoesBack()
    {
        DetailFixture bench;
        QVERIFY(bench.openWith(detailCompany(u"ACTIVE"_s)));
        // An empty object is enough of an answer: the company's name in the message comes from the
        // record the page already holds.
        bench.repo.answer("DELETE", u"/tenants/{id}"_s, QJsonObject());
        bench.press(u"tenantDangerDelete"_s);
        // Once the way back has been called, the message is checked without waiting, so the page
        // must have shown it by then.
        QTRY_COMPARE(bench.backs, 1);
        QCOMPARE(bench.snacks.last(), u"Karadeniz Apartman başarıyla arşivlendi."_s);
        QCOMPARE(bench.pages.asked.first().confirmText, u"Evet, Arşivle"_s);
    }

    // The new password belongs in the result dialog alone. The owner card keeps showing its state
    // and issue time but not the password, even after the reload.
    void reissue_showsThePasswordOnce_neverOnTheOwnerCard()
    {
        DetailFixture bench;
        QVERIFY(bench.openWith(detailCompany(u"ACTIVE"_s)));
        // The issue time 2026-03-05T14:07:00 from detailCompany(), written day first and without
        // seconds.
        QCOMPARE(bench.text(u"tenantCredentialIssued"_s), u"Oluşturulma: 05.03.2026 14:07"_s);
        bench.repo.answer("POST", u"/tenants/{id}/owner/reissue-temporary-password"_s,
                          QJsonObject{{u"owner_email"_s, u"hasan@karadeniz.org"_s},
                                      {u"temporary_password"_s, u"Xy7!pass9Qw#Er"_s}});
        bench.press(u"tenantReissue"_s);
        QTRY_VERIFY(bench.window.findChild<QLabel*>(u"reissuedPassword"_s));
        QCOMPARE(bench.window.findChild<QLabel*>(u"reissuedPassword"_s)->text(),
                 u"Xy7!pass9Qw#Er"_s);
        // The page loads the company again after the reissue, while the result dialog is still
        // open.
        QTRY_COMPARE(bench.requests("GET", u"/tenants/t-karadeniz"_s), 2);
        // The rebuilt owner card is awaited before its labels are searched; on a page still
        // loading, the search below would prove nothing.
        QTRY_VERIFY(bench.page->findChild<QLabel*>(u"tenantCredentialState"_s));
        // Goes through every label below the page, hidden ones included. The dialog still holds
        // the password but hangs on the window, so it is not among them.
        for (auto* label : bench.page->findChildren<QLabel*>())
            QVERIFY(!label->text().contains(u"Xy7!pass9Qw#Er"_s));
        // The result closes only by its own buttons and the close button.
        auto* modal = bench.window.findChild<AppModal*>();
        QVERIFY(modal);
        QVERIFY(!modal->closesOnBarrier());
        QVERIFY(!modal->closesOnEscape());
    }

    // Tests the free function alone, without a page. The invalid QDateTime of the second row
    // stands for an absent date, as a table column cannot be left out.
    void dates_readAsDayAndTime_orNotYet_data()
    {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("text");
        QTest::newRow("a time") << QDateTime(QDate(2026, 3, 5), QTime(14, 7))
                                << u"05.03.2026 14:07"_s;
        QTest::newRow("none") << QDateTime() << u"Henüz oluşmadı"_s;
    }
    void dates_readAsDayAndTime_orNotYet()
    {
        QFETCH(QDateTime, instant);
        QFETCH(QString, text);
        // Turns an invalid time into an empty optional, which must give the fallback text. Both
        // branches name the type so that the conditional has one common type.
        QCOMPARE(tenantDetailDate(instant.isValid() ? std::optional<QDateTime>(instant)
                                                    : std::optional<QDateTime>()),
                 text);
    }

    // A quota of 0 with 7 units in use would mean dividing 7 by 0. The page must show the plain
    // counts with 0% and an empty bar instead.
    void quotaZero_isZeroPercent_green()
    {
        DetailFixture bench;
        QVERIFY(bench.openWith(
            detailCompany(u"ACTIVE"_s, {{u"unit_quota"_s, 0}, {u"used_units"_s, 7}})));
        QCOMPARE(bench.text(u"tenantDetailOccupancy"_s), u"7 / 0 Daire (0% Doluluk)"_s);
        auto* bar = bench.page->findChild<ConsoleShareBar*>(u"tenantDetailOccupancyBar"_s);
        QCOMPARE(bar->share(), 0.0);
        // Opaque green: an overfull but unlimited-looking 7 of 0 must not turn the bar into a
        // warning colour.
        QCOMPARE(bar->color(), QColor::fromRgba(0xFF10B981));
    }

    // One window width on each side of the 900 limit, with room to spare so that the page's own
    // margins do not decide the outcome.
    void cards_standInTwoColumnsFrom900_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("940 wide") << 940 << true;
        QTest::newRow("800 wide") << 800 << false;
    }
    void cards_standInTwoColumnsFrom900()
    {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        DetailFixture bench;
        // The company card's width at each of its paints: the record's first frame already
        // shows the columns it keeps.
        QList<int> paintedWidths;
        // Installed before the page is opened, since the first paint happens during opening. The
        // card does not exist yet, so it is recognised by its object name when its events arrive.
        EventWatch paints([&paintedWidths](QObject* watched, QEvent* event) {
            if (event->type() == QEvent::Paint && watched->objectName() == u"tenantCompanyCard"_s)
                paintedWidths.append(static_cast<QWidget*>(watched)->width());
        });
        QVERIFY(bench.openWith(detailCompany(u"ACTIVE"_s), width));
        auto* company = bench.page->findChild<QWidget*>(u"tenantCompanyCard"_s);
        auto* saas = bench.page->findChild<QWidget*>(u"tenantSaasCard"_s);
        // A width of 0 would mean that the layout has not run, and the positions compared next
        // would say nothing.
        QTRY_VERIFY(company->width() > 0 && saas->width() > 0);
        if (sideBySide)
            QTRY_COMPARE(company->y(), saas->y());
        else
            QTRY_VERIFY(saas->y() > company->y());
        // Without this wait an empty list would be read by constFirst() below, which requires at
        // least one element.
        QTRY_VERIFY(!paintedWidths.isEmpty());
        // The first painted width must equal the final one. A card first drawn across the full
        // width and then squeezed into a column would fail here.
        QCOMPARE(paintedWidths.constFirst(), company->width());
    }
};

// The include of the .moc file after this line is needed because the Q_OBJECT class is defined in
// a source file and not in a header.
VELMORA_TEST(TestTenantDetailPage)
#include "tst_tenant_detail_page.moc"
