/*
 * Drives the charge-run dialog through its widgets and compares what the form shows with the
 * requests a scripted service records. Each test builds its own DialogFixture, which holds the
 * service, the window and the future of the dialog's result, so request counts start at zero. The
 * usual path is to open the dialog, fill in the amount, set an answer, press preview and then
 * apply. Answers must be set before the button is pressed, and they arrive asynchronously, so
 * checks on them wait with the QTRY macros. The central rule under test is that a run can be
 * applied only while the form holds a preview that still matches its figures.
 */
#include "await.h"
#include "core/json/json_reader.h"
#include "dues_dialog_support.h"
#include "features/tenant/dues/presentation/charge_basis_card.h"
#include "features/tenant/dues/presentation/charge_line_editor.h"
#include "features/tenant/dues/presentation/charge_preview_view.h"
#include "features/tenant/dues/presentation/charge_run_form.h"
#include "features/tenant/dues/presentation/dues_line_list.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::dues;
using namespace Qt::StringLiterals;

namespace {

// A fixed day keeps titles, periods and due dates independent of the clock: it yields "Mart 2026
// aidatı" and a due date of 31.03.2026.
const QDate kMarch15(2026, 3, 15);

// Built through fromJson, so the dialog gets a model parsed from JSON. The property has the blocks
// b-a and b-b; any other id is unknown to it.
ManagedPropertyModel gulSitesi()
{
    return ManagedPropertyModel::fromJson(
        property(u"p-gul"_s, u"Gül Sitesi"_s, {{u"b-a"_s, u"A Blok"_s}, {u"b-b"_s, u"B Blok"_s}}));
}

// No block and no unit means the whole property. A test that narrows the scope sets blockId on the
// returned copy.
ChargeRunTarget wholeProperty()
{
    return {
        .property = gulSitesi(), .blockId = std::nullopt, .unitId = std::nullopt, .unitNumber = {}};
}

// Ten equal lines fit the property's 10 units: "100.00" each makes a total of 1.000,00, the
// default amount of fillAmount().
QStringList tenAmounts(const QString& amount)
{
    return QStringList(10, amount);
}

// The charge-run dialog on a window of its own against the scripted service.
struct DialogFixture {
    // Declared before the window so that it is destroyed after it: the dialog in that window works
    // with a repository built on a pointer to this object's client.
    RepositoryFixture repo;
    QWidget window;
    // Finishes when the dialog closes, with true after a successful run and false after a cancel
    // or a dismissal.
    QFuture<bool> result;

    DialogFixture()
    {
        // The same company id goes to the repository in dues(), and the scope test expects it as
        // tenant_id in the query.
        repo.activeTenant().set(kCompany);
        window.resize(1100, 900);
        window.show();
        // Focus moves as it does for a user, so a field hears that it was left.
        QApplication::setActiveWindow(&window);
    }

    DuesRepository dues() { return DuesRepository({&repo.client(), kCompany}); }

    void open(ChargeRunTarget target = wholeProperty(), QDate today = kMarch15)
    {
        result = showChargeRunDialog(&window, dues(), std::move(target), today);
    }

    // Searches the window anew on each call and gives null when no form is there. The accessors
    // below dereference the result, so they may be used only while the dialog is open.
    ChargeRunForm* form() const { return window.findChild<ChargeRunForm*>(); }
    AppModal* modal() const { return window.findChild<AppModal*>(); }
    AppTextField* text(const QString& name) const { return form()->findChild<AppTextField*>(name); }
    // Gives null when the form has no dropdown of that name, which the single-unit test uses to
    // show that the audience cannot be chosen.
    AppDropdownFormField* dropdown(const QString& name) const
    {
        return form()->findChild<AppDropdownFormField*>(name);
    }
    // Cards are found by the wire value of their basis: "CUSTOM" looks for "basisCard-CUSTOM".
    ChargeBasisCard* card(const QString& basis) const
    {
        return form()->findChild<ChargeBasisCard*>(u"basisCard-"_s + basis);
    }
    // Tests call this again after a preview instead of keeping the old pointer. The unit id is the
    // one from the preview's line, such as "u-3".
    ChargeLineEditor* line(const QString& unitId) const
    {
        return form()->findChild<ChargeLineEditor*>(u"chargeLine-"_s + unitId);
    }
    // A missing message becomes an empty string, so a comparison fails with readable text instead
    // of reading an empty optional.
    QString error() const
    {
        return form()
            ->findChild<TenantErrorText*>(u"chargeRunError"_s)
            ->message()
            .value_or(QString());
    }
    // Searches in two steps because the value label has the same object name in each figure; the
    // outer widget tells the figures apart.
    QString figure(const QString& name) const
    {
        return form()->findChild<QWidget*>(name)->findChild<QLabel*>(u"figureValue"_s)->text();
    }
    bool applyEnabled() const { return form()->applyButton()->isEnabled(); }

