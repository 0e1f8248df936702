/*
 * Drives the report center page in a real window against a scripted service. Its fixture supplies
 * hand-moved timers, file dialogs the test answers and a recorder for opened PDFs. A test scripts
 * the answers, opens the page, presses buttons by object name, and then checks both the widgets
 * and the requests the service recorded. Since loads finish asynchronously, the tests wait for a
 * condition before they check results, and let the service settle before they claim that nothing
 * was sent. The number of list requests serves as the count of page loads throughout.
 */
#include "../../model_fixtures.h"
#include "await.h"
#include "core/platform/pdf_view_factory.h"
#include "core/platform/platform_registry.h"
#include "core/time/manual_timer_factory.h"
#include "dialog_probe.h"
#include "fake_file_dialogs.h"
#include "features/tenant/reports/presentation/report_branding_dialog.h"
#include "features/tenant/reports/presentation/report_center_page.h"
#include "features/tenant/reports/presentation/report_job_row.h"
#include "features/tenant/reports/presentation/report_order_dialog.h"
#include "page_fixture.h"
#include "recording_pdf_views.h"
#include "repository_fixture.h"
#include "request_body.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/secure_document_viewer.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kReportCenterPageCompany = u"t-marmara"_s;
const QString kReports = u"/reports"_s;
const QString kBranding = u"/reports/branding"_s;
const QString kReportCenterPageUnits = u"/properties/directory/units"_s;
const QString kReportCenterPageProperties = u"/properties"_s;

// Defaults to a PDF without a service file name, which leads to the fallback name. The 1536 bytes
// show as 2 KB in the row's subtitle.
QJsonObject job(const QString& id, const QString& status, const QString& format = u"PDF"_s,
                const QJsonValue& fileName = QJsonValue::Null)
{
    return {{u"id"_s, id},
            {u"report_kind"_s, u"FINANCE_SUMMARY"_s},
            {u"file_format"_s, format},
            {u"status"_s, status},
            {u"starts_on"_s, u"2025-03-01"_s},
            {u"ends_on"_s, u"2025-03-31"_s},
            {u"title"_s, u"Finans özeti · Mart 2025"_s},
            {u"row_count"_s, 12},
            {u"attempts"_s, 1},
            {u"created_at"_s, u"2025-04-01T08:00:00Z"_s},
            {u"original_filename"_s, fileName},
            {u"size_bytes"_s, 1536},
            {u"error_code"_s, QJsonValue::Null},
            {u"completed_at"_s, QJsonValue::Null}};
}

// Has an email but no phone, so one record covers both a filled and an empty identity tile.
QJsonObject branding(bool hasLogo = false)
{
    return {{u"effective_name"_s, u"Marmara Yönetim"_s},
            {u"legal_name"_s, QJsonValue::Null},
            {u"email"_s, u"rapor@marmara.test"_s},
            {u"phone"_s, QJsonValue::Null},
            {u"address"_s, QJsonValue::Null},
            {u"provider_name"_s, QJsonValue::Null},
            {u"has_logo"_s, hasLogo}};
}

using velmora::testing::bodyOf;

// The page on its own window against the scripted service, with timers that only move when
// told to and file dialogs the test answers.
struct ReportCenterFixture : PageFixture<ReportCenterPage> {
    // References to members of the base class, which is constructed first; they are shorthand and
    // own nothing.
    ManualTimerFactory& timers = pages.timers;
    PlatformRegistry& platform = pages.platform;
    // Shared with the platform registry, so the test can inspect and answer the same object that
    // the page uses.
    std::shared_ptr<FakeFileDialogs> dialogs = std::make_shared<FakeFileDialogs>();
    std::shared_ptr<RecordingPdfViews> pdfViews = std::make_shared<RecordingPdfViews>();

