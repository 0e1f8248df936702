/*
 * Tests a record centre page with three tabs, for documents, decisions and payroll periods, by
 * clicking through it and comparing what it shows and sends with scripted answers. A fixture built
 * anew for a test registers default answers for the three lists and the employee options, then
 * opens the page, which loads the lists. Tests that need other first lists or another window size
 * pass false, change them and call open() themselves. Requests are recorded and counted from the
 * start of the fixture, so a single reload is seen as a count of two. Several tests come in pairs,
 * where a _data slot fills a table and the slot of the same name runs once per row.
 */
#include "await.h"
#include "core/platform/file_picker_platform.h"
#include "fake_file_dialogs.h"
#include "features/tenant/record_centre/presentation/payroll_line_form.h"
#include "features/tenant/record_centre/presentation/support_tools_page.h"
#include "machine_zone.h"
#include "model_table.h"
#include "page_fixture.h"
#include "recording_pdf_views.h"
#include "repository_fixture.h"
#include "request_body.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_section.h"
#include "shared/kit/tenant_tab_bar.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/secure_document_viewer.h"
#include "test_registry.h"
#include "themed_application.h"
#include "typed_amounts.h"

#include <QAbstractButton>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Two company ids, so that the switch test can tell from the tenant_id of a request which company
// it was made for.
const QString kRecordsPageCompany = u"t-marmara"_s;
const QString kRecordsPageOther = u"t-bogazici"_s;
const QString kRecordsDocuments = u"/support-tools/documents"_s;
const QString kRecordsDecisions = u"/support-tools/decisions"_s;
const QString kRecordsPayroll = u"/support-tools/payroll"_s;
const QString kRecordsOptions = u"/company-operations/employee-options"_s;

// The default of 512 bytes is half a KB and is expected in the row as "1 KB", so the subtitle
// check in the load test covers a size below one full unit.
QJsonObject recordsPageDocument(const QString& id, const QString& title, qint64 size = 512,
                                const QString& type = u"application/pdf"_s)
{
    // The size is stored as a double, which holds whole numbers exactly up to 2^53, far above the
    // sizes used here.
    return {{u"id"_s, id},
            {u"title"_s, title},
            {u"category"_s, u"CONTRACT"_s},
            {u"document_date"_s, u"2026-12-01"_s},
            {u"original_filename"_s, u"kira.pdf"_s},
            {u"content_type"_s, type},
            {u"size_bytes"_s, double(size)}};
}

// The status is the part that matters to most checks, since it decides which buttons the row
// offers. Participants start as null, so the edit test can show a typed name replacing it.
QJsonObject recordsPageDecision(const QString& id, const QString& status)
{
    return {{u"id"_s, id},
            {u"decision_number"_s, u"2026/19"_s},
            {u"title"_s, u"Otopark aydınlatması"_s},
            {u"body"_s, u"LED armatür"_s},
            {u"decided_on"_s, u"2026-12-07"_s},
            {u"status"_s, status},
            {u"participants"_s, QJsonValue::Null}};
}

// The two line objects are empty on purpose: the row and the read-only dialog are checked for the
// number 2, which comes from the length of this array. Month 12 is expected as "Aralık 2026" and
// month 10 as "Ekim 2026".
QJsonObject recordsPagePeriod(const QString& id, const QString& status, int month = 12)
{
    return {{u"id"_s, id},
            {u"year"_s, 2026},
            {u"month"_s, month},
            {u"status"_s, status},
            {u"lines"_s, QJsonArray{QJsonObject{}, QJsonObject{}}}};
}

// The order counts: the payroll form is expected to start on the first entry, so a save without a
// choice must send emp-1.
const QJsonArray kRecordsPageEmployees{
    QJsonObject{{u"id"_s, u"emp-1"_s}, {u"full_name"_s, u"Hasan Kaya"_s}},
    QJsonObject{{u"id"_s, u"emp-2"_s}, {u"full_name"_s, u"Elif Şahin"_s}}};

// The page on its own window against the scripted service, with file dialogs the test answers.
struct SupportToolsFixture : PageFixture<SupportToolsPage> {
    // The fixture shares ownership of both fakes with the platform, so a test can answer a file
    // dialog or read the shown PDFs while the page uses the same objects.
    std::shared_ptr<FakeFileDialogs> dialogs = std::make_shared<FakeFileDialogs>();
    std::shared_ptr<RecordingPdfViews> pdfViews = std::make_shared<RecordingPdfViews>();

    // Pass false to change answers or the window size before the page exists. The lists are
    // requested on opening, so a later change to a list's answer is seen only after a reload.
    explicit SupportToolsFixture(bool build = true)
    {
        pages.platform.provide<FilePickerPlatform>(dialogs);
        pages.platform.provide<PdfViewFactory>(pdfViews);
        repo.activeTenant().set(kRecordsPageCompany);
        // These are defaults. A test that calls answer() again for the same method and path
        // replaces the one set here.
        repo.answer("GET", kRecordsDocuments,
                    QJsonArray{recordsPageDocument(u"sd-1"_s, u"Kira sözleşmesi"_s)});
        repo.answer("GET", kRecordsDecisions,
                    QJsonArray{recordsPageDecision(u"dc-1"_s, u"DRAFT"_s),
                               recordsPageDecision(u"dc-2"_s, u"FINALIZED"_s)});
        repo.answer("GET", kRecordsPayroll,
                    QJsonArray{recordsPagePeriod(u"pp-1"_s, u"DRAFT"_s),
                               recordsPagePeriod(u"pp-2"_s, u"PAID"_s, 10)});
        // Not part of the page's own load: the options are requested when a period is opened, so
        // tests can still replace this answer after the page is built.
        repo.answer("GET", kRecordsOptions, kRecordsPageEmployees);
        window.resize(1100, 800);
        if (build)
            open();
    }