    QList<devservice::RecordedRequest> previews()
    {
        return repo.service().requestsTo("POST", kPreviewPath);
    }
    // The runs path is the beginning of the preview path. Tests expect this list to be empty after
    // previews were sent, so requests have to be matched by their whole path.
    QList<devservice::RecordedRequest> applies()
    {
        return repo.service().requestsTo("POST", kRunsPath);
    }

    // Presses "Önizle" with `answer` ready and waits for it to be taken in.
    void preview(const QJsonObject& answer)
    {
        repo.answer("POST", kPreviewPath, answer);
        // Counting from the number already sent lets a test call this helper more than once.
        // Waiting for the new request first keeps the idle check below from passing before
        // anything was sent.
        const auto before = previews().size();
        form()->previewButton()->click();
        QTRY_COMPARE(previews().size(), before + 1);
        QTRY_VERIFY(!form()->isBusy());
    }

    void fillAmount(const QString& amount = u"1000"_s)
    {
        typeInto(text(u"chargeAmountField"_s), amount);
    }
};

} // namespace

class TestChargeRunDialog : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the dialogs are built with the theme in
    // place.
    void initTestCase() { applyThemeForTest(); }

    void opening_takesTheTitlePeriodAndDueDateFromTheDay_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("due");
        QTest::newRow("15 March 2026")
            << kMarch15 << u"Mart 2026 aidatı"_s << u"Mart"_s << u"31.03.2026"_s;
        // December is the edge case: the following month lies in 2027, while the title, the year
        // and the last day must all stay in 2026.
        QTest::newRow("December 2026")
            << QDate(2026, 12, 5) << u"Aralık 2026 aidatı"_s << u"Aralık"_s << u"31.12.2026"_s;
    }
    void opening_takesTheTitlePeriodAndDueDateFromTheDay()
    {
        QFETCH(QDate, today);
        QFETCH(QString, title);
        QFETCH(QString, month);
        QFETCH(QString, due);
        DialogFixture f;
        f.open(wholeProperty(), today);
        // Checked first, because the accessors used below dereference the form.
        QVERIFY(f.form());
        QCOMPARE(f.modal()->title(), u"Borçlandırma"_s);
        QCOMPARE(f.text(u"chargeTitleField"_s)->text(), title);
        QCOMPARE(f.dropdown(u"periodMonthField"_s)->currentText(), month);
        // The list runs from two years before the opening day's year to three years after it: 2026
        // gives 2024 to 2029.
        QCOMPARE(entries(f.dropdown(u"periodYearField"_s)),
                 (QStringList{u"2024"_s, u"2025"_s, u"2026"_s, u"2027"_s, u"2028"_s, u"2029"_s}));
        QCOMPARE(f.dropdown(u"periodYearField"_s)->currentText(), u"2026"_s);
        QCOMPARE(f.form()->findChild<AppDateField*>(u"dueDateField"_s)->shownText(), due);
        // Opening debt has a label in the charge type table but is not among the types offered
        // here.
        QCOMPARE(entries(f.dropdown(u"chargeTypeField"_s)),
                 (QStringList{u"Aidat"_s, u"Ek / özel gider payı"_s, u"Düzeltme"_s}));
        QCOMPARE(f.dropdown(u"chargeTypeField"_s)->currentText(), u"Aidat"_s);
        QCOMPARE(f.dropdown(u"audienceField"_s)->currentText(), u"Tüm bağımsız bölümler"_s);
        // The three cards are equal share, gross m² and custom, as the other tests find them by
        // name. The dues plan basis gets no card for this property.
        QCOMPARE(f.form()->findChildren<ChargeBasisCard*>().size(), 3);
        QVERIFY(f.card(u"TOTAL_BY_EQUAL"_s)->isChecked());
        QVERIFY(!f.applyEnabled());
        // Opening must not ask for a preview by itself; the figures come on request.
        QVERIFY(f.previews().isEmpty());
    }

    void scope_isNamedInTheFirstSection_andSentWithItsBlock_data()
    {
        QTest::addColumn<std::optional<QString>>("block");
        QTest::addColumn<QString>("description");
        QTest::newRow("whole property")
            << std::optional<QString>() << u"Kapsam: Gül Sitesi · Yapının tüm bağımsız bölümleri"_s;
        QTest::newRow("one block")
            << std::optional(u"b-b"_s) << u"Kapsam: Gül Sitesi / B Blok · Yalnız bu blok"_s;
        // An unknown block still limits the scope and its id is still sent. Only its name is
        // missing, which leaves the two spaces after the slash.
        QTest::newRow("a block the property lacks")
            << std::optional(u"b-x"_s) << u"Kapsam: Gül Sitesi /  · Yalnız bu blok"_s;
    }
    void scope_isNamedInTheFirstSection_andSentWithItsBlock()
    {
        QFETCH(std::optional<QString>, block);
        QFETCH(QString, description);
        DialogFixture f;
        ChargeRunTarget target = wholeProperty();
        target.blockId = block;
        f.open(target);
        auto* purpose = f.form()->findChild<AppModalSection*>(u"purposeSection"_s);
        QCOMPARE(purpose->findChild<QLabel*>(u"appModalSectionDescription"_s)->text(), description);
        QCOMPARE(f.modal()->findChild<QLabel*>(u"appModalSubtitle"_s)->accessibleName(),
                 u"Gül Sitesi · önce önizleyin, tutarları onaylayın, sonra uygulayın."_s);

        // Typed with a decimal comma, the amount must reach the service as "1000.50". Ten lines of
        // 100.05 add up to the same sum.
        f.fillAmount(u"1000,50"_s);
        f.preview(preview(tenAmounts(u"100.05"_s)));
        const QJsonObject body = bodyOf(f.previews().last());
        QCOMPARE(body.value(u"property_id"_s).toString(), u"p-gul"_s);
        QCOMPARE(body.value(u"title"_s).toString(), u"Mart 2026 aidatı"_s);
        QCOMPARE(body.value(u"charge_type"_s).toString(), u"PERIODIC_DUE"_s);
        QCOMPARE(body.value(u"basis"_s).toString(), u"TOTAL_BY_EQUAL"_s);
        QCOMPARE(body.value(u"audience"_s).toString(), u"ALL_UNITS"_s);
        QCOMPARE(body.value(u"amount"_s).toString(), u"1000.50"_s);
        QCOMPARE(body.value(u"period_year"_s), QJsonValue(2026));
        QCOMPARE(body.value(u"period_month"_s), QJsonValue(3));
        // Local midnight of the month's last day.
        QCOMPARE(body.value(u"due_at"_s).toString(),
                 json::instantText(QDateTime(QDate(2026, 3, 31), QTime(0, 0))));
        // For the whole property the key must be absent, not null or empty. The same holds for
        // unit_id and overrides below.
        QCOMPARE(body.contains(u"block_id"_s), block.has_value());
        if (block)
            QCOMPARE(body.value(u"block_id"_s).toString(), *block);
        QVERIFY(!body.contains(u"unit_id"_s));
        QVERIFY(!body.contains(u"overrides"_s));
        // The company travels in the query and nowhere else in this comparison; an additional
        // query parameter would fail it too.
        QCOMPARE(f.previews().last().query, (QueryPairs{{u"tenant_id"_s, kCompany}}));
    }

    void preview_showsItsFiguresWarningsAndLines()
    {
        DialogFixture f;
        f.open();
        f.fillAmount();
        f.preview(preview(tenAmounts(u"100.00"_s), {},
                          {u"Bu yapıya aynı dönem için \"Mart 2026 aidatı\" borçlandırması zaten "
                           u"yapılmış."_s}));
        QVERIFY(f.form()->findChild<QWidget*>(u"previewSection"_s)->isVisible());
        QCOMPARE(f.figure(u"previewUnitCount"_s), u"10"_s);
        QCOMPARE(f.figure(u"previewTotal"_s), u"₺1.000,00"_s);
        // The answer carries no average, so the form has to work it out: 1.000,00 over 10 units is
        // 100,00.
        QCOMPARE(f.figure(u"previewAverage"_s), u"₺100,00"_s);
        const auto warnings = f.form()->findChildren<QLabel*>(u"previewWarningText"_s);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first()->text().startsWith(u"Bu yapıya aynı dönem için"_s));
        // Equal shares are read-only, in a list at most 200 high.
        auto* lines = f.form()->findChild<DuesLineList*>(u"previewLines"_s);
        QVERIFY(lines->isVisible());
        QCOMPARE(lines->lines().size(), 10);
        // The title is put together from the line's block name and unit number.
        QCOMPARE(lines->lines().first().title, u"A Blok · No 1"_s);
        QCOMPARE(lines->lines().first().value, u"₺100,00"_s);
        QVERIFY(lines->sizeHint().height() <= ChargePreviewView::kReadOnlyListHeight);
        // Editors belong to the custom basis; the dialog opened on equal shares, so there must be
        // none.
        QVERIFY(f.form()->findChildren<ChargeLineEditor*>().isEmpty());
        QVERIFY(f.applyEnabled());
    }

    void apply_waitsForAPreviewWithUnits_andAFreshOneAfterAmountAudienceOrBasis_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("keepsPreview");
        // The three rows with false change what each unit pays. The three with true change how the
        // run is named, typed or dated, which leaves the figures valid.
        QTest::newRow("amount") << u"amount"_s << false;
        QTest::newRow("audience") << u"audience"_s << false;
        QTest::newRow("basis") << u"basis"_s << false;
        QTest::newRow("title") << u"title"_s << true;
        QTest::newRow("charge type") << u"chargeType"_s << true;
        QTest::newRow("month") << u"month"_s << true;
    }
    void apply_waitsForAPreviewWithUnits_andAFreshOneAfterAmountAudienceOrBasis()
    {
        QFETCH(QString, change);
        QFETCH(bool, keepsPreview);
        DialogFixture f;
        f.open();
        f.fillAmount();
        QVERIFY(!f.applyEnabled());
        f.preview(preview(tenAmounts(u"100.00"_s)));
        QVERIFY(f.applyEnabled());

        // The final else serves the month row, so a new row needs a branch of its own or it would
        // pick April instead.
        if (change == u"amount")
            typeInto(f.text(u"chargeAmountField"_s), u"2000"_s);
        else if (change == u"audience")
            choose(f.dropdown(u"audienceField"_s), u"Yalnız oturanı olan bölümler"_s);
        else if (change == u"basis")
            QTest::mouseClick(f.card(u"TOTAL_BY_GROSS_M2"_s), Qt::LeftButton);
        else if (change == u"title")
            typeInto(f.text(u"chargeTitleField"_s), u"Mart ayı aidatı"_s);
        else if (change == u"chargeType")
            choose(f.dropdown(u"chargeTypeField"_s), u"Düzeltme"_s);
        else
            choose(f.dropdown(u"periodMonthField"_s), u"Nisan"_s);

        // The button, the stored preview and the visible section must tell the same story;
        // checking one alone would miss a stale section or a button left enabled.
        QCOMPARE(f.applyEnabled(), keepsPreview);
        QCOMPARE(f.form()->preview().has_value(), keepsPreview);
        QCOMPARE(f.form()->findChild<QWidget*>(u"previewSection"_s)->isVisible(), keepsPreview);
        if (!keepsPreview) {
            // A new preview of the new values brings it back.
            f.preview(preview(tenAmounts(u"200.00"_s)));
            QVERIFY(f.applyEnabled());
        }
        // Applying sends what the form holds now.
        f.repo.answer("POST", kRunsPath, run(u"cr-9"_s, u"Mart ayı aidatı"_s), 201);
        f.form()->applyButton()->click();
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), true);
        const QJsonObject applied = bodyOf(f.applies().constFirst());
        // Each check applies to its own row and reads the run request, not the preview, since
        // title, type and month changed after the preview was taken.
        if (change == u"title")
            QCOMPARE(applied.value(u"title"_s).toString(), u"Mart ayı aidatı"_s);
        if (change == u"chargeType")
            QCOMPARE(applied.value(u"charge_type"_s).toString(), u"ADJUSTMENT"_s);
        if (change == u"month")
            QCOMPARE(applied.value(u"period_month"_s), QJsonValue(4));
        if (change == u"audience")
            QCOMPARE(applied.value(u"audience"_s).toString(), u"OCCUPIED_ONLY"_s);
        if (change == u"basis")
            QCOMPARE(applied.value(u"basis"_s).toString(), u"TOTAL_BY_GROSS_M2"_s);
    }

    void previewWithoutUnits_offersNoApplication()
    {
        DialogFixture f;
        f.open();
        f.fillAmount();
        // The empty braces mean no amounts, so the answer is a valid preview with zero units and
        // zero total.
        f.preview(preview({}));
        QCOMPARE(f.figure(u"previewUnitCount"_s), u"0"_s);
        // With zero units an average would divide by zero, so the figure is hidden.
        QVERIFY(f.form()->findChild<QWidget*>(u"previewAverage"_s)->isHidden());
        // Having a preview is not enough for applying; it must cover at least one unit.
        QVERIFY(!f.applyEnabled());
    }

    void custom_aUnitsAmountIsSentAsAnOverride_andPreviewedAgain()
    {
        DialogFixture f;
        f.open();
        // The basis is chosen before the preview, because changing it afterwards would drop the
        // figures.
        QTest::mouseClick(f.card(u"CUSTOM"_s), Qt::LeftButton);
        f.fillAmount();
        f.preview(preview(tenAmounts(u"100.00"_s)));
        QVERIFY(f.form()->findChild<QWidget*>(u"customHint"_s)->isVisible());
        QCOMPARE(f.form()->findChildren<ChargeLineEditor*>().size(), 10);
        // The rows show, in a list at most 320 high that scrolls.
        QTRY_VERIFY(f.line(u"u-3"_s)->isVisible());
        auto* area = f.form()->findChild<QWidget*>(u"previewEditableLines"_s);
        QTRY_COMPARE(area->height(), ChargePreviewView::kEditableListHeight);
        QCOMPARE(f.line(u"u-3"_s)->amountField()->text(), u"100,00"_s);
        QVERIFY(f.line(u"u-3"_s)->undoButton()->isHidden());

        // The unit's amount, typed and submitted: the same 100,00 fixes it by hand.
        QStringList after = tenAmounts(u"100.00"_s);
        f.repo.answer("POST", kPreviewPath, preview(after, {u"u-3"_s}));
        QLineEdit* amount = f.line(u"u-3"_s)->amountField();
        amount->setFocus();
        // Leaving the total rewrites it in its full form; the same amount keeps the preview.
        QTRY_COMPARE(f.text(u"chargeAmountField"_s)->text(), u"1.000,00"_s);
        QVERIFY(f.form()->preview().has_value());
        // Selecting everything makes the typed amount replace the shown "100,00" instead of being
        // added to it.
        amount->selectAll();
        QTest::keyClicks(amount, u"100,00"_s);
        QTest::keyClick(amount, Qt::Key_Return);
        QTRY_COMPARE(f.previews().size(), 2);
        QTRY_VERIFY(!f.form()->isBusy());
        const QJsonObject body = bodyOf(f.previews().last());
        QCOMPARE(body.value(u"basis"_s).toString(), u"CUSTOM"_s);
        // Comparing the whole array also shows that the other nine units are not sent, although
        // each has an amount on screen.
        QCOMPARE(body.value(u"overrides"_s),
                 QJsonValue(QJsonArray{
                     QJsonObject{{u"unit_id"_s, u"u-3"_s}, {u"amount"_s, u"100.00"_s}}}));
        QVERIFY(!f.line(u"u-3"_s)->undoButton()->isHidden());
        QVERIFY(f.line(u"u-3"_s)->isOverridden());

        // The same amount again for a unit already set by hand sends nothing.
        amount = f.line(u"u-3"_s)->amountField();
        amount->setFocus();
        amount->selectAll();
        QTest::keyClicks(amount, u"100,00"_s);
        QTest::keyClick(amount, Qt::Key_Return);
        // The count is read only after settling, since an unwanted request could otherwise turn up
        // after the check.
        QVERIFY(f.repo.settle());
        QCOMPARE(f.previews().size(), 2);

        // An emptied field names the unit and sends nothing; the preview stays.
        amount = f.line(u"u-5"_s)->amountField();
        amount->setFocus();
        amount->selectAll();
        QTest::keyClick(amount, Qt::Key_Delete);
        QTest::keyClick(amount, Qt::Key_Return);
        // The message names the unit by its number, 5, not by its id "u-5".
        QCOMPARE(f.error(), u"Daire 5 için geçerli bir tutar girin."_s);
        QVERIFY(f.repo.settle());
        QCOMPARE(f.previews().size(), 2);
        QVERIFY(f.applyEnabled());

        // Back to the equal share: the override goes and the units are previewed again.
        f.repo.answer("POST", kPreviewPath, preview(tenAmounts(u"100.00"_s)));
        f.line(u"u-3"_s)->undoButton()->click();
        QTRY_COMPARE(f.previews().size(), 3);
        // With the last override gone the key is left out, rather than sent with an empty array.
        QVERIFY(!bodyOf(f.previews().last()).contains(u"overrides"_s));
        QTRY_VERIFY(!f.form()->isBusy());
        QVERIFY(!f.line(u"u-3"_s)->isOverridden());
    }

    void custom_aUnitsAmountChangedWhileTheFormIsInvalid_dropsThePreviewUntilANewOne_data()
    {
        QTest::addColumn<bool>("undo");
        QTest::addColumn<QJsonValue>("appliedOverrides");
        QTest::newRow("amount set")
            << false
            << QJsonValue(
                   QJsonArray{QJsonObject{{u"unit_id"_s, u"u-3"_s}, {u"amount"_s, u"150.00"_s}}});
        // QJsonObject::value() returns Undefined for a missing key, so the comparisons below can
        // express "no overrides" without a branch.
        QTest::newRow("amount undone") << true << QJsonValue(QJsonValue::Undefined);
    }
    void custom_aUnitsAmountChangedWhileTheFormIsInvalid_dropsThePreviewUntilANewOne()
    {
        QFETCH(bool, undo);
        QFETCH(QJsonValue, appliedOverrides);
        DialogFixture f;
        f.open();
        QTest::mouseClick(f.card(u"CUSTOM"_s), Qt::LeftButton);
        f.fillAmount();
        f.preview(preview(tenAmounts(u"100.00"_s)));
        // Finds the editor on each call, because it may run both before and after a preview.
        // Return submits the amount.
        const auto typeLineAmount = [&f](const QString& amount) {
            QLineEdit* field = f.line(u"u-3"_s)->amountField();
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, amount);
            QTest::keyClick(field, Qt::Key_Return);
        };
        // There must be an override before one can be undone, so this row first previews u-3 at
        // 150,00. Index 2 of the list is unit u-3.
        if (undo) {
            QStringList fixed = tenAmounts(u"100.00"_s);
            fixed[2] = u"150.00"_s;
            f.repo.answer("POST", kPreviewPath, preview(fixed, {u"u-3"_s}));
            typeLineAmount(u"150"_s);
            QTRY_COMPARE(f.previews().size(), 2);
            QTRY_VERIFY(!f.form()->isBusy());
            QVERIFY(f.line(u"u-3"_s)->isOverridden());
        }
        // One preview has been sent in the first row and two in the undo row, so the later check
        // compares with this number.
        const auto previewsBefore = f.previews().size();

        // The title no longer passes, then the unit's amount changes.
        typeInto(f.text(u"chargeTitleField"_s), u"ab"_s);
        QVERIFY(f.applyEnabled()); // the title alone does not change the figures
        if (undo)
            f.line(u"u-3"_s)->undoButton()->click();
        else
            typeLineAmount(u"150"_s);

        // Nothing could be previewed: the old figures are gone and nothing can be applied.
        QCOMPARE(f.previews().size(), previewsBefore);
        QVERIFY(!f.form()->preview().has_value());
        QVERIFY(!f.applyEnabled());
        QVERIFY(f.form()->findChild<QWidget*>(u"previewSection"_s)->isHidden());
        // Calls the form directly, past the disabled button, to show that the form itself refuses
        // to apply without a preview.
        f.form()->apply();
        QVERIFY(f.applies().isEmpty());

        // Mended and previewed again, the run applies what that preview showed.
        typeInto(f.text(u"chargeTitleField"_s), u"Mart ayı aidatı"_s);
        QStringList shown = tenAmounts(u"100.00"_s);
        // After an undo the lines are back at 100,00; otherwise u-3 shows its new 150,00.
        if (!undo)
            shown[2] = u"150.00"_s;
        f.preview(preview(shown, undo ? QStringList() : QStringList{u"u-3"_s}));
        // The same value is checked here and on the run request below, because a run has to carry
        // exactly the overrides that its preview was computed with.
        QCOMPARE(bodyOf(f.previews().last()).value(u"overrides"_s), appliedOverrides);
        QVERIFY(f.applyEnabled());
        f.repo.answer("POST", kRunsPath, run(u"cr-9"_s, u"Mart ayı aidatı"_s), 201);
        f.form()->applyButton()->click();
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(bodyOf(f.applies().constFirst()).value(u"overrides"_s), appliedOverrides);
    }

    void stalePreview_answeredAfterAnAmountChange_isDropped()
    {
        DialogFixture f;
        f.open();
        f.fillAmount();
        // Keeps the request open: the handler stores the responder instead of answering, so the
        // test decides when the answer comes. The pointer stays null until the request has
        // arrived.
        std::shared_ptr<devservice::Responder> held;
        f.repo.service().handle(
            "POST", kPreviewPath,
            [&held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held = std::make_shared<devservice::Responder>(std::move(responder));
            });
        f.form()->previewButton()->click();
        QTRY_VERIFY(held);
        QVERIFY(f.form()->isBusy());
        // The amount stays editable while the preview is computed.
        typeInto(f.text(u"chargeAmountField"_s), u"5000"_s);
        // This answer belongs to the amount of 1000, while the form now holds 5000. It must end
        // the busy state but leave no figures behind.
        held->json(preview(tenAmounts(u"100.00"_s)));
        QTRY_VERIFY(!f.form()->isBusy());
        QVERIFY(f.repo.settle());
        QVERIFY(!f.form()->preview().has_value());
        QVERIFY(!f.applyEnabled());
        QVERIFY(f.form()->findChild<QWidget*>(u"previewSection"_s)->isHidden());

        // A preview of the new amount is taken.
        f.preview(preview(tenAmounts(u"500.00"_s)));
        // The dropped answer must not stand in the way of a later one; ten lines of 500.00 match
        // the new 5000.00.
        QCOMPARE(bodyOf(f.previews().last()).value(u"amount"_s).toString(), u"5000.00"_s);
        QVERIFY(f.applyEnabled());
    }

    void singleUnit_sendsTheUnitAlone_asAnEqualShareOfEveryUnitWithoutABlock()
    {
        DialogFixture f;
        // Stores the future in the fixture by hand, because a single unit has its own entry
        // function and open() is not used.
        f.result =
            showUnitChargeForm(&f.window, gulSitesi(), f.dues(), u"u-gul-5"_s, u"5"_s, kMarch15);
        QVERIFY(f.form());
        QCOMPARE(f.modal()->title(), u"Daire 5 borçlandırma"_s);
        // Audience and basis cannot be chosen for one unit, so the form sends fixed values for
        // both, checked in the loop below.
        QVERIFY(!f.dropdown(u"audienceField"_s));
        QVERIFY(f.form()->findChildren<ChargeBasisCard*>().isEmpty());
        QCOMPARE(f.text(u"unitScopeField"_s)->text(), u"Daire 5 · yalnız bu bölüm"_s);
        auto* purpose = f.form()->findChild<AppModalSection*>(u"purposeSection"_s);
        QCOMPARE(purpose->findChild<QLabel*>(u"appModalSectionDescription"_s)->text(),
                 u"Gül Sitesi / Daire 5 · Yalnız bu bağımsız bölüm"_s);

        f.fillAmount(u"350"_s);
        f.preview(preview({u"350.00"_s}));
        f.repo.answer("POST", kRunsPath, run(u"cr-9"_s, u"Mart 2026 aidatı"_s), 201);
        f.form()->applyButton()->click();
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), true);
        // The preview and the run go through the same checks, as both must name the same unit and
        // amount.
        for (const auto& request : {f.previews().constFirst(), f.applies().constFirst()}) {
            const QJsonObject body = bodyOf(request);
            QCOMPARE(body.value(u"unit_id"_s).toString(), u"u-gul-5"_s);
            QCOMPARE(body.value(u"basis"_s).toString(), u"TOTAL_BY_EQUAL"_s);
            QCOMPARE(body.value(u"audience"_s).toString(), u"ALL_UNITS"_s);
            QCOMPARE(body.value(u"amount"_s).toString(), u"350.00"_s);
            QVERIFY(!body.contains(u"block_id"_s));
        }
    }

    void invalidTitleOrAmount_showTheirMessagesAndSendNothing_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("two letters")
            << u"ab"_s << u"100"_s << u"chargeTitleField"_s << u"En az 3 karakter girin."_s;
        // Five spaces are long enough as typed, so this row passes only if surrounding blanks are
        // not counted.
        QTest::newRow("spaces") << u"     "_s << u"100"_s << u"chargeTitleField"_s
                                << u"En az 3 karakter girin."_s;
        // Zero is a readable number but no valid charge. Its message differs from that of an empty
        // field in the next row.
        QTest::newRow("zero amount") << u"Mart aidatı"_s << u"0,00"_s << u"chargeAmountField"_s
                                     << u"Geçerli bir tutar girin."_s;
        QTest::newRow("empty amount")
            << u"Mart aidatı"_s << QString() << u"chargeAmountField"_s << u"Tutar zorunludur"_s;
    }
    void invalidTitleOrAmount_showTheirMessagesAndSendNothing()
    {
        QFETCH(QString, title);
        QFETCH(QString, amount);
        QFETCH(QString, field);
        QFETCH(QString, message);
        DialogFixture f;
        f.open();
        typeInto(f.text(u"chargeTitleField"_s), title);
        // For an empty amount the field is left untouched, as it was when the dialog opened.
        if (!amount.isEmpty())
            f.fillAmount(amount);
        f.form()->previewButton()->click();
        QCOMPARE(f.text(field)->errorText(), std::optional(message));
        QVERIFY(f.repo.settle());
        // Looks at all recorded requests, whatever their path, so nothing at all may have been
        // sent.
        QVERIFY(f.repo.service().requests().isEmpty());
    }

    void failedPreview_keepsTheEarlierFiguresAboveItsMessage()
    {
        DialogFixture f;
        f.open();
        f.fillAmount();
        f.preview(preview(tenAmounts(u"100.00"_s)));
        f.repo.answer("POST", kPreviewPath,
                      QJsonObject{{u"detail"_s, u"Bu yapıda bağımsız bölüm bulunamadı."_s}}, 422);
        f.form()->previewButton()->click();
        QTRY_COMPARE(f.error(), u"Bu yapıda bağımsız bölüm bulunamadı."_s);
        QTRY_VERIFY(!f.form()->isBusy());
        // A failed request changes no input: the amount is still 1000, so the earlier figures
        // still match it and may be applied.
        QVERIFY(f.form()->preview().has_value());
        QVERIFY(f.form()->findChild<QWidget*>(u"previewSection"_s)->isVisible());
        QVERIFY(f.applyEnabled());
    }

    void applying_cannotBeDismissed_andAFailureStaysWithItsValues()
    {
        DialogFixture f;
        f.open();
        f.fillAmount();
        f.preview(preview(tenAmounts(u"100.00"_s)));
        // The run request is held open in the same way as the stale preview above, to look at the
        // form while it is applying.
        std::shared_ptr<devservice::Responder> held;
        f.repo.service().handle(
            "POST", kRunsPath,
            [&held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held = std::make_shared<devservice::Responder>(std::move(responder));
            });
        f.form()->applyButton()->click();
        QTRY_VERIFY(held);
        QVERIFY(!f.form()->cancelButton()->isEnabled());
        QVERIFY(!f.form()->previewButton()->isEnabled());
        QVERIFY(f.form()->applyButton()->isLoading());
        // Neither Esc nor a tap beside the dialog loses the run being applied.
        ModalBarrier* barrier = topBarrier(f.window);
        QTest::keyClick(barrier, Qt::Key_Escape);
        // The point (5, 5) lies in the corner of the barrier, beside the dialog and not on it.
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(f.form());
        QVERIFY(!f.result.isFinished());

        held->json(QJsonObject{{u"detail"_s, u"Dönem kapalı."_s}}, 422);
        QTRY_COMPARE(f.error(), u"Dönem kapalı."_s);
        // A refused run gives the button back and keeps the preview, so the user can try again
        // without another preview.
        QVERIFY(!f.form()->applyButton()->isLoading());
        QVERIFY(f.applyEnabled());
        // Compared as money because leaving the field rewrites its text: "1000" and "1.000,00" are
        // both 100000 kurus.
        QCOMPARE(InputRules::tryParseCurrency(f.text(u"chargeAmountField"_s)->text()),
                 std::optional(Money::fromKurus(100000)));
        // Dismissible again once the answer is in.
        QTest::keyClick(topBarrier(f.window), Qt::Key_Escape);
        QTRY_VERIFY(f.result.isFinished());
        // A run that failed and was then dismissed counts as not applied, so the caller gets
        // false.
        QCOMPARE(f.result.result(), false);
    }

    void cancel_closesWithFalse()
    {
        DialogFixture f;
        f.open();
        f.form()->cancelButton()->click();
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), false);
        QVERIFY(f.repo.service().requests().isEmpty());
    }

    void dueDate_isPickedWithinThreeYears_andSentAsItsLocalMidnight()
    {
        DialogFixture f;
        f.open();
        auto* due = f.form()->findChild<AppDateField*>(u"dueDateField"_s);
        QDate first;
        QDate last;
        // Replaces the calendar with a function that notes the allowed range and answers at once
        // with 10 April. It captures local variables by reference, so it may run only while this
        // test does.
        due->setPicker([&](QWidget*, QDate current, QDate firstDate, QDate lastDate) {
            first = firstDate;
            last = lastDate;
            Q_UNUSED(current);
            return QtFuture::makeReadyFuture(std::optional(QDate(2026, 4, 10)));
        });
        due->click();
        QTRY_COMPARE(due->shownText(), u"10.04.2026"_s);
        // Three years either way of 2026, both ends on 1 January: in 2029 that day alone can be
        // picked.
        QCOMPARE(first, QDate(2023, 1, 1));
        QCOMPARE(last, QDate(2029, 1, 1));
        f.fillAmount();
        f.preview(preview(tenAmounts(u"100.00"_s)));
        QCOMPARE(bodyOf(f.previews().last()).value(u"due_at"_s).toString(),
                 json::instantText(QDateTime(QDate(2026, 4, 10), QTime(0, 0))));
        QVERIFY(f.applyEnabled()); // a new due date keeps the preview
    }
};

VELMORA_TEST(TestChargeRunDialog)
#include "tst_charge_run_dialog.moc"