    // With opened set to false the page is left unopened, so a test can replace answers before the
    // first load and call open() itself.
    explicit ReportCenterFixture(QJsonArray jobs = {job(u"r-1"_s, u"READY"_s)},
                                 bool canManage = true, bool opened = true)
    {
        // The platform services, the tenant and the four answers are set before open(), because
        // opening starts the first load at once.
        platform.provide<FilePickerPlatform>(dialogs);
        platform.provide<PdfViewFactory>(pdfViews);
        repo.activeTenant().set(kReportCenterPageCompany);
        setJobs(jobs);
        repo.answer("GET", kBranding, branding());
        repo.answer("GET", kReportCenterPageUnits, QJsonArray{fixtures::directoryUnit()});
        repo.answer("GET", kReportCenterPageProperties, QJsonArray{fixtures::propertyRecord()});
        window.resize(1100, 800);
        if (opened)
            open(arguments(canManage));
    }

    ReportCenterPage::Arguments arguments(bool canManage)
    {
        return {.scope = {&repo.client(), kReportCenterPageCompany}, .canManage = canManage};
    }

    // Replaces the answer for later list requests. Jobs already on the page do not change until
    // the next load.
    void setJobs(const QJsonArray& jobs) { repo.answer("GET", kReports, jobs); }

    int listLoads() { return int(repo.service().requestsTo("GET", kReports).size()); }
    // Waits until `count` loads (each asks for the list once) were stored.
    bool listLoadsReach(int count)
    {
        // The request count alone would be too early, as a request is recorded before its answer
        // has been stored. Waiting for the load version as well means the page holds the new data
        // when this returns true.
        return QTest::qWaitFor(
            [&] { return listLoads() >= count && page->load().version() >= quint64(count); },
            stretched(5000));
    }

    // Gives null while no order dialog is open. Tests use that to wait for the dialog to appear
    // and to disappear.
    ReportOrderForm* orderForm() const { return window.findChild<ReportOrderForm*>(); }
    void click(QWidget* parent, const QString& name) const { testing::pressButton(parent, name); }
};

} // namespace

