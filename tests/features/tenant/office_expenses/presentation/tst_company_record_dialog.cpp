/*
 * Drives the company record dialog through its widgets against a recording test service, then
 * compares the JSON it sends, the errors it shows and whether its future finishes.
 * RecordDialogFixture holds the service, the host window and the result. A test registers an
 * answer, builds an input, opens the form, fills it by object name, and calls save or refuse.
 * refuse has to come before any request, since it demands an empty request log. The clock is
 * passed in with the input, which keeps the default dates fixed.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "../../dues/presentation/dues_dialog_support.h"
#include "features/tenant/office_expenses/presentation/company_record_dialog.h"
#include "features/tenant/office_expenses/presentation/record_info_panel.h"
#include "model_table.h"
#include "repository_fixture.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/token_label.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QApplication>
#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::dues;
using namespace Qt::StringLiterals;

namespace {

namespace recordFixtures = company_operations_fixtures;

const QString kRecordCompany = u"t-marmara"_s;
// Late December is useful here: a default ten days ahead lands on 4 January 2027, so a date that
// fails to cross the year end shows up. Tests that depend on another month or on milliseconds
// replace input.now.
const QDateTime kRecordNow(QDate(2026, 12, 25), QTime(16, 30));
// An explicit null. QJsonObject::value gives Undefined for a missing key, and that does not equal
// Null, so comparing with this constant also proves that the key was sent.
const QJsonValue kRecordNull(QJsonValue::Null);

// Members are destroyed in reverse order, so the window and the dialog inside it go before repo,
// whose client the dialog's repository points to. Keep repo declared first.
struct RecordDialogFixture {
    RepositoryFixture repo;
    QWidget window;
    QFuture<bool> result;

    // The window has to be shown before a dialog opens, because the tests ask isVisible(), which
    // is false for as long as an ancestor is hidden.
    RecordDialogFixture()
    {
        repo.activeTenant().set(kRecordCompany);
        window.resize(1100, 900);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // Gives the least that a form needs: two offices, one vendor and the fixed clock. The second
    // office is the first with another id and name, so a test can tell which of them was sent.
    // Records such as the vehicle or the subscription are left for the test to add.
    RecordDialogInput input(CompanyRecordKind kind)
    {
        RecordDialogInput input{.kind = kind,
                                .repository =
                                    CompanyOperationsRepository({&repo.client(), kRecordCompany})};
        input.offices = {
            CompanyOfficeModel::fromJson(recordFixtures::office()),
            CompanyOfficeModel::fromJson(with(with(recordFixtures::office(), u"id"_s, u"of-2"_s),
                                              u"name"_s, u"Kadıköy şube"_s))};
        input.vendors = {VendorModel::fromJson(recordFixtures::vendor())};
        input.now = kRecordNow;
        return input;
    }

    // Starts the dialog, keeps its future in result, and waits for the form to appear under the
    // window. QTRY_VERIFY contains a bare return, which does not compile in a function with a
    // return value, hence the lambda around it. On a timeout the test is marked as failed, but
    // this function still carries on.
    CompanyRecordForm* open(RecordDialogInput input)
    {
        result = showCompanyRecordDialog(&window, std::move(input));
        [&] { QTRY_VERIFY(window.findChild<CompanyRecordForm*>()); }();
        return form();
    }

    // Looks the form up afresh on each call, so no pointer outlives the dialog. It gives null when
    // no form is there, which means the helpers below need open() to have succeeded.
    CompanyRecordForm* form() const { return window.findChild<CompanyRecordForm*>(); }
    // Finds a field by its object name. The names are therefore part of what the form promises:
    // renaming one there makes this return null and the test crash on its next use.
    AppTextField* field(const QString& name) const
    {
        return form()->findChild<AppTextField*>(name);
    }
    template <typename T> T* widget(const QString& name) const
    {
        return form()->findChild<T*>(name);
    }
    // A missing error widget and one without a message both give an empty string, so this can be
    // polled with QTRY_COMPARE before the error has arrived.
    QString errorLine() const
    {
        const auto* line = window.findChild<TenantErrorText*>(u"dialogErrorText"_s);
        return line && line->message() ? *line->message() : QString();
    }
    QList<devservice::RecordedRequest> sent(const QByteArray& method, const QString& path)
    {
        return repo.service().requestsTo(method, path);
    }
    // Saves and waits for the one request it sends.
    QJsonObject save(const QByteArray& method, const QString& path)
    {
        // The wait is for exactly one request of this method and path, counted from the start of
        // the fixture. A second save to the same path would find two and time out. The request has
        // been recorded when this returns, but its answer may still be on the way, so a test that
        // expects the dialog to close has to wait for result.
        form()->save();
        [&] { QTRY_COMPARE(sent(method, path).size(), 1); }();
        return sent(method, path).first().json().toObject();
    }
    // Saves and checks that nothing goes out.
    void refuse()
    {
        // Runs the pending events once, so that a request queued by the save would reach the log.
        // The whole log has to be empty, not just one path, and the future has to be unfinished,
        // which means the dialog is still open. A failed QVERIFY leaves this helper but not the
        // calling test.
        form()->save();
        QCoreApplication::processEvents();
        QVERIFY(repo.service().requests().isEmpty());
        QVERIFY(!result.isFinished());
    }
    // Needs the exact text of a TokenLabel, not a part of it. isVisibleTo leaves out labels inside
    // a hidden section, so text that exists but is not on show does not count.
    bool showsText(const QString& text) const
    {
        const auto labels = window.findChildren<TokenLabel*>();
        return std::any_of(labels.begin(), labels.end(), [&](const TokenLabel* label) {
            return label->isVisibleTo(&window) && label->text() == text;
        });
    }
};

// Fills enough for an owned office to be saved. The rent fields stay as they are, for tests that
// switch to a rented office.
void fillOffice(RecordDialogFixture& f)
{
    typeInto(f.field(u"recordOfficeName"_s), u"Kadıköy şube"_s);
    typeInto(f.field(u"recordOfficeAddress"_s), u"Moda Cad. 12"_s);
    typeInto(f.field(u"recordOfficeCity"_s), u"İstanbul"_s);
}

// Types the net amount and then replaces it with its grouped form, so the save has to read
// "1.234,56" as 1234.56 and not stop at the thousands dot. The category, office and tax keep their
// opening values.
void fillExpense(RecordDialogFixture& f)
{
    typeInto(f.field(u"recordExpenseTitle"_s), u"Toner"_s);
    typeInto(f.field(u"recordNet"_s), u"1234,56"_s);
    // As the field shows it once it is left.
    f.field(u"recordNet"_s)->setText(u"1.234,56"_s);
}

} // namespace

class TestCompanyRecordDialog : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the theme is in place before a dialog is
    // built.
    void initTestCase() { applyThemeForTest(); }

    // The kind is stored as an int and cast back in the test. The rows without "Yeni" are for
    // kinds that hang on another record, such as a bill on its subscription or fuel on its
    // vehicle.
    void header_ofEveryKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("office") << int(CompanyRecordKind::Office) << u"Yeni ofis"_s;
        QTest::newRow("subscription") << int(CompanyRecordKind::Subscription) << u"Yeni abonelik"_s;
        QTest::newRow("bill") << int(CompanyRecordKind::Bill) << u"Merkez ofis elektrik faturası"_s;
        QTest::newRow("vehicle") << int(CompanyRecordKind::Vehicle) << u"Yeni araç"_s;
        QTest::newRow("fuel") << int(CompanyRecordKind::Fuel) << u"34 VLM 216 yakıt alımı"_s;
        QTest::newRow("maintenance")
            << int(CompanyRecordKind::Maintenance) << u"34 VLM 216 bakım kaydı"_s;
        QTest::newRow("expense") << int(CompanyRecordKind::Expense) << u"Yeni şirket gideri"_s;
        QTest::newRow("payment") << int(CompanyRecordKind::Payment) << u"Gider ödemesini kaydet"_s;
        QTest::newRow("vendor") << int(CompanyRecordKind::Vendor) << u"Yeni tedarikçi"_s;
        QTest::newRow("vendor contract")
            << int(CompanyRecordKind::VendorContract) << u"Deniz Mali Müşavirlik sözleşmesi"_s;
        QTest::newRow("asset") << int(CompanyRecordKind::Asset) << u"Yeni demirbaş"_s;
    }
    void header_ofEveryKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        RecordDialogFixture f;
        RecordDialogInput input = f.input(CompanyRecordKind(kind));
        input.subscription = OfficeSubscriptionModel::fromJson(recordFixtures::subscription());
        input.vehicle = CompanyVehicleModel::fromJson(recordFixtures::vehicle());
        input.vendor = VendorModel::fromJson(recordFixtures::vendor());
        // An expense in the input turns the Expense kind into an edit titled "Gideri düzenle", so
        // it is given to the payment alone. The vehicle and the vendor can be set for every row:
        // their own kinds still open with a "Yeni" title.
        if (CompanyRecordKind(kind) == CompanyRecordKind::Payment)
            input.expense = CompanyExpenseModel::fromJson(recordFixtures::expense());
        f.open(input);
        auto* modal = AppModal::containing(f.form());
        QVERIFY(modal);
        QCOMPARE(modal->title(), title);
        QCOMPARE(modal->maxWidth(), 720);
    }

    // A second save while the first is under way must not send again, and a 409 must leave the
    // form ready for another try. save() is called on the form itself, so a disabled button cannot
    // hide the second press from the test.
    void twoQuickPresses_sendOneRequest_andAFailureKeepsTheValues()
    {
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/offices"_s,
                      QJsonObject{{u"detail"_s, u"Bu adla bir ofis zaten var."_s}}, 409);
        f.open(f.input(CompanyRecordKind::Office));
        fillOffice(f);
        f.form()->save();
        f.form()->save();
        // The detail text of the answer is shown as it came. Waiting for it also means that the
        // request has ended before the checks below.
        QTRY_COMPARE(f.errorLine(), u"Bu adla bir ofis zaten var."_s);
        QCOMPARE(f.sent("POST", u"/company-operations/offices"_s).size(), 1);
        QCOMPARE(f.field(u"recordOfficeName"_s)->text(), u"Kadıköy şube"_s);
        QCOMPARE(f.field(u"recordOfficeCity"_s)->text(), u"İstanbul"_s);
        // After a failure the dialog stays open and its button works again. Without the second
        // check a form could keep the typed values and still be impossible to send.
        QVERIFY(!f.result.isFinished());
        QVERIFY(f.form()->submission()->submitButton()->isEnabled());
    }

    // Rent details typed while the office was rented must not leak into the body once it is
    // switched back to owned. Segment 1 is rented and segment 0 is owned.
    void office_rentedThenOwned_sendsNullRentKeys_andClosesWithTrue()
    {
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/offices"_s,
                      with(recordFixtures::office(), u"id"_s, u"of-9"_s), 201);
        f.open(f.input(CompanyRecordKind::Office));
        fillOffice(f);
        auto* occupancy = f.widget<SegmentedControl>(u"recordOfficeOccupancy"_s);
        occupancy->segment(1)->click();
        QVERIFY(f.widget<QWidget>(u"recordOfficeRent"_s)->isVisible());
        typeInto(f.field(u"recordOfficeRentAmount"_s), u"12.000"_s);
        typeInto(f.field(u"recordOfficeLandlord"_s), u"Moda Emlak"_s);
        typeInto(f.field(u"recordOfficeRentDay"_s), u"5"_s);
        // The switch back comes after the typing on purpose: the hidden fields may still hold text
        // at this point, so the save has to go by the occupancy and not by what the fields
        // contain.
        occupancy->segment(0)->click();
        QVERIFY(!f.widget<QWidget>(u"recordOfficeRent"_s)->isVisible());
        QVERIFY(f.showsText(u"Ofis mülkü şirkete aittir; kira bilgisi girilmez."_s));

        const QJsonObject body = f.save("POST", u"/company-operations/offices"_s);

        QCOMPARE(body.value(u"occupancy_type"_s), QJsonValue(u"OWNED"_s));
        // The four keys have to be present with null, not left out. The contains check comes first
        // so that a failure names the missing key.
        for (const QString& key :
             {u"monthly_rent"_s, u"landlord_name"_s, u"deposit_amount"_s, u"rent_payment_day"_s}) {
            QVERIFY2(body.contains(key), qPrintable(key));
            QCOMPARE(body.value(key), kRecordNull);
        }
        // save() returned as soon as the request was recorded, so the 201 answer and the closing
        // that follows still need a wait.
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), true);
    }

    // Covers both edges of the range 1 to 28: 0 and 29 are refused, 28 is sent. An empty day is
    // allowed and becomes null, so "empty" and "0" are different cases.
    void office_rentPaymentDay_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QJsonValue>("sent"); // undefined: refused
        QTest::newRow("29") << u"29"_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("0") << u"0"_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("empty") << u""_s << kRecordNull;
        QTest::newRow("28") << u"28"_s << QJsonValue(28);
    }
    void office_rentPaymentDay()
    {
        QFETCH(QString, day);
        QFETCH(QJsonValue, sent);
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/offices"_s, recordFixtures::office(), 201);
        f.open(f.input(CompanyRecordKind::Office));
        fillOffice(f);
        f.form()->setRented(true);
        typeInto(f.field(u"recordOfficeRentAmount"_s), u"9000"_s);
        typeInto(f.field(u"recordOfficeRentDay"_s), day);
        // Undefined cannot occur as a value in a sent body, so it serves as the mark for a refused
        // row. The error belongs to the day field, not to the error line of the dialog.
        if (sent.isUndefined()) {
            f.refuse();
            QCOMPARE(f.field(u"recordOfficeRentDay"_s)->errorText(),
                     std::optional(u"1 ile 28 arasında bir gün girin."_s));
            return;
        }
        const QJsonObject body = f.save("POST", u"/company-operations/offices"_s);
        // The day goes out as a JSON number, while the rent goes out as a string with two
        // decimals: "9000" typed becomes "9000.00".
        QCOMPARE(body.value(u"rent_payment_day"_s), sent);
        QCOMPARE(body.value(u"monthly_rent"_s), QJsonValue(u"9000.00"_s));
    }

    // An edit starts from the object the service delivered and overlays the form's values, so keys
    // the form does not change survive the PUT. The expected body is built from the same raw
    // object to prove it.
    void office_edit_sendsTheRawKeysButIdAndCreatedAt()
    {
        RecordDialogFixture f;
        f.repo.answer("PUT", u"/company-operations/offices/of-1"_s, QJsonObject{});
        RecordDialogInput input = f.input(CompanyRecordKind::Office);
        QJsonObject raw = recordFixtures::office();
        raw.insert(u"created_at"_s, u"2026-01-02T08:00:00Z"_s);
        // No step below touches this key, so it has to come back exactly as it went in. A body
        // built from the form's fields alone could lose it.
        raw.insert(u"phone_e164"_s, u"+902165550101"_s);
        raw.insert(u"deposit_amount"_s, u"28000"_s);
        raw.insert(u"rent_payment_day"_s, 5);
        input.office = CompanyOfficeModel::fromJson(raw);
        f.open(input);
        QCOMPARE(f.form()->title(), u"Ofisi düzenle"_s);
        // Stored amounts open with a decimal comma, two decimals and no thousands dot: "28000" is
        // shown as "28000,00" and sent as "28000.00".
        QCOMPARE(f.field(u"recordOfficeRentAmount"_s)->text(), u"14000,00"_s);
        QCOMPARE(f.field(u"recordOfficeDeposit"_s)->text(), u"28000,00"_s);
        QCOMPARE(f.field(u"recordOfficeRentDay"_s)->text(), u"5"_s);
        QVERIFY(f.widget<SwitchRow>(u"recordOfficeHeadquarters"_s)->isOn());
        typeInto(f.field(u"recordOfficeName"_s), u"Merkez ofis (Moda)"_s);

        const QJsonObject body = f.save("PUT", u"/company-operations/offices/of-1"_s);

        QJsonObject expected = raw;
        expected.remove(u"id"_s);
        expected.remove(u"created_at"_s);
        expected.insert(u"name"_s, u"Merkez ofis (Moda)"_s);
        expected.insert(u"district"_s, kRecordNull);
        expected.insert(u"deposit_amount"_s, u"28000.00"_s);
        expected.insert(u"monthly_rent"_s, u"14000.00"_s);
        expected.insert(u"address_line"_s, u"Bağdat Cad. 210"_s);
        // Compares whole objects, so an extra key fails as surely as a missing one. A new key in
        // the form's body has to be added to expected as well.
        QCOMPARE(body, expected);
    }

    // An office makes the scope OFFICE. Without one, a phone line counts for the whole COMPANY;
    // electricity without an office is refused, which has its own test below.
    void subscription_scopeFollowsTypeAndOffice_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("office"); // empty: none chosen
        QTest::addColumn<QString>("scope");
        QTest::newRow("phone without office") << u"Telefon"_s << QString() << u"COMPANY"_s;
        QTest::newRow("phone with office") << u"Telefon"_s << u"Kadıköy şube"_s << u"OFFICE"_s;
        QTest::newRow("electricity") << u"Elektrik"_s << u"Merkez ofis"_s << u"OFFICE"_s;
    }
    void subscription_scopeFollowsTypeAndOffice()
    {
        QFETCH(QString, type);
        QFETCH(QString, office);
        QFETCH(QString, scope);
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/subscriptions"_s,
                      recordFixtures::subscription(), 201);
        f.open(f.input(CompanyRecordKind::Subscription));
        auto* types = f.widget<AppDropdownFormField>(u"recordSubscriptionType"_s);
        // The type is chosen before the provider because a change of type clears the provider
        // field. The dropdown is left alone when it already stands on the wanted type.
        if (types->currentText() != type)
            choose(types, type);
        auto* offices = f.widget<AppDropdownFormField>(u"recordOfficePicker"_s);
        // The company-wide entry has to be there for the phone and absent for electricity, so the
        // picker's entries depend on the type and are read after it is set.
        QCOMPARE(entries(offices).contains(u"Şirket geneli"_s), type == u"Telefon");
        if (!office.isEmpty())
            choose(offices, office);
        typeInto(f.field(u"recordSubscriptionName"_s), u"Merkez hat"_s);
        const QString provider = f.form()->providerChoices().first();
        QVERIFY(f.form()->chooseProvider(provider));

        const QJsonObject body = f.save("POST", u"/company-operations/subscriptions"_s);

        QCOMPARE(body.value(u"scope"_s).toString(), scope);
        // Maps the chosen name back to its id: "Merkez ofis" is of-1 and the other office is of-2.
        // No choice has to give null, not an empty string.
        QCOMPARE(body.value(u"office_id"_s),
                 office.isEmpty() ? kRecordNull
                                  : QJsonValue(office == u"Merkez ofis" ? u"of-1"_s : u"of-2"_s));
        QCOMPARE(body.value(u"provider_name"_s), QJsonValue(provider));
        // Neither value was typed. The start day comes from the clock in the input, and blank
        // identifiers give an empty object, not null.
        QCOMPARE(body.value(u"starts_on"_s), QJsonValue(u"2026-12-25"_s));
        QCOMPARE(body.value(u"identifiers"_s), QJsonValue(QJsonObject()));
    }

    void subscription_electricityWithoutOffice_isRefused()
    {
        RecordDialogFixture f;
        f.open(f.input(CompanyRecordKind::Subscription));
        // The name and the provider are filled so that the missing office is the only reason left
        // for the refusal.
        typeInto(f.field(u"recordSubscriptionName"_s), u"Merkez elektrik"_s);
        QVERIFY(f.form()->chooseProvider(f.form()->providerChoices().first()));
        f.refuse();
        QVERIFY(f.showsText(u"Ofis seçin."_s));
        // Under the office picker, which shows the refusal as a field does.
        auto* picker = f.widget<AppDropdownFormField>(u"recordOfficePicker"_s);
        auto* refusal = f.widget<QWidget>(u"recordOfficeError"_s);
        QVERIFY(picker->hasError());
        QCOMPARE(picker->accessibleDescription(), u"Ofis seçin."_s);
        // Both boxes are taken in global coordinates, since the two widgets need not share a
        // parent.
        const QRect pickerBox(picker->mapToGlobal(QPoint(0, 0)), picker->size());
        const QRect refusalBox(refusal->mapToGlobal(QPoint(0, 0)), refusal->size());
        // QRect::bottom() is top + height - 1, so touching boxes differ by 1. For a picker at top
        // 100 and height 40, bottom is 139: an error line at 144 gives 5 and passes, while one at
        // 151 gives 12 and fails.
        QVERIFY(refusalBox.top() >= pickerBox.bottom());
        QVERIFY(refusalBox.top() - pickerBox.bottom() < 12);
        QCOMPARE(refusalBox.left(), pickerBox.left());

        // The choice alone has to clear both the marked picker and the message, without another
        // save.
        choose(picker, u"Merkez ofis"_s);
        QVERIFY(!picker->hasError());
        QVERIFY(!f.showsText(u"Ofis seçin."_s));
    }

    // The office rule speaks only once a save was refused, never as a standing hint.
    void subscription_officeRule_showsOnlyAfterARefusedSave_data()
    {
        QTest::addColumn<QString>("type"); // empty: the form's first type
        QTest::newRow("first type") << QString();
        QTest::newRow("water") << u"Su"_s;
        QTest::newRow("phone, office optional") << u"Telefon"_s;
    }
    // Opens the form and, except in the first row, picks a type, but does not save. Changing the
    // type rebuilds what the office picker offers, and that must not bring up the message either.
    void subscription_officeRule_showsOnlyAfterARefusedSave()
    {
        QFETCH(QString, type);
        RecordDialogFixture f;
        f.open(f.input(CompanyRecordKind::Subscription));
        if (!type.isEmpty())
            choose(f.widget<AppDropdownFormField>(u"recordSubscriptionType"_s), type);
        QCoreApplication::processEvents(); // the dialog laid out as a person sees it
        QVERIFY(!f.showsText(u"Ofis seçin."_s));
    }

    // Each row leaves the provider field in a state that was not picked from the list, by a
    // different route. The name and the office are valid, so the provider alone causes the
    // refusal.
    void subscription_providerMustBeChosenFromTheList_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("type changed after choosing") << u"type"_s;
        QTest::newRow("name typed, not chosen") << u"typed"_s;
        QTest::newRow("chosen then edited") << u"edited"_s;
    }
    void subscription_providerMustBeChosenFromTheList()
    {
        QFETCH(QString, how);
        RecordDialogFixture f;
        f.open(f.input(CompanyRecordKind::Subscription));
        typeInto(f.field(u"recordSubscriptionName"_s), u"Merkez su"_s);
        choose(f.widget<AppDropdownFormField>(u"recordOfficePicker"_s), u"Merkez ofis"_s);
        // Taken from the list itself, so the "typed" row enters a name that does exist there. It
        // is refused all the same: the form goes by the act of choosing and not by matching text.
        const QString listed = f.form()->providerChoices().first();
        if (how == u"type") {
            QVERIFY(f.form()->chooseProvider(listed));
            // Providers belong to a type, so a change of type has to empty the field. Otherwise an
            // electricity company could stay on a water subscription.
            choose(f.widget<AppDropdownFormField>(u"recordSubscriptionType"_s), u"Su"_s);
            QCOMPARE(f.field(u"recordSubscriptionProvider"_s)->text(), QString());
        } else if (how == u"typed") {
            typeInto(f.field(u"recordSubscriptionProvider"_s), listed);
        } else {
            QVERIFY(f.form()->chooseProvider(listed));
            // typeInto replaces the whole text, so this leaves the listed name with an ending
            // added. The earlier choice must no longer count.
            typeInto(f.field(u"recordSubscriptionProvider"_s), listed + u" A.Ş."_s);
        }
        f.refuse();
        QCOMPARE(f.field(u"recordSubscriptionProvider"_s)->errorText(),
                 std::optional(u"Hizmet sağlayıcı seçin."_s));
    }

    // The catalogue has no names for "Diğer", so with the vendors cleared there is nothing to
    // choose. The form then points to the vendor tab instead of accepting free text.
    void subscription_withoutVendorsOrCatalogue_cannotBeSaved()
    {
        RecordDialogFixture f;
        RecordDialogInput input = f.input(CompanyRecordKind::Subscription);
        input.vendors.clear();
        f.open(input);
        choose(f.widget<AppDropdownFormField>(u"recordSubscriptionType"_s), u"Diğer"_s);
        QVERIFY(f.form()->providerChoices().isEmpty());
        QVERIFY(f.showsText(u"Önce Tedarikçiler sekmesinden firma ekleyin."_s));
        typeInto(f.field(u"recordSubscriptionName"_s), u"Kargo anlaşması"_s);
        choose(f.widget<AppDropdownFormField>(u"recordOfficePicker"_s), u"Merkez ofis"_s);
        typeInto(f.field(u"recordSubscriptionProvider"_s), u"Yurtiçi Kargo"_s);
        // A name that is not offered is turned down with false, and the text typed before it does
        // not help: the save is still refused.
        QVERIFY(!f.form()->chooseProvider(u"Yurtiçi Kargo"_s));
        f.refuse();
    }

    // The number is trimmed before it is sent, and identifiers left blank are omitted from the
    // object instead of going out as null or empty strings.
    void subscription_onlyTheInstallationNumber_sendsThatKeyAlone()
    {
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/subscriptions"_s,
                      recordFixtures::subscription(), 201);
        f.open(f.input(CompanyRecordKind::Subscription));
        typeInto(f.field(u"recordSubscriptionName"_s), u"Merkez elektrik"_s);
        choose(f.widget<AppDropdownFormField>(u"recordOfficePicker"_s), u"Merkez ofis"_s);
        QVERIFY(f.form()->chooseProvider(f.form()->providerChoices().first()));
        typeInto(f.field(u"recordSubscriptionInstallation"_s), u" 79415008 "_s);
        const QJsonObject body = f.save("POST", u"/company-operations/subscriptions"_s);
        QCOMPARE(body.value(u"identifiers"_s),
                 QJsonValue(QJsonObject{{u"abone_tesisat_no"_s, u"79415008"_s}}));
    }

    // Checks the defaults worked out from the clock of 25 December 2026, then the running total.
    // The second date is ten days later, so it falls in the next year while the billing year and
    // month stay at December 2026.
    void bill_opensOnTheDaysOfTheClock_andTotalsOnlyAfterAChange()
    {
        RecordDialogFixture f;
        RecordDialogInput input = f.input(CompanyRecordKind::Bill);
        input.subscription = OfficeSubscriptionModel::fromJson(recordFixtures::subscription());
        f.open(input);
        QCOMPARE(f.widget<AppDateField>(u"recordSecondDate"_s)->date(), QDate(2027, 1, 4));
        QCOMPARE(f.widget<AppDateField>(u"recordSecondDate"_s)->shownText(), u"04.01.2027"_s);
        QCOMPARE(f.widget<AppDateField>(u"recordMainDate"_s)->date(), QDate(2026, 12, 25));
        // The main date can be picked from 2000 up to the end of the twentieth year after the
        // clock's year: 2026 + 20 = 2046.
        QCOMPARE(f.widget<AppDateField>(u"recordMainDate"_s)->lastDate(), QDate(2046, 12, 31));
        QCOMPARE(f.widget<AppDateField>(u"recordMainDate"_s)->firstDate(), QDate(2000, 1, 1));
        // With the clock in 2026 the list runs from three years before it to four years after it,
        // which makes eight entries.
        QCOMPARE(entries(f.widget<AppDropdownFormField>(u"recordBillYear"_s)),
                 (QStringList{u"2023"_s, u"2024"_s, u"2025"_s, u"2026"_s, u"2027"_s, u"2028"_s,
                              u"2029"_s, u"2030"_s}));
        QCOMPARE(f.widget<AppDropdownFormField>(u"recordBillYear"_s)->currentText(), u"2026"_s);
        QCOMPARE(f.widget<AppDropdownFormField>(u"recordBillMonth"_s)->currentText(), u"Aralık"_s);
        QCOMPARE(f.field(u"recordTax"_s)->text(), u"0,00"_s);
        // The total stays blank on opening, although the tax already reads 0,00. It is filled once
        // an amount changes: 1234,56 + 0,00 first, then 1234,56 + 100 = 1334,56.
        QCOMPARE(f.field(u"recordTotal"_s)->text(), QString());
        typeInto(f.field(u"recordNet"_s), u"1234,56"_s);
        QCOMPARE(f.field(u"recordTotal"_s)->text(), u"1234,56"_s);
        typeInto(f.field(u"recordTax"_s), u"100"_s);
        QCOMPARE(f.field(u"recordTotal"_s)->text(), u"1334,56"_s);
    }

    // Consumption is read differently from money. A decimal comma becomes a point and a whole
    // number gains one decimal, so "100" is sent as "100.0". The grouped "1.234,5" is not taken as
    // a number; it goes out as null and does not stop the save.
    void bill_consumption_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonValue>("sent");
        QTest::newRow("comma") << u"12,5"_s << QJsonValue(u"12.5"_s);
        QTest::newRow("whole") << u"100"_s << QJsonValue(u"100.0"_s);
        QTest::newRow("grouped") << u"1.234,5"_s << kRecordNull;
        QTest::newRow("empty") << u""_s << kRecordNull;
    }
    void bill_consumption()
    {
        QFETCH(QString, typed);
        QFETCH(QJsonValue, sent);
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/subscriptions/sub-1/bills"_s, QJsonObject{},
                      201);
        RecordDialogInput input = f.input(CompanyRecordKind::Bill);
        input.subscription = OfficeSubscriptionModel::fromJson(recordFixtures::subscription());
        f.open(input);
        typeInto(f.field(u"recordNet"_s), u"500"_s);
        typeInto(f.field(u"recordConsumption"_s), typed);
        const QJsonObject body = f.save("POST", u"/company-operations/subscriptions/sub-1/bills"_s);
        QCOMPARE(body.value(u"consumption_amount"_s), sent);
        // The due date lies in 2027 and the period in 2026: the period is taken from the year and
        // month dropdowns and not from the due date. The period parts are JSON numbers, the
        // amounts are strings.
        QCOMPARE(body.value(u"due_date"_s), QJsonValue(u"2027-01-04"_s));
        QCOMPARE(body.value(u"total_amount"_s), QJsonValue(u"500.00"_s));
        QCOMPARE(body.value(u"period_year"_s), QJsonValue(2026));
        QCOMPARE(body.value(u"period_month"_s), QJsonValue(12));
    }

    // The payment day may not be later than the clock's day; only the day counts.
    void paymentDate_data()
    {
        // For bills and expenses the rule holds while the record is marked as paid; a pending one
        // may carry a later date because none is sent. A payment has no such switch, so its rows
        // have paid set to true.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<bool>("refused");
        const auto bill = int(CompanyRecordKind::Bill);
        const auto expense = int(CompanyRecordKind::Expense);
        const auto payment = int(CompanyRecordKind::Payment);
        QTest::newRow("paid bill tomorrow") << bill << true << 1 << true;
        QTest::newRow("paid bill today") << bill << true << 0 << false;
        QTest::newRow("pending bill tomorrow") << bill << false << 1 << false;
        QTest::newRow("paid expense tomorrow") << expense << true << 1 << true;
        QTest::newRow("paid expense today") << expense << true << 0 << false;
        QTest::newRow("pending expense tomorrow") << expense << false << 1 << false;
        QTest::newRow("payment tomorrow") << payment << true << 1 << true;
        QTest::newRow("payment yesterday") << payment << true << -1 << false;
    }
    void paymentDate()
    {
        QFETCH(int, kind);
        QFETCH(bool, paid);
        QFETCH(int, daysAhead);
        QFETCH(bool, refused);
        RecordDialogFixture f;
        const QString path = kind == int(CompanyRecordKind::Bill)
                                 ? u"/company-operations/subscriptions/sub-1/bills"_s
                             : kind == int(CompanyRecordKind::Expense)
                                 ? u"/company-operations/expenses"_s
                                 : u"/company-operations/expenses/ce-1/payment"_s;
        f.repo.answer("POST", path, recordFixtures::expense(), 201);
        RecordDialogInput input = f.input(CompanyRecordKind(kind));
        input.subscription = OfficeSubscriptionModel::fromJson(recordFixtures::subscription());
        // The expense is made pending, so that the form records a payment for something still
        // open.
        if (kind == int(CompanyRecordKind::Payment))
            input.expense = CompanyExpenseModel::fromJson(
                with(recordFixtures::expense(), u"payment_status"_s, u"PENDING"_s));
        f.open(input);
        if (kind == int(CompanyRecordKind::Expense))
            fillExpense(f);
        else if (kind == int(CompanyRecordKind::Bill))
            typeInto(f.field(u"recordNet"_s), u"250"_s);
        // The switch opens on paid, so one click makes the record pending. The payment form must
        // not get here, which its rows ensure with paid set to true.
        if (!paid)
            f.widget<SwitchRow>(u"recordPaidSwitch"_s)->toggle()->click();
        QCOMPARE(f.widget<QWidget>(u"recordPaymentFields"_s)->isVisible(), paid);
        // Set on the form directly and also when the payment fields are hidden, which lets the
        // pending rows prove that a leftover date is ignored. One day ahead is 26 December,
        // against a clock of 25 December 16:30.
        f.form()->setPaymentDate(kRecordNow.date().addDays(daysAhead));
        if (refused) {
            f.refuse();
            // This refusal appears in the error line of the dialog, unlike the field errors
            // checked elsewhere.
            QCOMPARE(f.errorLine(), u"Ödeme tarihi gelecekte olamaz."_s);
            return;
        }
        const QJsonObject body = f.save("POST", path);
        // A pending record sends both payment keys as null. A paid one sends the day without a
        // time, and the method is the bank transfer the form opens with.
        QCOMPARE(body.value(u"paid_on"_s),
                 paid ? QJsonValue(kRecordNow.date().addDays(daysAhead).toString(Qt::ISODate))
                      : kRecordNull);
        QCOMPARE(body.value(u"payment_method"_s),
                 paid ? QJsonValue(u"BANK_TRANSFER"_s) : kRecordNull);
        // The payment body has no status key, so there is nothing to compare for that kind.
        if (kind != int(CompanyRecordKind::Payment))
            QCOMPARE(body.value(u"payment_status"_s), QJsonValue(paid ? u"PAID"_s : u"PENDING"_s));
    }

    // The record being paid is shown as category and amount, and the body is compared as a whole:
    // the day from the clock and the chosen method, with nothing else alongside.
    void payment_showsTheExpenseAndSendsTwoKeys()
    {
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/expenses/ce-1/payment"_s, QJsonObject{});
        RecordDialogInput input = f.input(CompanyRecordKind::Payment);
        input.expense = CompanyExpenseModel::fromJson(recordFixtures::expense());
        f.open(input);
        QVERIFY(f.showsText(u"Ofis kirası · ₺14.000,00"_s));
        choose(f.widget<AppDropdownFormField>(u"recordPaymentMethod"_s), u"Nakit"_s);
        QCOMPARE(f.save("POST", u"/company-operations/expenses/ce-1/payment"_s),
                 (QJsonObject{{u"paid_on"_s, u"2026-12-25"_s}, {u"payment_method"_s, u"CASH"_s}}));
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), true);
    }

    // Giving an office to a new expense makes it a rent entry. Title, counterparty, amount,
    // category and office are filled from that office and the clock, and the save works without
    // anything being typed.
    void expense_rentOfARentedOffice_isPrefilled()
    {
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/expenses"_s, recordFixtures::expense(), 201);
        RecordDialogInput input = f.input(CompanyRecordKind::Expense);
        input.now = QDateTime(QDate(2026, 3, 14), QTime(9, 0));
        // The name differs from the one in input.offices by its capital O. The title shows this
        // one, while the picker further down shows "Merkez ofis" from the list, so the office is
        // matched by id and not by name.
        input.office = CompanyOfficeModel::fromJson(
            with(recordFixtures::office(), u"name"_s, u"Merkez Ofis"_s));
        f.open(input);
        // The month name and year come from the clock, here 14 March 2026, and not from the
        // office.
        QCOMPARE(f.field(u"recordExpenseTitle"_s)->text(), u"Merkez Ofis · Mart 2026 kira"_s);
        QCOMPARE(f.field(u"recordExpenseCounterparty"_s)->text(), u"Kadıköy Gayrimenkul"_s);
        QCOMPARE(f.field(u"recordNet"_s)->text(), u"14000,00"_s);
        QCOMPARE(f.field(u"recordTax"_s)->text(), u"0,00"_s);
        QCOMPARE(f.field(u"recordTotal"_s)->text(), u"14000,00"_s);
        QCOMPARE(f.widget<AppDropdownFormField>(u"recordExpenseCategory"_s)->currentText(),
                 u"Ofis kirası"_s);
        QCOMPARE(f.widget<AppDropdownFormField>(u"recordOfficePicker"_s)->currentText(),
                 u"Merkez ofis"_s);
        const QJsonObject body = f.save("POST", u"/company-operations/expenses"_s);
        QCOMPARE(body.value(u"office_id"_s), QJsonValue(u"of-1"_s));
        QCOMPARE(body.value(u"total_amount"_s), QJsonValue(u"14000.00"_s));
        QCOMPARE(body.value(u"expense_date"_s), QJsonValue(u"2026-03-14"_s));
    }

    void expense_new_offersTwelveCategoriesAndSendsTheTypedNet()
    {
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/expenses"_s, recordFixtures::expense(), 201);
        f.open(f.input(CompanyRecordKind::Expense));
        auto* categories = f.widget<AppDropdownFormField>(u"recordExpenseCategory"_s);
        QCOMPARE(categories->count(), 12);
        // Vehicle and fuel costs are not offered for a new expense. An existing one in such a
        // category can still be edited, as the last test shows.
        QVERIFY(!entries(categories).contains(u"Araç ve yakıt"_s));
        QVERIFY(!f.field(u"recordExpenseCustomCategory"_s)->isVisible());
        // The free category name appears with "Diğer gider" and is then required, so the save is
        // refused until it is filled. The refusal is tested first because refuse() needs an empty
        // request log.
        choose(categories, u"Diğer gider"_s);
        QVERIFY(f.field(u"recordExpenseCustomCategory"_s)->isVisible());
        fillExpense(f);
        f.refuse();
        QCOMPARE(f.field(u"recordExpenseCustomCategory"_s)->errorText(),
                 std::optional(u"Bu alan zorunludur."_s));
        typeInto(f.field(u"recordExpenseCustomCategory"_s), u"kargo"_s);
        const QJsonObject body = f.save("POST", u"/company-operations/expenses"_s);
        // Shows that the grouped text left by fillExpense is read correctly. With the tax at zero,
        // the total equals the net amount.
        QCOMPARE(body.value(u"net_amount"_s), QJsonValue(u"1234.56"_s));
        QCOMPARE(body.value(u"total_amount"_s), QJsonValue(u"1234.56"_s));
        QCOMPARE(body.value(u"category"_s), QJsonValue(u"OTHER"_s));
        QCOMPARE(body.value(u"custom_category"_s), QJsonValue(u"kargo"_s));
        QCOMPARE(body.value(u"office_id"_s), kRecordNull);
    }

    // The next oil change has to be above the current kilometre, and equal is not enough. The info
    // panel is worked out again as the fields change, before a save.
    void vehicle_nextOilChangeMustLieAboveTheCurrentKilometre_andThePlanFollows()
    {
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/vehicles"_s, recordFixtures::vehicle(), 201);
        f.open(f.input(CompanyRecordKind::Vehicle));
        auto* panel = f.widget<RecordInfoPanel>(u"recordInfoPanel"_s);
        QCOMPARE(panel->title(), u"İleriye dönük yağ bakım planı"_s);
        typeInto(f.field(u"recordVehiclePlate"_s), u"34 ABC 12"_s);
        typeInto(f.field(u"recordVehicleBrand"_s), u"Fiat"_s);
        typeInto(f.field(u"recordVehicleModel"_s), u"Doblo"_s);
        // A model year that is not a number does not stop the save; it is sent as null. The
        // refusal below comes from the kilometre rule alone.
        typeInto(f.field(u"recordVehicleYear"_s), u"2019a"_s);
        typeInto(f.field(u"recordVehicleKilometre"_s), u"12000"_s);
        typeInto(f.field(u"recordVehicleNextOil"_s), u"12000"_s);
        f.refuse();
        QCOMPARE(f.field(u"recordVehicleNextOil"_s)->errorText(),
                 std::optional(u"Güncel kilometreden büyük olmalıdır."_s));
        typeInto(f.field(u"recordVehicleNextOil"_s), u"15000"_s);
        // The plan adds the opening interval of 10.000 km twice to the typed 15.000, giving 25.000
        // and 35.000. The first change is 15.000 - 12.000 = 3.000 km away.
        QCOMPARE(panel->title(), u"Yağ bakım planı: 15.000 → 25.000 → 35.000 km"_s);
        QVERIFY(panel->text().startsWith(u"İlk değişim 3.000 km sonra. "_s));
        QCOMPARE(entries(f.widget<AppDropdownFormField>(u"recordVehicleInterval"_s)).at(1),
                 u"7.500 km"_s);
        const QJsonObject body = f.save("POST", u"/company-operations/vehicles"_s);
        QCOMPARE(body.value(u"model_year"_s), kRecordNull);
        QCOMPARE(body.value(u"ownership_type"_s), QJsonValue(u"OWNED"_s));
        QCOMPARE(body.value(u"oil_change_interval_km"_s), QJsonValue(10000));
        QCOMPARE(body.value(u"current_kilometer"_s), QJsonValue(12000));
    }

    // An untouched form sends the moment in input.now down to the millisecond. Picking a day sends
    // midnight, even when it is the same day, so picking drops the time.
    void fuel_totalsTheProductAndSendsThreeDecimals_data()
    {
        QTest::addColumn<bool>("pickDay");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("opening moment") << false << u"2026-03-07T14:05:09.123"_s;
        QTest::newRow("picked day") << true << u"2026-03-07T00:00:00.000"_s;
    }
    void fuel_totalsTheProductAndSendsThreeDecimals()
    {
        QFETCH(bool, pickDay);
        QFETCH(QString, stamp);
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/vehicles/v-1/fuel"_s, QJsonObject{}, 201);
        RecordDialogInput input = f.input(CompanyRecordKind::Fuel);
        input.vehicle = CompanyVehicleModel::fromJson(recordFixtures::vehicle());
        input.now = QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9, 123));
        f.open(input);
        // The vehicle's own reading fills the field and is also shown as text beside it.
        QCOMPARE(f.field(u"recordFuelKilometre"_s)->text(), u"48250"_s);
        QVERIFY(f.showsText(u"Mevcut kilometre: 48250 km"_s));
        typeInto(f.field(u"recordFuelStation"_s), u"Opet"_s);
        typeInto(f.field(u"recordFuelType"_s), u"Dizel"_s);
        typeInto(f.field(u"recordFuelLitres"_s), u"40"_s);
        typeInto(f.field(u"recordFuelPrice"_s), u"42,50"_s);
        // The total follows the product: 40 litres at 42,50 give 1700,00.
        QCOMPARE(f.field(u"recordTotal"_s)->text(), u"1700,00"_s);
        // An emptied kilometre is not refused here: the body falls back to the vehicle's reading
        // of 48250. The maintenance form refuses the same gap.
        typeInto(f.field(u"recordFuelKilometre"_s), QString());
        if (pickDay)
            f.form()->setMainDate(QDate(2026, 3, 7));
        const QJsonObject body = f.save("POST", u"/company-operations/vehicles/v-1/fuel"_s);
        // Litres and unit price carry three decimals and the total two, so they must not share one
        // formatting step.
        QCOMPARE(body.value(u"litres"_s), QJsonValue(u"40.000"_s));
        QCOMPARE(body.value(u"unit_price"_s), QJsonValue(u"42.500"_s));
        QCOMPARE(body.value(u"total_amount"_s), QJsonValue(u"1700.00"_s));
        QCOMPARE(body.value(u"kilometer"_s), QJsonValue(48250));
        QCOMPARE(body.value(u"purchased_at"_s), QJsonValue(stamp));
    }

    // The rows fit one rule: add the interval to the old target at least once, and go on until the
    // result is above the service kilometre. From 50.000 in steps of 10.000, 45000 gives 60.000.
    // At 60000 the first step is only equal, so another gives 70.000, and 61000 gives 70.000 too.
    void maintenance_oilTargetFollowsTheServiceKilometre_data()
    {
        QTest::addColumn<QString>("km");
        QTest::addColumn<QString>("title");
        QTest::newRow("45000") << u"45000"_s << u"Yeni hedef otomatik: 60.000 km"_s;
        QTest::newRow("60000") << u"60000"_s << u"Yeni hedef otomatik: 70.000 km"_s;
        QTest::newRow("61000") << u"61000"_s << u"Yeni hedef otomatik: 70.000 km"_s;
    }
    void maintenance_oilTargetFollowsTheServiceKilometre()
    {
        QFETCH(QString, km);
        QFETCH(QString, title);
        RecordDialogFixture f;
        RecordDialogInput input = f.input(CompanyRecordKind::Maintenance);
        // Target and interval are fixed here, so the expected titles do not depend on what the
        // shared vehicle holds.
        input.vehicle = CompanyVehicleModel::fromJson(
            with(with(recordFixtures::vehicle(), u"oil_change_due_km"_s, 50000),
                 u"oil_change_interval_km"_s, 10000));
        f.open(input);
        QCOMPARE(f.field(u"recordMaintenanceKilometre"_s)->text(), u"48250"_s);
        typeInto(f.field(u"recordMaintenanceKilometre"_s), km);
        QCOMPARE(f.widget<RecordInfoPanel>(u"recordInfoPanel"_s)->title(), title);
        // With the field empty the panel still shows a target, but the save below is refused. The
        // preview is more lenient than the check.
        typeInto(f.field(u"recordMaintenanceKilometre"_s), QString());
        QCOMPARE(f.widget<RecordInfoPanel>(u"recordInfoPanel"_s)->title(),
                 u"Yeni hedef otomatik: 60.000 km"_s);
        typeInto(f.field(u"recordMaintenanceDescription"_s), u"Yağ değişti"_s);
        typeInto(f.field(u"recordMaintenanceParts"_s), u"1000"_s);
        typeInto(f.field(u"recordMaintenanceLabour"_s), u"250"_s);
        f.refuse();
        QCOMPARE(f.field(u"recordMaintenanceKilometre"_s)->errorText(),
                 std::optional(u"Kilometre zorunludur."_s));
    }

    // An interval of 0 means no plan. The panel says so, yet the oil change can still be recorded;
    // the kind and the kilometre go out with their opening values.
    void maintenance_withoutAPlan_warnsButSaves()
    {
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/vehicles/v-1/maintenance"_s, QJsonObject{},
                      201);
        RecordDialogInput input = f.input(CompanyRecordKind::Maintenance);
        input.vehicle = CompanyVehicleModel::fromJson(
            with(recordFixtures::vehicle(), u"oil_change_interval_km"_s, 0));
        f.open(input);
        QCOMPARE(f.widget<RecordInfoPanel>(u"recordInfoPanel"_s)->title(),
                 u"Araçta yağ bakım planı bulunmuyor"_s);
        typeInto(f.field(u"recordMaintenanceDescription"_s), u"Yağ değişti"_s);
        typeInto(f.field(u"recordMaintenanceParts"_s), u"1000"_s);
        typeInto(f.field(u"recordMaintenanceLabour"_s), u"250"_s);
        const QJsonObject body = f.save("POST", u"/company-operations/vehicles/v-1/maintenance"_s);
        QCOMPARE(body.value(u"maintenance_kind"_s), QJsonValue(u"OIL_CHANGE"_s));
        QCOMPARE(body.value(u"kilometer"_s), QJsonValue(48250));
    }

    // A repair may name the next service, an oil change may not. The date and kilometre entered
    // while "repair" was chosen have to be dropped when the kind changes back.
    void maintenance_repairThenOilChange_sendsNoNextService()
    {
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/vehicles/v-1/maintenance"_s, QJsonObject{},
                      201);
        RecordDialogInput input = f.input(CompanyRecordKind::Maintenance);
        input.vehicle = CompanyVehicleModel::fromJson(recordFixtures::vehicle());
        f.open(input);
        auto* kinds = f.widget<AppDropdownFormField>(u"recordMaintenanceKind"_s);
        choose(kinds, u"Arıza / onarım"_s);
        QVERIFY(f.widget<AppDateField>(u"recordSecondDate"_s)->isVisible());
        // The next service date also opens ten days after the clock, so it holds a real date when
        // the kind is switched. The null checked below is therefore not just an empty field.
        QCOMPARE(f.widget<AppDateField>(u"recordSecondDate"_s)->date(), QDate(2027, 1, 4));
        typeInto(f.field(u"recordMaintenanceNextKilometre"_s), u"60000"_s);
        choose(kinds, u"Yağ ve filtre değişimi"_s);
        QVERIFY(!f.widget<AppDateField>(u"recordSecondDate"_s)->isVisible());
        typeInto(f.field(u"recordMaintenanceDescription"_s), u"Yağ değişti"_s);
        typeInto(f.field(u"recordMaintenanceParts"_s), u"1000"_s);
        typeInto(f.field(u"recordMaintenanceLabour"_s), u"250"_s);
        const QJsonObject body = f.save("POST", u"/company-operations/vehicles/v-1/maintenance"_s);
        // The key has to stay in the body with null. The maintenance type takes the label of the
        // kind chosen last.
        QVERIFY(body.contains(u"next_service_km"_s));
        QCOMPARE(body.value(u"next_service_km"_s), kRecordNull);
        QCOMPARE(body.value(u"next_service_date"_s), kRecordNull);
        QCOMPARE(body.value(u"maintenance_type"_s), QJsonValue(u"Yağ ve filtre değişimi"_s));
    }

    // An optional end date opens without a day and shows a prompt instead. If it took the clock's
    // day as the purchase date does, a warranty ending today would be stored unnoticed.
    void vendorContractAndAsset_withoutEndDates_sendNull()
    {
        RecordDialogFixture f;
        f.repo.answer("POST", u"/company-operations/assets"_s, recordFixtures::asset(), 201);
        f.open(f.input(CompanyRecordKind::Asset));
        QCOMPARE(f.widget<AppDateField>(u"recordEndDate"_s)->shownText(), u"Tarih seçin"_s);
        typeInto(f.field(u"recordAssetCode"_s), u"DMR-9"_s);
        typeInto(f.field(u"recordAssetName"_s), u"Yazıcı"_s);
        typeInto(f.field(u"recordAssetCategory"_s), u"BT"_s);
        typeInto(f.field(u"recordAssetAmount"_s), u"12500"_s);
        const QJsonObject body = f.save("POST", u"/company-operations/assets"_s);
        QCOMPARE(body.value(u"warranty_end"_s), kRecordNull);
        QCOMPARE(body.value(u"purchased_on"_s), QJsonValue(u"2026-12-25"_s));
        QCOMPARE(body.value(u"purchase_amount"_s), QJsonValue(u"12500.00"_s));
    }

    // Saving an old expense without changes must not lose values the dropdowns cannot show: a
    // category that is not offered and an office missing from input.offices.
    void expense_edit_keepsAnUnofferedCategoryAndAnArchivedOffice()
    {
        RecordDialogFixture f;
        f.repo.answer("PUT", u"/company-operations/expenses/ce-1"_s, QJsonObject{});
        QJsonObject raw = recordFixtures::expense();
        raw.insert(u"category"_s, u"VEHICLE_FUEL"_s);
        raw.insert(u"office_id"_s, u"of-old"_s);
        raw.insert(u"source_type"_s, u"MANUAL"_s);
        raw.insert(u"vehicle_plate"_s, u"34 VLM 216"_s);
        raw.insert(u"created_at"_s, u"2026-07-05T09:00:00Z"_s);
        raw.insert(u"net_amount"_s, u"11666.67"_s);
        raw.insert(u"tax_amount"_s, u"2333.33"_s);
        raw.insert(u"paid_on"_s, u"2026-07-07"_s);
        raw.insert(u"payment_method"_s, u"CARD"_s);
        raw.insert(u"vendor_id"_s, u"vd-4"_s);
        RecordDialogInput input = f.input(CompanyRecordKind::Expense);
        input.expense = CompanyExpenseModel::fromJson(raw);
        f.open(input);
        QCOMPARE(f.form()->title(), u"Gideri düzenle"_s);
        // Index -1 means that nothing is selected, since the category is not in the list. The
        // office is handled differently: it gets an entry saying that it is archived.
        QCOMPARE(f.widget<AppDropdownFormField>(u"recordExpenseCategory"_s)->currentIndex(), -1);
        QCOMPARE(f.widget<AppDropdownFormField>(u"recordOfficePicker"_s)->currentText(),
                 u"Arşivlenmiş ofis"_s);
        QCOMPARE(f.field(u"recordNet"_s)->text(), u"11666,67"_s);
        // The total on show agrees with the stored parts: 11666,67 + 2333,33 = 14000,00. The
        // payment day and method come from the record, not from the clock and the default.
        QCOMPARE(f.field(u"recordTotal"_s)->text(), u"14000,00"_s);
        QCOMPARE(f.widget<AppDateField>(u"recordPaymentDate"_s)->date(), QDate(2026, 7, 7));
        QCOMPARE(f.widget<AppDropdownFormField>(u"recordPaymentMethod"_s)->currentText(),
                 u"Kart"_s);

        const QJsonObject body = f.save("PUT", u"/company-operations/expenses/ce-1"_s);

        // The record's id, its source, the display names, the plate and the creation time are
        // read-only here and must be stripped from the raw object before the PUT.
        for (const QString& key : {u"id"_s, u"source_type"_s, u"office_name"_s, u"employee_name"_s,
                                   u"vehicle_plate"_s, u"vendor_name"_s, u"created_at"_s})
            QVERIFY2(!body.contains(key), qPrintable(key));
        // Both stored codes come back unchanged even though neither could be picked in the form.
        // Reading them from the dropdowns alone would send nothing useful for the category.
        QCOMPARE(body.value(u"category"_s), QJsonValue(u"VEHICLE_FUEL"_s));
        QCOMPARE(body.value(u"office_id"_s), QJsonValue(u"of-old"_s));
        QCOMPARE(body.value(u"vendor_id"_s), QJsonValue(u"vd-4"_s));
        QCOMPARE(body.value(u"expense_date"_s), QJsonValue(u"2026-07-05"_s));
        QCOMPARE(body.value(u"paid_on"_s), QJsonValue(u"2026-07-07"_s));
        QCOMPARE(body.value(u"total_amount"_s), QJsonValue(u"14000.00"_s));
    }
};

// These tests need widgets, so they are registered with VELMORA_TEST and not with the guiless
// macro. The .moc include has to follow the class, because Q_OBJECT is used in a .cpp file.
VELMORA_TEST(TestCompanyRecordDialog)
#include "tst_company_record_dialog.moc"