    // The qualified name is needed because this open() hides the base one. The company passed here
    // is the one the constructor set as the active tenant, and the two have to agree.
    void open() { PageFixture::open({&repo.client(), kRecordsPageCompany}); }

    // Counts by method and path whatever the query, so active and archived document requests add
    // up in one number. The count is not reset between steps of a test.
    int loads(const QString& path) { return int(repo.service().requestsTo("GET", path).size()); }
    bool allLoadedTimes(int count)
    {
        // Waits for exact counts, so one request too many fails just like one too few. The loading
        // flag is checked as well, because a request is counted before its answer has reached the
        // page. The result is returned rather than verified here, so that the caller's QVERIFY can
        // end the test.
        return QTest::qWaitFor(
            [&] {
                return loads(kRecordsDocuments) == count && loads(kRecordsDecisions) == count
                       && loads(kRecordsPayroll) == count && !page->load().isLoading();
            },
            stretched(5000));
    }
    void showTab(int index) { page->tabBar()->tab(index)->click(); }
    // A failed check in here returns from click() and not from the test that called it. Without a
    // widget to search in, the first button of that name in the window is taken, so pass the row
    // when several rows could offer the same action.
    void click(const QString& name, QWidget* within = nullptr) const
    {
        // The method is const, so &window is a pointer to const. The cast gives both branches of
        // the conditional the same type, QWidget*.
        auto* button = (within ? within : static_cast<QWidget*>(const_cast<QWidget*>(&window)))
                           ->findChild<QAbstractButton*>(name);
        QVERIFY2(button, qPrintable(name));
        // Rows drawn again are shown on the next turn of the event loop.
        QTRY_VERIFY2(button->isVisible(), qPrintable(name));
        // Runs the connected slots before it returns, which is why some tests check error texts on
        // the next line without waiting. On a disabled button it does nothing.
        button->click();
    }
    // The row shown now: a list drawn again leaves its old rows until they are deleted.
    QWidget* row(const QString& name) const
    {
        // Old and redrawn rows share one object name, so findChild could return a row that is
        // about to be deleted.
        const auto rows = page->findChildren<QWidget*>(name);
        for (QWidget* row : rows) {
            // isHidden() reads the widget's own flag, whereas isVisible() needs its ancestors to
            // be shown too. Testing the row and its parent this way still lets a row on an
            // unselected tab be found.
            if (!row->isHidden() && row->parentWidget() && !row->parentWidget()->isHidden())
                return row;
        }
        // Null means that no widget of this name exists. Rows that are hidden but not yet deleted
        // still give a result, so a check that a row is gone has to wait for the deletion.
        return rows.isEmpty() ? nullptr : rows.last();
    }
    // Null until the dialog holding the field is open, so tests wait for the field with
    // QTRY_VERIFY before they type into it.
    AppTextField* field(const QString& name) const { return window.findChild<AppTextField*>(name); }
    AppModal* dialog() const { return window.findChild<AppModal*>(); }
    // A missing row or label gives an empty string, so the comparison in the test fails with a
    // readable message instead of dereferencing null.
    QString label(QWidget* within, const QString& name) const
    {
        auto* label = within ? within->findChild<QLabel*>(name) : nullptr;
        return label ? label->text() : QString();
    }
};

} // namespace