// Each test builds its own fixture, so answers, recorded requests and timer positions do not carry
// over from one test to the next.
class TestReportCenterPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the theme is in place before a page is
    // built.
    void initTestCase() { applyThemeForTest(); }

    void load_sendsFourRequestsForTheCompany_andShowsTheSections()
    {
        ReportCenterFixture f;
        const QList<std::pair<QByteArray, QString>> loads{{"GET", kBranding},
                                                          {"GET", kReports},
                                                          {"GET", kReportCenterPageUnits},
                                                          {"GET", kReportCenterPageProperties}};
        for (const auto& [method, path] : loads) {
            const auto requests = f.repo.service().requestsTo(method, path);
            // Exactly one request per path: a second one would mean that opening loads twice. It
            // also makes constFirst() below valid.
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.constFirst().header("X-Tenant-ID"),
                     kReportCenterPageCompany.toUtf8());
            // The company is expected as the first query pair, which is why the list's trash flag
            // is looked up at index 1 further down.
            QCOMPARE(requests.constFirst().query.constFirst(),
                     std::pair(u"tenant_id"_s, kReportCenterPageCompany));
        }
        const auto list = f.repo.service().requestsTo("GET", kReports).constFirst();
        QCOMPARE(list.query.value(1), std::pair(u"trash"_s, u"false"_s));
        const auto units = f.repo.service().requestsTo("GET", kReportCenterPageUnits).constFirst();
        QVERIFY(units.query.contains(std::pair(u"active"_s, u"true"_s)));

        auto* row = f.page->findChild<ReportJobRow*>(u"reportJobRow-r-1"_s);
        QVERIFY(row);
        // Covers the formatted subtitle in one comparison: the period in day.month.year form, the
        // format, the row count, and 1536 bytes rounded from 1.5 up to 2 KB.
        QCOMPARE(row->findChild<QLabel*>(u"reportSubtitle"_s)->text(),
                 u"01.03.2025 – 31.03.2025 · PDF · 12 satır · 2 KB"_s);
        // A ready PDF offers viewing and no download; the Excel test further down checks the
        // opposite case.
        QVERIFY(row->findChild<QAbstractButton*>(u"viewReport"_s));
        QVERIFY(!row->findChild<QAbstractButton*>(u"downloadReport"_s));
        auto* identity = f.page->findChild<QWidget*>(u"reportIdentitySection"_s);
        QCOMPARE(identity->findChild<QWidget*>(u"emailTile"_s)
                     ->findChild<QLabel*>(u"tileValue"_s)
                     ->text(),
                 u"rapor@marmara.test"_s);
        // A null phone still has its tile, with the text for an unspecified value in place of an
        // empty one.
        QCOMPARE(identity->findChild<QWidget*>(u"phoneTile"_s)
                     ->findChild<QLabel*>(u"tileValue"_s)
                     ->text(),
                 u"Belirtilmedi"_s);

        // A later full load shows the loading line over the sections, which keep their place.
        f.page->reload();
        // Checked right after reload(), before the event loop can deliver an answer, so the line
        // must appear as part of the call itself.
        QVERIFY(f.page->frame()->isLoadingLineShown());
        QVERIFY(f.page->findChild<QWidget*>(u"reportSections"_s)->isVisible());
        QVERIFY(f.loadSettled());
        QVERIFY(!f.page->frame()->isLoadingLineShown());
    }

    // A first load that fails, on the first opening or for another company: the sections stand
    // without data under the error line (the identity not read and not editable, ordering and
    // the archive switch usable, the history's empty state), nothing of a company before.
    void failedFirstLoad_showsTheSectionsWithoutData_data()
    {
        QTest::addColumn<bool>("switched");
        QTest::newRow("first opening") << false;
        QTest::newRow("after a company switch") << true;
    }
    void failedFirstLoad_showsTheSectionsWithoutData()
    {
        QFETCH(bool, switched);
        // The third argument is whether the fixture opens the page. The switch row needs a page
        // already showing r-1, while the other row must script the refusal before anything loads.
        ReportCenterFixture f({job(u"r-1"_s, u"READY"_s)}, true, switched);
        const QJsonObject refusal{{u"detail"_s, u"Servis bakımda."_s}};
        if (switched) {
            QVERIFY(f.page->findChild<ReportJobRow*>(u"reportJobRow-r-1"_s));
            // Only the branding request is refused; the list would still answer with r-1. The
            // empty history expected below therefore shows that one failed request withholds the
            // data of the whole load.
            f.repo.answer("GET", kBranding, refusal, 503);
            const QString other = u"t-bogazici"_s;
            f.repo.activeTenant().set(other);
            // Changing the arguments starts the load for the other company. The active tenant is
            // set first, so both name the same company when the requests go out.
            f.page->setArguments({.scope = {&f.repo.client(), other}, .canManage = true});
            QVERIFY(f.loadSettled());
        } else {
            f.repo.answer("GET", kBranding, refusal, 503);
            QVERIFY(f.open(f.arguments(true)));
        }
        // The message is the detail text of the service's answer, not a general sentence.
        QCOMPARE(f.page->frame()->errorText()->message(), std::optional(u"Servis bakımda."_s));
        QTRY_VERIFY(f.page->findChild<QWidget*>(u"reportSections"_s)->isVisible());
        auto* identity = f.page->findChild<QWidget*>(u"reportIdentitySection"_s);
        QCOMPARE(identity->findChild<QLabel*>(u"tenantSectionSubtitle"_s)->text(),
                 u"Rapor kimliği yüklenemedi."_s);
        QVERIFY(!f.page->findChild<QWidget*>(u"editBrandingButton"_s)->isVisible());
        for (const QString& usable : {u"orderReportButton"_s, u"archivedViewButton"_s}) {
            auto* button = f.page->findChild<QAbstractButton*>(usable);
            QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(usable));
        }
        // Removed rows may still be waiting for deleteLater(), and findChildren() would go on
        // finding them. Delivering the deferred deletions first keeps the next check about the
        // page's current state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.page->findChildren<ReportJobRow*>().isEmpty());
        auto* empty = f.page->findChild<TenantEmptyState*>(u"reportHistoryEmpty"_s);
        QVERIFY(empty);
        // Visibility is awaited, since the widget can exist before the layout has shown it.
        QTRY_VERIFY(empty->isVisible());
        QCOMPARE(empty->title(), u"Henüz rapor yok"_s);
    }

    void processingJob_reloadsSilentlyEvery6Seconds_untilHiddenOrReady()
    {
        ReportCenterFixture f({job(u"r-1"_s, u"PROCESSING"_s)});
        QCOMPARE(f.listLoads(), 1);
        // One unfinished job is enough to start the refresh, and the loaded list decides it: a
        // list whose job is READY ends it below.
        QVERIFY(f.page->isRefreshing());

        // Stops one millisecond short of the interval, and the next advance completes it: 5999 + 1
        // = 6000 ms. Together they pin the interval from both sides.
        f.timers.advance(5999ms);
        QCOMPARE(f.listLoads(), 1);
        f.timers.advance(1ms);
        // The stored load is awaited before time moves on, so the next six seconds start from a
        // page that has finished its reload.
        QVERIFY(f.listLoadsReach(2));
        // Silent: no loading line, the sections stay.
        QVERIFY(!f.page->frame()->isLoadingLineShown());
        QVERIFY(f.page->findChild<QWidget*>(u"reportSections"_s)->isVisible());
        f.timers.advance(6s);
        QVERIFY(f.listLoadsReach(3));

        // Hidden: the refresh stops; shown again: a silent load at once, and the refresh resumes.
        f.page->setShown(false);
        QVERIFY(!f.page->isRefreshing());
        // Thirty seconds would cover five intervals, so a refresh still running would show up
        // clearly in the count.
        f.timers.advance(30s);
        // Gives a stray request the time to arrive; without it the unchanged count could be read
        // too soon.
        QVERIFY(f.repo.settle());
        QCOMPARE(f.listLoads(), 3);
        f.page->setShown(true);
        // Reached without moving the timers, which proves that showing the page loads at once and
        // does not wait for the next interval.
        QVERIFY(f.listLoadsReach(4));
        QTRY_VERIFY(f.page->isRefreshing());

        // Ready after the next reload: the refresh ends.
        f.setJobs({job(u"r-1"_s, u"READY"_s)});
        // This reload still belongs to the running refresh. Its answer now has a READY job, and
        // that ends the refresh, so the count stays at 5 through the next 60 seconds.
        f.timers.advance(6s);
        QVERIFY(f.listLoadsReach(5));
        QTRY_VERIFY(!f.page->isRefreshing());
        f.timers.advance(60s);
        QVERIFY(f.repo.settle());
        QCOMPARE(f.listLoads(), 5);
    }

    void orderDialog_unitStatementWithoutUnit_cannotBeOrdered()
    {
        ReportCenterFixture f;
        f.click(f.page, u"orderReportButton"_s);
        QTRY_VERIFY(f.orderForm());
        ReportOrderForm* form = f.orderForm();
        auto* kind = form->findChild<AppDropdownFormField*>(u"reportKindField"_s);
        auto* unit = form->findChild<AppDropdownFormField*>(u"reportUnitField"_s);
        // The kind selected on opening needs no unit, so ordering is possible at once and the unit
        // field is hidden.
        QVERIFY(form->orderButton()->isEnabled());
        QVERIFY(unit->isHidden());

        // Choosing the statement shows the unit field and blocks the order until a unit is picked.
        kind->setValue(std::optional(u"UNIT_STATEMENT"_s));
        QVERIFY(!unit->isHidden());
        QVERIFY(!form->orderButton()->isEnabled());
        // The entry joins property, block and unit number, as numbers like 12 can repeat across
        // blocks.
        QCOMPARE(unit->itemText(0), u"Lale Sitesi / A Blok / 12"_s);
        unit->setCurrentIndex(0);
        QVERIFY(form->orderButton()->isEnabled());

        // Another kind drops the unit; coming back needs one again.
        kind->setValue(std::optional(u"FINANCE_SUMMARY"_s));
        QVERIFY(form->orderButton()->isEnabled());
        // An index of -1 means that no entry is selected. Without this reset a unit chosen earlier
        // could silently return with the statement kind.
        QCOMPARE(unit->currentIndex(), -1);
        kind->setValue(std::optional(u"UNIT_STATEMENT"_s));
        QVERIFY(!form->orderButton()->isEnabled());
        // Changing kinds and units must not send an order by itself.
        QVERIFY(f.repo.service().requestsTo("POST", kReports).isEmpty());
    }

    void orderDialog_financeSummary_sendsNoScopeAndAKey_andARetryReusesTheKey()
    {
        ReportCenterFixture f;
        // The period runs from the first of the page's month to its day.
        f.pages.now = QDateTime(QDate(2026, 11, 18), QTime(16, 0));
        // The first attempt is refused, so that the same open dialog can be submitted a second
        // time.
        f.repo.answer("POST", kReports, QJsonObject{{u"detail"_s, u"Kuyruk dolu."_s}}, 503);
        f.click(f.page, u"orderReportButton"_s);
        QTRY_VERIFY(f.orderForm());
        ReportOrderForm* form = f.orderForm();
        form->orderButton()->click();
        QTRY_COMPARE(form->findChild<TenantErrorText*>(u"dialogErrorText"_s)->message(),
                     std::optional(u"Kuyruk dolu."_s));
        QVERIFY(f.orderForm()); // the failure stays in the dialog

        // Replaces the refusal for the second attempt; the form is left untouched in between, so
        // both orders have the same content.
        f.repo.answer("POST", kReports, job(u"r-2"_s, u"PENDING"_s));
        // Taken before the click, because the load that follows a successful order could otherwise
        // already be counted.
        const int loadsBefore = f.listLoads();
        form->orderButton()->click();
        // Success closes the dialog, shows the message and reloads the list, while the refused
        // attempt left the dialog open.
        QTRY_VERIFY(!f.orderForm());
        QTRY_COMPARE(f.snacks.last(), u"Rapor üretim kuyruğuna alındı."_s);
        QVERIFY(f.listLoadsReach(loadsBefore + 1));

        const auto orders = f.repo.service().requestsTo("POST", kReports);
        QCOMPARE(orders.size(), 2);
        const QJsonObject first = bodyOf(orders.at(0));
        QCOMPARE(first.value(u"report_kind"_s), u"FINANCE_SUMMARY"_s);
        QCOMPARE(first.value(u"file_format"_s), u"PDF"_s);
        // The key has to be present with the value null. Leaving it out would satisfy neither
        // check, as a missing key reads as undefined and not as null.
        QVERIFY(first.contains(u"scope_id"_s));
        QVERIFY(first.value(u"scope_id"_s).isNull());
        // With the page's clock at 18 November 2026, the default period is 2026-11-01 to
        // 2026-11-18, whatever the date of the machine.
        QCOMPARE(first.value(u"starts_on"_s), u"2026-11-01"_s);
        QCOMPARE(first.value(u"ends_on"_s), u"2026-11-18"_s);
        const QString key = first.value(u"idempotency_key"_s).toString();
        QVERIFY2(QRegularExpression(u"^report-\\d+$"_s).match(key).hasMatch(), qPrintable(key));
        // The key belongs to the dialog's order, not to the single click. A repeated key lets a
        // service recognise the retry as the same order; a new one would make it look like a
        // second report.
        QCOMPARE(bodyOf(orders.at(1)).value(u"idempotency_key"_s).toString(), key);
        QCOMPARE(orders.at(1).header("X-Tenant-ID"), kReportCenterPageCompany.toUtf8());
    }

    void archive_shortReasonSendsNothing_fiveCharactersArchive_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        // Eight characters are typed but four are left after trimming, so the limit of five
        // applies to the trimmed text.
        QTest::newRow("four characters after trimming") << u"  abcd  "_s << false;
        QTest::newRow("five characters") << u" eski rapor "_s << true;
    }
    void archive_shortReasonSendsNothing_fiveCharactersArchive()
    {
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        ReportCenterFixture f;
        f.repo.answer("POST", u"/reports/r-1/archive"_s, QJsonObject());
        const int loadsBefore = f.listLoads();
        f.click(f.page, u"archiveReport"_s);
        QTRY_VERIFY(f.window.findChild<AppTextField*>(u"archiveReasonField"_s));
        f.window.findChild<AppTextField*>(u"archiveReasonField"_s)->setText(typed);
        // Pressed for both rows. The dialog closes either way, and the length of the reason
        // decides whether a request follows.
        f.click(&f.window, u"confirmArchive"_s);
        QTRY_VERIFY(!f.window.findChild<AppTextField*>(u"archiveReasonField"_s));
        if (sent) {
            QVERIFY(f.listLoadsReach(loadsBefore + 1));
            const auto archived = f.repo.service().requestsTo("POST", u"/reports/r-1/archive"_s);
            QCOMPARE(archived.size(), 1);
            // The reason is sent trimmed: " eski rapor " arrives as "eski rapor". Comparing the
            // whole object also rules out extra fields.
            QCOMPARE(bodyOf(archived.constFirst()), QJsonObject({{u"reason"_s, typed.trimmed()}}));
        } else {
            // Absence can be checked only after pending work has finished, so the service settles
            // first.
            QVERIFY(f.repo.settle());
            QVERIFY(f.repo.service().requestsTo("POST", u"/reports/r-1/archive"_s).isEmpty());
            QCOMPARE(f.listLoads(), loadsBefore);
            // Too short a reason ends without a message, so no snack text is expected.
            QCOMPARE(f.snacks.last(), QString());
        }
    }

    void excelReport_isDownloadedAndSavedUnderItsName_pdfOpensInTheViewer()
    {
        // Two ready jobs for the two ways of opening: the Excel file has a name with a folder
        // part, the PDF has none.
        ReportCenterFixture f({job(u"r-1"_s, u"READY"_s, u"XLSX"_s, u"../finans.xlsx"_s),
                               job(u"r-2"_s, u"READY"_s, u"PDF"_s)});
        f.repo.answerRaw("GET", u"/reports/r-1/file"_s, "PK-bytes", 200,
                         "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
        f.repo.answerRaw("GET", u"/reports/r-2/file"_s, "%PDF-1.7", 200, "application/pdf");

        auto* excel = f.page->findChild<ReportJobRow*>(u"reportJobRow-r-1"_s);
        // An Excel report has no view button, as the built-in viewer is for PDFs.
        QVERIFY(!excel->findChild<QAbstractButton*>(u"viewReport"_s));
        f.click(excel, u"downloadReport"_s);
        QTRY_VERIFY(f.dialogs->isOpen());
        // A service name with a folder part is not offered: the fallback name is.
        QCOMPARE(f.dialogs->requests.constLast().defaultFileName, u"rapor.xlsx"_s);
        QTemporaryDir folder;
        const QString target = folder.filePath(u"mart.xlsx"_s);
        // The user's choice wins over the offered name: the bytes go to mart.xlsx, although
        // rapor.xlsx was suggested.
        f.dialogs->choose({target});
        QTRY_VERIFY(QFile::exists(target));
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("PK-bytes"));

        f.click(f.page->findChild<ReportJobRow*>(u"reportJobRow-r-2"_s), u"viewReport"_s);
        // The recorder receives the exact bytes of the answer, so this checks the whole way from
        // the request to the viewer without drawing a PDF.
        QTRY_COMPARE(f.pdfViews->shown, QList<QByteArray>{"%PDF-1.7"});
        QVERIFY(f.window.findChild<SecureDocumentBody*>());
    }

    void viewingAPdfReport_withoutAViewer_saysSoAndAsksNothing()
    {
        ReportCenterFixture f({job(u"r-2"_s, u"READY"_s)});
        // Replaces the recorder that the fixture had provided with a null factory, before the view
        // button is pressed.
        f.platform.provide<PdfViewFactory>(nullptr);
        f.click(f.page->findChild<ReportJobRow*>(u"reportJobRow-r-2"_s), u"viewReport"_s);
        // The user gets the general failure sentence, and no viewer body is opened that would stay
        // blank.
        QTRY_COMPARE(f.snacks.last(),
                     u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s);
        QVERIFY(!f.window.findChild<SecureDocumentBody*>());
    }

    // A report file on its way shows its progress line; the line goes once the save dialog is
    // offered.
    void excelReport_showsItsDownloadProgressUntilTheSaveDialog()
    {
        ReportCenterFixture f({job(u"r-1"_s, u"READY"_s, u"XLSX"_s, u"mart.xlsx"_s)});
        // 256 KiB sent in pieces of 16 KiB makes 16 steps with pauses between them, slow enough
        // for a share to be seen before the file is complete.
        const QByteArray workbook(256 * 1024, 'x');
        f.repo.service().handle(
            "GET", u"/reports/r-1/file"_s,
            [workbook](const devservice::RecordedRequest&, devservice::Responder responder) {
                responder.drip(workbook, std::chrono::milliseconds(10), 200, 16 * 1024);
            });
        auto* line = f.page->findChild<QLabel*>(u"reportDownloadProgress"_s);
        QVERIFY(line);
        // The label exists from the start and is merely hidden, so the pointer stays usable
        // through the whole test.
        QVERIFY(line->isHidden());
        f.click(f.page->findChild<ReportJobRow*>(u"reportJobRow-r-1"_s), u"downloadReport"_s);
        // The percent sign stands before the number, as Turkish writes it. The pattern accepts any
        // share, because the step at which the test first looks is not fixed.
        static const QRegularExpression shownShare(u"^Rapor indiriliyor… %([0-9]{1,3})$"_s);
        QTRY_VERIFY(shownShare.match(line->text()).hasMatch());
        QVERIFY(line->isVisible());
        // Has a longer limit than the default wait of QTRY_VERIFY, since the whole file has to
        // arrive before the dialog opens.
        QTRY_VERIFY_WITH_TIMEOUT(f.dialogs->isOpen(), 15000);
        QVERIFY(line->isHidden());
        QCOMPARE(f.dialogs->requests.constLast().defaultFileName, u"mart.xlsx"_s);
    }

    // A logo above 3 MB is refused with its sentence before a byte of it is read or sent.
    void logoAboveItsLimit_isRefusedWithItsMessageAndNotSent()
    {
        // The braces matter: with round brackets this line would declare a function named f
        // instead of creating the fixture.
        ReportCenterFixture f{QJsonArray()};
        // The identity is saved before the logo is chosen, so this request has to succeed for the
        // file dialog to appear.
        f.repo.answer("PUT", kBranding, branding());
        QTemporaryDir folder;
        QFile logo(folder.filePath(u"logo.png"_s));
        QVERIFY(logo.open(QIODevice::WriteOnly));
        // Sets the size without writing content: 3 * 1024 * 1024 + 1 = 3,145,729 bytes, one more
        // than the limit.
        QVERIFY(logo.resize(3 * 1024 * 1024 + 1));
        logo.close();

        f.page->findChild<QAbstractButton*>(u"editBrandingButton"_s)->click();
        QTRY_VERIFY(f.window.findChild<QWidget*>(u"changeLogoField"_s));
        // Ticking the box is what makes saving go on to the file dialog.
        f.window.findChild<QWidget*>(u"changeLogoField"_s)
            ->findChild<QCheckBox*>()
            ->setChecked(true);
        f.window.findChild<QAbstractButton*>(u"saveButton"_s)->click();
        QTRY_VERIFY(f.dialogs->isOpen());
        f.dialogs->choose({logo.fileName()});
        QTRY_COMPARE(f.snacks.last(),
                     u"Dosya çok büyük. En fazla 3 MB boyutunda bir dosya seçin."_s);
        QVERIFY(f.repo.service().requestsTo("POST", u"/reports/branding/logo"_s).isEmpty());
    }

    void editingTheIdentity_aFailedStepSkipsTheStepsAfterIt_data()
    {
        // The steps run in order: save the identity, choose a file, upload it, reload the page. An
        // uploadStatus of 0 means that no upload is expected and no answer is scripted for it.
        QTest::addColumn<int>("saveStatus");
        QTest::addColumn<QString>("file"); // empty: the file dialog is cancelled
        QTest::addColumn<int>("uploadStatus");
        // Includes the load made on opening: 2 means the page was reloaded after the edit, 1 means
        // it was not.
        QTest::addColumn<int>("loadsAfter");
        QTest::addColumn<QString>("snack");
        QTest::newRow("logo uploaded: the page loads")
            << 200 << u"logo.png"_s << 200 << 2 << QString();
        // Cancelling is not a failure. The identity has already been saved, so the page still
        // reloads to show it.
        QTest::newRow("file dialog cancelled: the page loads")
            << 200 << QString() << 0 << 2 << QString();
        // The identity was saved here too, but the refused upload stops the chain before the
        // reload.
        QTest::newRow("upload refused: no load")
            << 200 << u"logo.png"_s << 422 << 1 << u"Logo dosyası okunamadı."_s;
        // The snack matches the row above because both steps answer with the same refusal text,
        // not because a logo was involved.
        QTest::newRow("identity refused: no file dialog, no load")
            << 422 << QString() << 0 << 1 << u"Logo dosyası okunamadı."_s;
    }
    void editingTheIdentity_aFailedStepSkipsTheStepsAfterIt()
    {
        QFETCH(int, saveStatus);
        QFETCH(QString, file);
        QFETCH(int, uploadStatus);
        QFETCH(int, loadsAfter);
        QFETCH(QString, snack);
        ReportCenterFixture f;
        const QJsonObject refused{{u"detail"_s, u"Logo dosyası okunamadı."_s}};
        f.repo.answer("PUT", kBranding, saveStatus == 200 ? branding() : refused, saveStatus);
        if (uploadStatus != 0) {
            f.repo.answer("POST", kBranding + u"/logo"_s,
                          uploadStatus == 200 ? branding(true) : refused, uploadStatus);
        }
        // Declared in the test body so that the folder and its file last until the upload has been
        // checked; it is removed on return.
        QTemporaryDir folder;
        const QString path = folder.filePath(file.isEmpty() ? u"none.png"_s : file);
        QFile logo(path);
        QVERIFY(logo.open(QIODevice::WriteOnly));
        logo.write("\x89PNG-bytes");
        logo.close();

        f.click(f.page, u"editBrandingButton"_s);
        ReportBrandingForm* form = nullptr;
        // The assignment sits inside the condition, so each retry looks the form up again and the
        // pointer is set once the dialog exists. The extra parentheses mark the assignment as
        // intended.
        QTRY_VERIFY((form = f.window.findChild<ReportBrandingForm*>()));
        form->findChild<QWidget*>(u"changeLogoField"_s)->findChild<QAbstractButton*>()->click();
        form->saveButton()->click();
        // The file dialog is answered only when the identity was accepted; after a refusal it must
        // not open, as checked further down.
        if (saveStatus == 200) {
            QTRY_VERIFY(f.dialogs->isOpen());
            if (file.isEmpty())
                f.dialogs->cancel();
            else
                f.dialogs->choose({path});
        }
        if (loadsAfter > 1) {
            QVERIFY(f.listLoadsReach(loadsAfter));
        } else {
            // Waiting for the message fixes the moment at which the failure has been handled. Only
            // then do the two checks below say something about the steps that were skipped.
            QTRY_COMPARE(f.snacks.last(), snack);
            QVERIFY(!f.dialogs->isOpen());
            QVERIFY(!f.page->load().isLoading()); // no load was started after the failure
        }
        // Reads as: one upload if a file was chosen and the save succeeded, otherwise none. The
        // conditional binds more loosely than the && in front of it.
        QCOMPARE(f.repo.service().requestsTo("POST", kBranding + u"/logo"_s).size(),
                 uploadStatus != 0 && saveStatus == 200 ? 1 : 0);
        QCOMPARE(f.listLoads(), loadsAfter);
    }

    void withoutManageRight_onlyOpeningRemains()
    {
        // The failed job is included because it is the kind of row where a retry could be offered,
        // so its missing button says more than it would on a ready one.
        ReportCenterFixture f({job(u"r-1"_s, u"READY"_s), job(u"r-2"_s, u"FAILED"_s)}, false);
        // The page's own buttons exist but are hidden, whereas the row actions below must not be
        // created at all; hence the two kinds of check.
        QVERIFY(f.page->findChild<QWidget*>(u"orderReportButton"_s)->isHidden());
        QVERIFY(f.page->findChild<QWidget*>(u"editBrandingButton"_s)->isHidden());
        // Opening a report needs no manage right, so the ready PDF keeps its view button.
        QVERIFY(f.page->findChild<QAbstractButton*>(u"viewReport"_s));
        for (const QString& action : {u"retryReport"_s, u"archiveReport"_s, u"restoreReport"_s})
            QVERIFY2(!f.page->findChild<QAbstractButton*>(action), qPrintable(action));
    }
};

VELMORA_TEST(TestReportCenterPage)
#include "tst_report_center_page.moc"