// The record centre as the user sees it: three lists loaded and stored together, the actions
// each row offers, the rules of its dialogs, and what a company switch leaves behind.
class TestSupportToolsPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    void load_asksForTheThreeListsTogether_andShowsEachTab()
    {
        SupportToolsFixture f;
        // No waiting here: the checks rely on the lists being in place once the fixture's
        // constructor returns.
        const auto documents = f.repo.service().requestsTo("GET", kRecordsDocuments);
        QCOMPARE(documents.size(), 1);
        QCOMPARE(documents.first().query,
                 (QueryPairs{{u"tenant_id"_s, kRecordsPageCompany}, {u"trash"_s, u"false"_s}}));
        QCOMPARE(f.loads(kRecordsDecisions), 1);
        QCOMPARE(f.loads(kRecordsPayroll), 1);

        QWidget* document = f.row(u"documentRow-sd-1"_s);
        QVERIFY(document && document->isVisible());
        // Joins three fields of the scripted document: CONTRACT as "Sözleşme", 2026-12-01 as
        // day.month.year, and 512 bytes as "1 KB".
        QCOMPARE(f.label(document, u"documentSubtitle"_s), u"Sözleşme · 01.12.2026 · 1 KB"_s);
        QVERIFY(document->findChild<QAbstractButton*>(u"archiveDocument"_s));
        QVERIFY(!document->findChild<QAbstractButton*>(u"restoreDocument"_s));
        // The decision row already exists, but its tab is not selected. The three lists are drawn
        // together and a tab change merely reveals one.
        QVERIFY(!f.row(u"decisionRow-dc-1"_s)->isVisible());

        f.showTab(SupportToolsPage::Decisions);
        QWidget* draft = f.row(u"decisionRow-dc-1"_s);
        QVERIFY(draft->isVisible());
        QCOMPARE(f.label(draft, u"decisionTitle"_s), u"2026/19 · Otopark aydınlatması"_s);
        QCOMPARE(draft->findChild<StatusChip*>()->label(), u"Taslak"_s);
        // A draft can be edited or finalized but not voided; the finalized decision below offers
        // the reverse.
        QVERIFY(draft->findChild<QAbstractButton*>(u"editDecision"_s));
        QVERIFY(draft->findChild<QAbstractButton*>(u"finalizeDecision"_s));
        QVERIFY(!draft->findChild<QAbstractButton*>(u"voidDecision"_s));
        QWidget* finalized = f.row(u"decisionRow-dc-2"_s);
        QCOMPARE(finalized->findChild<StatusChip*>()->label(), u"Kesinleşti"_s);
        QVERIFY(finalized->findChild<QAbstractButton*>(u"voidDecision"_s));
        QVERIFY(!finalized->findChild<QAbstractButton*>(u"editDecision"_s));

        f.showTab(SupportToolsPage::Payroll);
        QWidget* open = f.row(u"periodRow-pp-1"_s);
        QCOMPARE(f.label(open, u"periodTitle"_s), u"Aralık 2026"_s);
        QCOMPARE(f.label(open, u"periodLines"_s), u"2 personel kaydı"_s);
        QVERIFY(open->findChild<QAbstractButton*>(u"approvePeriod"_s));
        QVERIFY(open->findChild<QAbstractButton*>(u"voidPeriod"_s));
        QWidget* paid = f.row(u"periodRow-pp-2"_s);
        QCOMPARE(paid->findChild<StatusChip*>()->label(), u"Ödendi"_s);
        // A paid period offers neither step, while the draft above can still be approved or
        // voided.
        QVERIFY(!paid->findChild<QAbstractButton*>(u"voidPeriod"_s));
        QVERIFY(!paid->findChild<QAbstractButton*>(u"markPeriodPaid"_s));
    }

    void decisionText_showsItsFirstLines_cutWithAnEllipsis_data()
    {
        // A narrow and a wide window, because the number of words that fit on a line, and so the
        // place of the cut, depends on the width.
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("700 px") << 700;
        QTest::newRow("1600 px") << 1600;
    }
    void decisionText_showsItsFirstLines_cutWithAnEllipsis()
    {
        QFETCH(int, windowWidth);
        SupportToolsFixture f(false);
        QString text = u"Birinci"_s;
        // Gives 7 + 120 × 12 = 1447 characters, enough to overflow three lines even in the 1600 px
        // window.
        for (int word = 0; word < 120; ++word)
            text += u" karar metni"_s;
        QJsonObject decision = recordsPageDecision(u"dc-1"_s, u"DRAFT"_s);
        decision.insert(u"body"_s, text);
        // Has to come before open(), or the page would load the short default text.
        f.repo.answer("GET", kRecordsDecisions, QJsonArray{decision});
        f.window.resize(windowWidth, 800);
        f.open();
        f.showTab(SupportToolsPage::Decisions);
        QWidget* row = f.row(u"decisionRow-dc-1"_s);
        QTRY_VERIFY(row->isVisible());
        auto* body = row->findChild<ElidedLabel*>(u"decisionBody"_s);
        auto* day = row->findChild<QLabel*>(u"decisionDay"_s);
        QVERIFY(body && day);
        QCOMPARE(body->text(), text); // what screen readers read: the whole text
        // shownText() separates the drawn lines with newlines, so the split gives one piece per
        // line.
        const QStringList lines = body->shownText().split(u'\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.first().startsWith(u"Birinci karar"_s), qPrintable(lines.first()));
        QVERIFY2(lines.last().endsWith(u"…"_s), qPrintable(lines.last()));
        // Every shown line has its room, below the date.
        QVERIFY(body->height() >= 3 * QFontMetrics(body->textFont()).lineSpacing());
        // geometry() is relative to the parent, so this comparison holds as long as both labels
        // have the same parent.
        QVERIFY(body->geometry().top() >= day->geometry().bottom());
    }

    void emptyLists_showEachTabsOwnEmptyState()
    {
        SupportToolsFixture f(false);
        f.repo.answer("GET", kRecordsDocuments, QJsonArray{});
        f.repo.answer("GET", kRecordsDecisions, QJsonArray{});
        f.repo.answer("GET", kRecordsPayroll, QJsonArray{});
        f.open();
        // Looks the widget up by name without changing tabs, since an empty state exists even
        // while its tab is not selected. A missing one gives an empty title, which fails the
        // comparison.
        const auto emptyTitle = [&](const QString& name) {
            auto* empty = f.page->findChild<TenantEmptyState*>(name);
            return empty ? empty->title() : QString();
        };
        QCOMPARE(emptyTitle(u"documentsEmpty"_s), u"Belge yok"_s);
        QCOMPARE(emptyTitle(u"decisionsEmpty"_s), u"Karar yok"_s);
        QCOMPARE(emptyTitle(u"periodsEmpty"_s), u"Bordro dönemi yok"_s);
    }

    void oneListFailing_keepsAllThree_andShowsItsMessage()
    {
        SupportToolsFixture f;
        // Set after the first load, so the page has good lists to keep when the refresh gets a 503
        // for one of the three.
        f.repo.answer("GET", kRecordsDecisions,
                      QJsonObject{{u"detail"_s, u"Karar defteri şu an okunamıyor."_s}}, 503);
        f.click(u"tenantPageHeaderRefresh"_s);
        QVERIFY(f.allLoadedTimes(2));
        // The "detail" text of the answer is shown word for word. The rows of the first load must
        // still be there below it, the decision row included.
        QCOMPARE(f.page->frame()->errorText()->message(),
                 std::optional(u"Karar defteri şu an okunamıyor."_s));
        QVERIFY(f.row(u"documentRow-sd-1"_s));
        QVERIFY(f.row(u"decisionRow-dc-1"_s));
        QVERIFY(f.row(u"periodRow-pp-1"_s));
    }

    void archivedView_hidesTheUpload_andReloadsAllThree()
    {
        SupportToolsFixture f;
        // The first load has already drawn sd-1, so finding sd-9 later proves that the row comes
        // from the second request.
        f.repo.answer("GET", kRecordsDocuments,
                      QJsonArray{recordsPageDocument(u"sd-9"_s, u"Eski poliçe"_s)});
        QVERIFY(f.window.findChild<QAbstractButton*>(u"uploadDocumentButton"_s)->isVisible());
        f.click(u"archivedViewButton"_s);
        // Checked before the reload is awaited: the upload button goes and the toggle changes its
        // text with the click itself.
        QVERIFY(!f.window.findChild<QAbstractButton*>(u"uploadDocumentButton"_s)->isVisible());
        QCOMPARE(f.window.findChild<QAbstractButton*>(u"archivedViewButton"_s)->text(),
                 u"Aktif belgeler"_s);
        QVERIFY(f.allLoadedTimes(2));
        // Active and archived documents come from the same path, and the trash value alone tells
        // the two requests apart.
        QCOMPARE(f.repo.service().requestsTo("GET", kRecordsDocuments).last().query,
                 (QueryPairs{{u"tenant_id"_s, kRecordsPageCompany}, {u"trash"_s, u"true"_s}}));
        QWidget* archived = f.row(u"documentRow-sd-9"_s);
        QVERIFY(archived->findChild<QAbstractButton*>(u"restoreDocument"_s));
        QVERIFY(!archived->findChild<QAbstractButton*>(u"archiveDocument"_s));
    }

    void reasons_underFiveCharacters_keepTheDialog_andSendNothing_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        const QString archive = u"/support-tools/documents/sd-1/archive"_s;
        const QString voidDecision = u"/support-tools/decisions/dc-2/void"_s;
        const QString voidPeriod = u"/support-tools/payroll/pp-1/void"_s;
        QTest::newRow("archive, four letters")
            << 0 << u"archiveDocument"_s << archive << u"abcd"_s << false;
        // Five characters as typed but none after trimming, so this row fails if the length is
        // taken before the spaces are removed.
        QTest::newRow("archive, five spaces")
            << 0 << u"archiveDocument"_s << archive << u"     "_s << false;
        // Typed with a space at each end: 14 characters go in and the 12 of "Süresi doldu" are
        // expected in the request.
        QTest::newRow("archive") << 0 << u"archiveDocument"_s << archive << u" Süresi doldu "_s
                                 << true;
        QTest::newRow("decision void, four letters")
            << 1 << u"voidDecision"_s << voidDecision << u"abcd"_s << false;
        QTest::newRow("decision void")
            << 1 << u"voidDecision"_s << voidDecision << u"Mükerrer kayıt"_s << true;
        QTest::newRow("period void, five spaces")
            << 2 << u"voidPeriod"_s << voidPeriod << u"     "_s << false;
        QTest::newRow("period void")
            << 2 << u"voidPeriod"_s << voidPeriod << u"Mükerrer kayıt"_s << true;
    }
    void reasons_underFiveCharacters_keepTheDialog_andSendNothing()
    {
        QFETCH(int, tab);
        QFETCH(QString, action);
        QFETCH(QString, path);
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        SupportToolsFixture f;
        f.repo.answer("POST", path, QJsonObject{});
        f.showTab(tab);
        // No row is passed, because with the default lists each of these buttons appears on one
        // row: sd-1 for archiving, the finalized dc-2 and the draft pp-1 for voiding.
        f.click(action);
        QTRY_VERIFY(f.field(u"reasonField"_s));
        f.field(u"reasonField"_s)->setText(typed);
        f.click(u"confirmReason"_s);
        if (!sent) {
            QCOMPARE(f.field(u"reasonField"_s)->errorText(),
                     std::optional(u"En az 5 karakterlik gerekçe girin."_s));
            QVERIFY(f.dialog());
            QVERIFY(f.repo.service().requestsTo("POST", path).isEmpty());
            return;
        }
        QTRY_VERIFY(!f.dialog());
        QTRY_COMPARE(f.repo.service().requestsTo("POST", path).size(), 1);
        const auto request = f.repo.service().requestsTo("POST", path).first();
        // The reason travels in two ways: a period takes it as a query value with an empty body,
        // documents and decisions as a JSON body. Both must carry the trimmed text.
        if (tab == SupportToolsPage::Payroll) {
            QCOMPARE(request.queryValue(u"reason"_s), typed.trimmed());
            QVERIFY(request.body.isEmpty());
        } else {
            QCOMPARE(bodyOf(request), QJsonObject({{u"reason"_s, typed.trimmed()}}));
        }
        QVERIFY(f.allLoadedTimes(2));
    }

    void payrollLine_readsTheTurkishWay_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonValue>("sent"); // undefined: nothing sent
        QTest::newRow("comma decimals") << u"1250,50"_s << QJsonValue(1250.5);
        // The dot groups thousands and the comma starts the decimals, so "1.250,50" is 1250.5.
        // That value is exact in binary, so comparing the numbers directly is sound.
        QTest::newRow("grouped") << u"1.250,50"_s << QJsonValue(1250.5);
        QTest::newRow("empty is zero") << QString() << QJsonValue(0);
        QTest::newRow("letters") << u"12a"_s << QJsonValue(QJsonValue::Undefined);
    }
    void payrollLine_readsTheTurkishWay()
    {
        QFETCH(QString, typed);
        QFETCH(QJsonValue, sent);
        SupportToolsFixture f;
        const QString lines = u"/support-tools/payroll/pp-1/lines"_s;
        f.repo.answer("PUT", lines, QJsonObject{});
        f.showTab(SupportToolsPage::Payroll);
        f.click(u"periodRow-pp-1"_s);
        // The form does not appear with the click: the employee options are requested first, and
        // it opens once they have arrived.
        QTRY_VERIFY(f.window.findChild<PayrollLineForm*>());
        f.field(u"grossSalaryField"_s)->setText(typed);
        f.click(u"saveButton"_s);
        // The refusal happens in the form before any request, so the error text is there right
        // after the click and the dialog stays open for a correction.
        if (sent.isUndefined()) {
            QCOMPARE(f.field(u"grossSalaryField"_s)->errorText(),
                     std::optional(u"Geçerli bir tutar girin."_s));
            QVERIFY(f.dialog());
            QVERIFY(f.repo.service().requestsTo("PUT", lines).isEmpty());
            return;
        }
        QTRY_COMPARE(f.repo.service().requestsTo("PUT", lines).size(), 1);
        QCOMPARE(bodyOf(f.repo.service().requestsTo("PUT", lines).first()).value(u"gross_salary"_s),
                 sent);
        QTRY_VERIFY(!f.dialog());
    }

    // The rows come from a shared table of amounts. The test below types them key by key, so what
    // the field does to the text during typing counts too, which setText() in the test above would
    // skip.
    void payrollLine_grossTypedKeyByKey_isSentAsMeant_data() { typed_amounts::addRows(); }
    void payrollLine_grossTypedKeyByKey_isSentAsMeant()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        SupportToolsFixture f;
        const QString lines = u"/support-tools/payroll/pp-1/lines"_s;
        f.repo.answer("PUT", lines, QJsonObject{});
        f.showTab(SupportToolsPage::Payroll);
        f.click(u"periodRow-pp-1"_s);
        QTRY_VERIFY(f.window.findChild<PayrollLineForm*>());
        typed_amounts::typeInto(f.field(u"grossSalaryField"_s), typed);
        f.click(u"saveButton"_s);
        QTRY_COMPARE(f.repo.service().requestsTo("PUT", lines).size(), 1);
        QCOMPARE(bodyOf(f.repo.service().requestsTo("PUT", lines).first()).value(u"gross_salary"_s),
                 QJsonValue(sent.toDouble()));
    }

    // A refused save scrolled past its error line says why in the footer, across the dialog.
    void payrollLine_refusedSave_footerMessageSpansTheDialog()
    {
        SupportToolsFixture f(false);
        // A low window leaves the form less height than the default 800, and it must be set before
        // the page is opened. The answer for the save can follow later, as it is not needed until
        // the click.
        f.window.resize(1100, 560);
        f.open();
        const QString lines = u"/support-tools/payroll/pp-1/lines"_s;
        const QString refusal = u"Bu dönemin bordrosu onaylandığı için satır değiştirilemez."_s;
        f.repo.answer("PUT", lines, QJsonObject{{u"detail"_s, refusal}}, 409);
        f.showTab(SupportToolsPage::Payroll);
        f.click(u"periodRow-pp-1"_s);
        QTRY_VERIFY(f.window.findChild<PayrollLineForm*>());
        f.click(u"saveButton"_s);
        // The widget is already there when the save is clicked and becomes visible once the
        // refusal arrives, so its existence is checked at once and its visibility with a wait.
        auto* beside = f.window.findChild<TenantErrorText*>(u"dialogFooterErrorText"_s);
        QVERIFY(beside);
        QTRY_VERIFY(beside->isVisible());
        QCOMPARE(beside->message(), std::optional(refusal));
        auto* footer = f.dialog()->findChild<QWidget*>(u"appModalActions"_s);
        QTRY_COMPARE(beside->width(), footer->width() - 48);
        auto* text = beside->findChild<QLabel*>(u"tenantErrorMessage"_s);
        // A height under two line spacings means the message is on one line. Squeezed into a
        // narrow column, this long sentence would wrap and fail here.
        QVERIFY(text->height() < 2 * text->fontMetrics().lineSpacing());
        QVERIFY(f.dialog());
    }

    void payrollLine_untouched_sendsTheFirstEmployeeAndTenZeros()
    {
        SupportToolsFixture f;
        const QString lines = u"/support-tools/payroll/pp-1/lines"_s;
        f.repo.answer("PUT", lines, QJsonObject{});
        f.showTab(SupportToolsPage::Payroll);
        f.click(u"periodRow-pp-1"_s);
        QTRY_VERIFY(f.window.findChild<PayrollLineForm*>());
        QCOMPARE(
            f.window.findChild<AppDropdownFormField*>(u"payrollEmployeeField"_s)->currentText(),
            u"Hasan Kaya"_s);
        f.click(u"saveButton"_s);
        QTRY_COMPARE(f.repo.service().requestsTo("PUT", lines).size(), 1);
        // The whole object is compared, so a missing key fails as well as an extra one. Untouched
        // amounts are sent as the number 0, not left out or sent as null.
        QJsonObject expected{{u"employee_id"_s, u"emp-1"_s}};
        for (const char* key :
             {"gross_salary", "overtime", "bonus", "employee_ssi", "income_tax", "stamp_tax",
              "other_deductions", "net_pay", "employer_ssi", "employer_cost"})
            expected.insert(QString::fromLatin1(key), 0);
        QCOMPARE(bodyOf(f.repo.service().requestsTo("PUT", lines).first()), expected);
        QVERIFY(f.allLoadedTimes(2));
    }

    void openingAPeriod_asksForTheOptionsFirst_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("optionsStatus");
        QTest::addColumn<QJsonArray>("options");
        QTest::addColumn<QString>("dialogTitle"); // empty: no dialog
        QTest::addColumn<QString>("snack");
        // Even a period that cannot be changed asks for the options first, so the next row expects
        // an error message and no dialog when that request fails.
        QTest::newRow("a paid period, read only")
            << u"pp-2"_s << 200 << kRecordsPageEmployees << u"Ekim 2026 bordrosu"_s << QString();
        QTest::newRow("a paid period, options failing")
            << u"pp-2"_s << 503 << QJsonArray() << QString() << u"Personel listesi alınamadı."_s;
        QTest::newRow("a draft without employees")
            << u"pp-1"_s << 200 << QJsonArray() << QString()
            << u"Önce Personel & Özlük sayfasından personel ekleyin."_s;
        QTest::newRow("a draft") << u"pp-1"_s << 200 << kRecordsPageEmployees
                                 << u"Personel bordro kaydı"_s << QString();
    }
    void openingAPeriod_asksForTheOptionsFirst()
    {
        QFETCH(QString, period);
        QFETCH(int, optionsStatus);
        QFETCH(QJsonArray, options);
        QFETCH(QString, dialogTitle);
        QFETCH(QString, snack);
        SupportToolsFixture f;
        if (optionsStatus == 200)
            f.repo.answer("GET", kRecordsOptions, options);
        else
            f.repo.answer("GET", kRecordsOptions,
                          QJsonObject{{u"detail"_s, u"Personel listesi alınamadı."_s}},
                          optionsStatus);
        f.showTab(SupportToolsPage::Payroll);
        f.click(u"periodRow-"_s + period);
        // Exactly one request after the click shows that loading the page did not ask for the
        // options.
        QTRY_COMPARE(f.loads(kRecordsOptions), 1);
        if (dialogTitle.isEmpty()) {
            QTRY_COMPARE(f.snacks.last(), snack);
            QVERIFY(!f.dialog());
            return;
        }
        QTRY_VERIFY(f.dialog());
        QCOMPARE(f.dialog()->title(), dialogTitle);
        // The 2 is the number of lines in the scripted period, and the reason given in the text
        // follows from its PAID status.
        if (period == u"pp-2"_s)
            QCOMPARE(f.label(f.dialog(), u"periodReadOnlyText"_s),
                     u"2 personel kaydı bulunuyor. Bu dönem ödendi olduğu için "
                     u"değiştirilemez."_s);
    }

    void steps_sendTheirAction_andReload()
    {
        SupportToolsFixture f;
        f.repo.answer("POST", u"/support-tools/payroll/pp-1/approve"_s, QJsonObject{});
        f.showTab(SupportToolsPage::Payroll);
        // Approving needs no dialog: the click sends the request directly, with an empty body, and
        // success reloads the three lists.
        f.click(u"approvePeriod"_s, f.row(u"periodRow-pp-1"_s));
        QVERIFY(f.allLoadedTimes(2));
        const auto sent =
            f.repo.service().requestsTo("POST", u"/support-tools/payroll/pp-1/approve"_s);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().body.isEmpty());

        // A refused step says why and reloads nothing.
        f.repo.answer("POST", u"/support-tools/payroll/pp-1/approve"_s,
                      QJsonObject{{u"detail"_s, u"Yalnız taslak dönemler onaylanabilir."_s}}, 409);
        // The row is looked up again because the reload has redrawn the list and the earlier
        // widget may be deleted. The scripted list still says DRAFT, so the button is offered a
        // second time.
        f.click(u"approvePeriod"_s, f.row(u"periodRow-pp-1"_s));
        QTRY_COMPARE(f.snacks.last(), u"Yalnız taslak dönemler onaylanabilir."_s);
        // Read after the message has appeared, so the refusal has been handled by then. The count
        // is still the 2 from the first load and the reload after the accepted step.
        QCOMPARE(f.loads(kRecordsPayroll), 2);
    }

    void decisions_refuseBrokenFields_andKeepTheirTyping_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("wrongField"); // empty: saved
        QTest::addColumn<QString>("message");
        // Two spaces count as no number, and " B " further down counts as one letter: the fields
        // are judged by their trimmed text.
        QTest::newRow("no number") << u"  "_s << u"Asansör"_s << u"Bakım"_s
                                   << u"decisionNumberField"_s << u"Karar numarası zorunludur."_s;
        QTest::newRow("one-letter title")
            << u"2026/20"_s << u"A"_s << u"Bakım"_s << u"decisionTitleField"_s
            << u"En az 2 karakter girin."_s;
        QTest::newRow("one-letter text") << u"2026/20"_s << u"Asansör"_s << u" B "_s
                                         << u"decisionBodyField"_s << u"En az 2 karakter girin."_s;
        QTest::newRow("saved") << u"2026/20"_s << u"Asansör"_s << u"Bakım"_s << QString()
                               << QString();
    }
    void decisions_refuseBrokenFields_andKeepTheirTyping()
    {
        QFETCH(QString, number);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, wrongField);
        QFETCH(QString, message);
        SupportToolsFixture f;
        // A new decision is dated the page's day.
        f.pages.now = QDateTime(QDate(2026, 12, 9), QTime(14, 0));
        f.repo.answer("POST", kRecordsDecisions, QJsonObject{});
        f.showTab(SupportToolsPage::Decisions);
        f.click(u"addDecisionButton"_s);
        QTRY_VERIFY(f.field(u"decisionNumberField"_s));
        f.field(u"decisionNumberField"_s)->setText(number);
        f.field(u"decisionTitleField"_s)->setText(title);
        f.field(u"decisionBodyField"_s)->setText(body);
        f.click(u"saveButton"_s);
        if (!wrongField.isEmpty()) {
            QCOMPARE(f.field(wrongField)->errorText(), std::optional(message));
            // A refused save must leave the other fields as typed, so the title is checked even
            // when the number or the text is the wrong one.
            QCOMPARE(f.field(u"decisionTitleField"_s)->text(), title);
            QVERIFY(f.repo.service().requestsTo("POST", kRecordsDecisions).isEmpty());
            return;
        }
        QTRY_COMPARE(f.repo.service().requestsTo("POST", kRecordsDecisions).size(), 1);
        const QJsonObject sent =
            bodyOf(f.repo.service().requestsTo("POST", kRecordsDecisions).first());
        QCOMPARE(sent.value(u"decided_on"_s).toString(), u"2026-12-09"_s);
        // An untouched participants field is sent as null, not as an empty string.
        QCOMPARE(sent.value(u"participants"_s), QJsonValue(QJsonValue::Null));
        QVERIFY(f.allLoadedTimes(2));
    }

    // The day a decision's row shows is the day the service wrote, and an edit sends that same
    // day back, in any zone the computer runs in.
    void editingADraft_keepsItsDay_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("decidedOn");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sent");
        QTest::newRow("a plain day") << QByteArray(kIstanbulMachineZone) << u"2026-12-07"_s
                                     << u"07.12.2026"_s << u"2026-12-07"_s;
        for (const char* zone :
             {kIstanbulMachineZone, "America/Los_Angeles", "Pacific/Kiritimati"}) {
            // This moment is 4 March, 21:00 in UTC and 13:00 in Los Angeles. Converting it to the
            // machine's zone there would show 04.03.2026, one day early.
            QTest::addRow("Istanbul's midnight, machine in %s", zone)
                << QByteArray(zone) << u"2026-03-05T00:00:00+03:00"_s << u"05.03.2026"_s
                << u"2026-03-05"_s;
            // The opposite case: 22:30 UTC is already 8 December in Istanbul (01:30) and in
            // Kiritimati (12:30), so a conversion would move the day forward. The written day, 7
            // December, has to stay.
            QTest::addRow("late in the UTC day, machine in %s", zone)
                << QByteArray(zone) << u"2026-12-07T22:30:00Z"_s << u"07.12.2026"_s
                << u"2026-12-07"_s;
        }
    }
    void editingADraft_keepsItsDay()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, decidedOn);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        // Declared before the fixture so that the page is built in this zone, and, as locals are
        // destroyed in reverse order, the zone outlives the page.
        const MachineZone machine(zone.constData());
        SupportToolsFixture f(false);
        f.repo.answer("GET", kRecordsDecisions,
                      QJsonArray{with(recordsPageDecision(u"dc-1"_s, u"DRAFT"_s), u"decided_on"_s,
                                      decidedOn)});
        f.open();
        f.repo.answer("PUT", u"/support-tools/decisions/dc-1"_s, QJsonObject{});
        f.showTab(SupportToolsPage::Decisions);
        QCOMPARE(f.label(f.row(u"decisionRow-dc-1"_s), u"decisionDay"_s), shown);
        f.click(u"editDecision"_s, f.row(u"decisionRow-dc-1"_s));
        QTRY_VERIFY(f.field(u"decisionTitleField"_s));
        QCOMPARE(f.field(u"decisionTitleField"_s)->text(), u"Otopark aydınlatması"_s);
        // Changing another field makes this a real edit, while the date is left alone and must
        // come back as the plain day without a time or offset.
        f.field(u"decisionParticipantsField"_s)->setText(u"Deniz Yılmaz"_s);
        f.click(u"saveButton"_s);
        QTRY_COMPARE(f.repo.service().requestsTo("PUT", u"/support-tools/decisions/dc-1"_s).size(),
                     1);
        const QJsonObject body =
            bodyOf(f.repo.service().requestsTo("PUT", u"/support-tools/decisions/dc-1"_s).first());
        QCOMPARE(body.value(u"decided_on"_s).toString(), sent);
        QCOMPARE(body.value(u"participants"_s).toString(), u"Deniz Yılmaz"_s);
    }

    void upload_proposesTheTitle_refusesOneLetter_andSendsTheFile()
    {
        SupportToolsFixture f;
        f.repo.answer("POST", kRecordsDocuments, QJsonObject{});
        QTemporaryDir folder;
        // Two dots in the name on purpose: the title proposed below is "rapor", cut at the first
        // dot, where cutting off just the last suffix would give "rapor.2024".
        const QString path = folder.filePath(u"rapor.2024.pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 rapor");
        // Closing flushes the bytes to disk before the page is given the path.
        file.close();
        f.click(u"uploadDocumentButton"_s);
        QTRY_VERIFY(f.dialogs->isOpen());
        QCOMPARE(f.dialogs->requests.size(), 1);
        f.dialogs->choose({path});
        QTRY_VERIFY(f.field(u"documentTitleField"_s));
        QCOMPARE(f.field(u"documentTitleField"_s)->text(), u"rapor"_s);
        QCOMPARE(
            f.window.findChild<AppDropdownFormField*>(u"documentCategoryField"_s)->currentText(),
            u"Genel"_s);
        // The same dialog is used for both attempts: the one-letter title is refused and sends
        // nothing, then the corrected title goes out without choosing the file again.
        f.field(u"documentTitleField"_s)->setText(u"r"_s);
        f.click(u"saveButton"_s);
        QCOMPARE(f.field(u"documentTitleField"_s)->errorText(),
                 std::optional(u"En az 2 karakter girin."_s));
        QVERIFY(f.repo.service().requestsTo("POST", kRecordsDocuments).isEmpty());

        f.field(u"documentTitleField"_s)->setText(u"Yıllık rapor"_s);
        f.click(u"saveButton"_s);
        QTRY_COMPARE(f.repo.service().requestsTo("POST", kRecordsDocuments).size(), 1);
        const QByteArray body = f.repo.service().requestsTo("POST", kRecordsDocuments).first().body;
        // The category shown as "Genel" must be sent as GENERAL. The body holds the file's bytes
        // and a content type header beside the fields, so the test searches for pieces instead of
        // parsing it as JSON.
        QVERIFY(body.contains("GENERAL"));
        QVERIFY(body.contains("%PDF-1.4 rapor"));
        QVERIFY(body.contains("Content-Type: application/pdf"));
        QVERIFY(f.allLoadedTimes(2));
    }

    void upload_ofAnEmptyFile_orCancelled_endsQuietly()
    {
        SupportToolsFixture f;
        QTemporaryDir folder;
        // The file is closed when the lambda returns, so its content is on disk before the path is
        // chosen. Empty bytes still create the file, with a length of zero.
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
            return file.fileName();
        };
        f.click(u"uploadDocumentButton"_s);
        QTRY_VERIFY(f.dialogs->isOpen());
        f.dialogs->cancel();
        f.click(u"uploadDocumentButton"_s);
        QTRY_VERIFY(f.dialogs->isOpen());
        f.dialogs->choose({write(u"bos.pdf"_s, QByteArray())});
        // The next upload's dialog is the only one: the two before ended without any.
        f.click(u"uploadDocumentButton"_s);
        QTRY_VERIFY(f.dialogs->isOpen());
        // The hex escape ends before the P, which is not a hex digit, so the file holds four
        // bytes. An image is accepted here as well as a PDF.
        f.dialogs->choose({write(u"kira.png"_s, "\x89PNG")});
        QTRY_VERIFY(f.field(u"documentTitleField"_s));
        QCOMPARE(f.window.findChildren<AppModal*>().size(), 1);
        QCOMPARE(f.field(u"documentTitleField"_s)->text(), u"kira"_s);
        // An empty last message shows that neither the cancelled dialog nor the empty file was
        // reported to the user.
        QCOMPARE(f.snacks.last(), QString());
        QVERIFY(f.repo.service().requestsTo("POST", kRecordsDocuments).isEmpty());
    }

    void openingADocument_showsItsFile()
    {
        SupportToolsFixture f;
        f.repo.answerRaw("GET", u"/support-tools/documents/sd-1/file"_s, "%PDF-1.4 kira", 200,
                         "application/pdf");
        f.click(u"documentRow-sd-1"_s);
        // Comparing the whole list checks the bytes and also that exactly one PDF was shown.
        QTRY_COMPARE(f.pdfViews->shown, QList<QByteArray>{"%PDF-1.4 kira"});
        QVERIFY(f.window.findChild<SecureDocumentBody*>());
        QCOMPARE(f.dialog()->title(), u"Kira sözleşmesi"_s);
    }

    void openingADocument_withoutAViewer_saysSoAndAsksNothing()
    {
        SupportToolsFixture f;
        // Replaced after the page was built, so the page has to look the viewer up when a document
        // is opened. It must do so before fetching: no request for the file is allowed below.
        f.pages.platform.provide<PdfViewFactory>(nullptr);
        f.click(u"documentRow-sd-1"_s);
        QTRY_COMPARE(f.snacks.last(),
                     u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s);
        QVERIFY(!f.window.findChild<SecureDocumentBody*>());
        QVERIFY(
            f.repo.service().requestsTo("GET", u"/support-tools/documents/sd-1/file"_s).isEmpty());
    }

    void companySwitch_resetsTheArchivedView_andDropsTheOldLists()
    {
        SupportToolsFixture f;
        // Starts from the archived view so that the switch has something to reset; this reload is
        // the second request for the documents.
        f.click(u"archivedViewButton"_s);
        QVERIFY(f.allLoadedTimes(2));
        QVERIFY(f.page->isArchivedView());
        f.repo.activeTenant().set(kRecordsPageOther);
        // The new company's lists are held: nothing of the old one shows meanwhile.
        f.repo.service().hang("GET", kRecordsPayroll);
        f.page->setArguments({&f.repo.client(), kRecordsPageOther});
        // No waiting: the view is reset within setArguments() itself. The old rows are checked
        // with a wait because their deletion comes later.
        QVERIFY(!f.page->isArchivedView());
        QVERIFY(f.window.findChild<QAbstractButton*>(u"uploadDocumentButton"_s));
        QTRY_VERIFY(!f.row(u"documentRow-sd-9"_s) && !f.row(u"documentRow-sd-1"_s));
        QVERIFY(!f.row(u"periodRow-pp-1"_s));
        // The third request, after the first load and the archived view. It must carry the new
        // company's id and ask for active documents again.
        QTRY_COMPARE(f.loads(kRecordsDocuments), 3);
        const auto documents = f.repo.service().requestsTo("GET", kRecordsDocuments);
        QCOMPARE(documents.last().query,
                 (QueryPairs{{u"tenant_id"_s, kRecordsPageOther}, {u"trash"_s, u"false"_s}}));
    }
};

// The moc file is included after this because the Q_OBJECT class is defined in a .cpp file, and
// its generated code needs the full class definition above it.
VELMORA_TEST(TestSupportToolsPage)
#include "tst_support_tools_page.moc"
