/*
 * Drives the white-label configuration dialog against a scripted tenant service and checks what it
 * shows, what a save sends and how a refused save is reported. ConfigBench holds the service, the
 * page context, the host window and the dialog's future. A test calls open() with the tenant as
 * the page knew it and as the service answers it, edits fields by object name, then calls save(),
 * which clicks, waits and hands back the body of the PUT. The failure test scripts its own refusal
 * and works without those two helpers. The tests about cut texts run at two window widths.
 */
#include "../../../../support/await.h"
#include "../../console_billing_fixtures.h"
#include "drawn_texts.h"
#include "features/super_admin/tenants/presentation/white_label_config_form.h"
#include "features/super_admin/workspace/presentation/kit/console_field_row.h"
#include "page_context_fixture.h"
#include "repository_fixture.h"
#include "request_body.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/switch_row.h"
#include "snack_recorder.h"
#include "test_registry.h"
#include "test_values.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::console_fixtures;
using namespace Qt::StringLiterals;

namespace {

// Each test builds its own bench, so recorded requests start from nothing. Members go in reverse
// order: the window, with the dialog under it, is destroyed before the page context and the
// service the dialog was given.
struct ConfigBench {
    RepositoryFixture service;
    PageContextFixture pages;
    QWidget window;
    // Stays unfinished while the dialog is open: save() waits on it, and the failure test checks
    // that a refused save leaves it pending.
    QFuture<bool> saved;

    ConfigBench()
    {
        window.resize(1100, 900);
        window.show();
        // Activation is set by hand because a window shown by a test is not sure to get it from
        // the platform, and Qt gives keyboard focus to widgets of the active window.
        QApplication::setActiveWindow(&window);
    }
    // Opens the editor of `shown`; the service answers `current` when the save reads it again.
    void open(const QJsonObject& shown, const QJsonObject& current)
    {
        // Both routes are scripted before the dialog exists, as a save reads the tenant and then
        // writes it. The PUT answers `current` and not what was sent, so tests judge a save by its
        // request body.
        service.answer("GET", u"/tenants/{id}"_s, current);
        service.answer("PUT", u"/tenants/{id}"_s, current);
        saved = showWhiteLabelConfigDialog(&window, pages.context(service.client(), &window),
                                           TenantAdminModel::fromJson(shown, test_values::kNow));
        // Polls, since the dialog need not be visible when the call returns. field() and save()
        // dereference top(), so they may be used only once this wait has passed.
        QTRY_VERIFY(top());
    }
    // With several visible barriers the last one in findChildren() order wins. Hidden ones are
    // passed over, and null means that no dialog is open.
    ModalBarrier* top() const
    {
        ModalBarrier* found = nullptr;
        for (ModalBarrier* candidate : window.findChildren<ModalBarrier*>()) {
            if (candidate->isVisible())
                found = candidate;
        }
        return found;
    }
    AppTextField* field(const QString& name) const { return top()->findChild<AppTextField*>(name); }
    // An empty object stands for a wait that failed as well as for a number of PUTs other than
    // one. Looking up a member in it gives a default value, so a check for a sent text or a
    // nonzero amount then fails.
    QJsonObject save()
    {
        top()->findChild<QAbstractButton*>(u"wl_config_save_btn"_s)->click();
        if (!await(saved))
            return {};
        // The id in this path must be that of the tenant opened: a save of a tenant with another
        // id counts here as no PUT.
        const auto puts = service.service().requestsTo("PUT", u"/tenants/t-bogazici"_s);
        return puts.size() == 1 ? bodyOf(puts.constFirst()) : QJsonObject();
    }
};

} // namespace

// The white-label editor: what it starts with, and that saving lays the ten members over the
// configuration as the service holds it now.
class TestWhiteLabelConfigForm : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs none of the test functions when this check fails. The tests that compare text
    // with the width of its field depend on these fonts being loaded first.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void saasWithoutConfiguration_startsFromItsName_andSavesTheDefaultMenu()
    {
        ConfigBench bench;
        const QJsonObject saas =
            companyJson(u"t-bogazici"_s, {{u"name"_s, u"Boğaziçi Site Hizmetleri"_s}});
        // The page's copy and the service's are the same object, so whatever the body adds to it
        // comes from the editor.
        bench.open(saas, saas);
        QCOMPARE(bench.field(u"wl_config_brand_input"_s)->text(), u"Boğaziçi Site Hizmetleri"_s);
        QCOMPARE(bench.field(u"wl_config_domain_input"_s)->text(), QString());
        QCOMPARE(bench.field(u"wl_config_color_input"_s)->text(), u"#6B21A8"_s);
        QVERIFY(!bench.top()->findChild<SwitchRow*>(u"wl_config_mobile_switch"_s)->isOn());
        QVERIFY(!bench.top()->findChild<SwitchRow*>(u"wl_config_desktop_switch"_s)->isOn());
        // Fees open as a zero with a decimal comma, not as a blank field.
        QCOMPARE(bench.field(u"wl_config_monthly_fee_input"_s)->text(), u"0,00"_s);
        QCOMPARE(bench.field(u"wl_config_other_services_fee_input"_s)->text(), u"0,00"_s);
        QCOMPARE(bench.top()->findChild<QAbstractButton*>(u"wl_config_save_btn"_s)->text(),
                 u"White-Label Etkinleştir"_s);

        // Saved with nothing typed, so the fees of 20000, 25000 and 15000 checked below are ones
        // the editor supplies by itself.
        const QJsonObject body = bench.save();
        QCOMPARE(body.value(u"service_type"_s).toString(), u"WHITE_LABEL"_s);
        const QJsonObject config = body.value(u"white_label_config"_s).toObject();
        QCOMPARE(config.value(u"website_fee_tl"_s).toDouble(), 20000.0);
        QCOMPARE(config.value(u"branding_software_fee_tl"_s).toDouble(), 25000.0);
        QCOMPARE(config.value(u"annual_maintenance_fee_tl"_s).toDouble(), 15000.0);
        QCOMPARE(config.value(u"custom_brand_name"_s).toString(), u"Boğaziçi Site Hizmetleri"_s);
        QCOMPARE(config.value(u"custom_primary_color"_s).toString(), u"#6B21A8"_s);
        QCOMPARE(config.value(u"setup_fee_paid"_s).toBool(), false);
        // A null and an absent member both pass as "no domain"; an empty string would fail, being
        // present and not null.
        QVERIFY(config.value(u"custom_domain"_s).isNull() || !config.contains(u"custom_domain"_s));
    }

    void save_keepsEmptiedTexts_zeroesEmptiedFees_andABindSinceOpening()
    {
        ConfigBench bench;
        const QJsonObject configured{{u"custom_brand_name"_s, u"BoğaziçiPlus"_s},
                                     {u"custom_domain"_s, u"panel.bogazici.com.tr"_s},
                                     {u"monthly_subscription_fee_tl"_s, 2500},
                                     {u"other_services_fee_tl"_s, 4000},
                                     {u"setup_fee_paid"_s, true},
                                     {u"website_fee_tl"_s, 18000}};
        // `configured` is what the dialog opens with, and `now` adds two members that the service
        // alone knows. A save that wrote the opened copy back would drop them, which the checks on
        // logo_media_id and annual_maintenance_paid would catch.
        QJsonObject now = configured;
        now.insert(u"logo_media_id"_s, u"wm-logo-new"_s); // bound after the page loaded
        now.insert(u"annual_maintenance_paid"_s, true);
        bench.open(billedCompanyJson({{u"white_label_config"_s, configured}}),
                   billedCompanyJson({{u"white_label_config"_s, now}}));
        QCOMPARE(bench.top()->findChild<QAbstractButton*>(u"wl_config_save_btn"_s)->text(),
                 u"Yapılandırmayı Kaydet"_s);
        // Emptying means different things by kind of field. The blank brand and the empty domain
        // keep their stored texts, while the emptied monthly fee goes from 2500 to 0.
        bench.field(u"wl_config_brand_input"_s)->setText(u"   "_s);
        bench.field(u"wl_config_domain_input"_s)->setText(QString());
        bench.field(u"wl_config_monthly_fee_input"_s)->setText(QString());
        // The dot groups thousands and the comma marks decimals, so "1.250,50" must be sent as the
        // number 1250.5, in place of the stored 4000.
        bench.field(u"wl_config_other_services_fee_input"_s)->setText(u"1.250,50"_s);
        auto* currency =
            bench.top()->findChild<AppDropdownFormField*>(u"wl_config_other_currency_dropdown"_s);
        // Chosen by the item's data, so the test does not depend on the order of the currencies or
        // on the text shown for them.
        currency->setCurrentIndex(currency->findData(u"EUR"_s));
        bench.top()->findChild<SwitchRow*>(u"wl_config_desktop_switch"_s)->setOn(true);

        const QJsonObject config = bench.save().value(u"white_label_config"_s).toObject();
        QCOMPARE(config.value(u"custom_brand_name"_s).toString(), u"BoğaziçiPlus"_s);
        QCOMPARE(config.value(u"custom_domain"_s).toString(), u"panel.bogazici.com.tr"_s);
        QCOMPARE(config.value(u"monthly_subscription_fee_tl"_s).toDouble(), 0.0);
        QCOMPARE(config.value(u"other_services_fee_tl"_s).toDouble(), 1250.5);
        QCOMPARE(config.value(u"other_services_fee_currency"_s).toString(), u"EUR"_s);
        QCOMPARE(config.value(u"include_desktop_app"_s).toBool(), true);
        // Untouched members come from the configuration read at saving.
        QCOMPARE(config.value(u"logo_media_id"_s).toString(), u"wm-logo-new"_s);
        QCOMPARE(config.value(u"annual_maintenance_paid"_s).toBool(), true);
        QCOMPARE(config.value(u"setup_fee_paid"_s).toBool(), true);
        QCOMPARE(config.value(u"website_fee_tl"_s).toDouble(), 18000.0);
        // One read in all: opening works from the model it is handed, and this GET belongs to the
        // save. A dialog that also read the tenant on opening would make it two.
        QCOMPARE(bench.service.service().requestsTo("GET", u"/tenants/t-bogazici"_s).size(), 1);
    }

    // A stored text opens on its start (a field left on its end showed the last words with the
    // first letter cut), and every label of the rows shows whole, in a wide window and a narrow
    // one.
    void storedTexts_showTheirStart_andEveryLabelWhole_data()
    {
        // The currency test below calls this function for its own rows, so a width added here runs
        // in both tests.
        QTest::addColumn<int>("width");
        QTest::newRow("1600 wide") << 1600;
        QTest::newRow("700 wide") << 700;
    }
    void storedTexts_showTheirStart_andEveryLabelWhole()
    {
        QFETCH(int, width);
        ConfigBench bench;
        // Resized before the dialog opens, so that its first layout is already made for this
        // width.
        bench.window.resize(width, 900);
        const QJsonObject configured{
            {u"custom_brand_name"_s, u"BoğaziçiPlus Site ve Tesis Yönetim Uygulaması"_s},
            {u"other_services_description"_s,
             u"Veri taşıma, personel eğitimi ve yerinde kurulum desteği"_s}};
        const QJsonObject company = billedCompanyJson({{u"white_label_config"_s, configured}});
        bench.open(company, company);
        for (const QString& name :
             {u"wl_config_other_services_desc_input"_s, u"wl_config_brand_input"_s}) {
            // The cast reaches the line edit inside the form field, which alone can tell its
            // cursor position.
            auto* line = qobject_cast<QLineEdit*>(bench.field(name)->editor());
            QVERIFY(line && line->isVisible());
            QCOMPARE(line->cursorPosition(), 0);
            // The cursor, before the first letter, is in view at the field's start.
            const QRect cursor = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            // The left quarter leaves room for margins: in a field 400 wide the cursor's centre
            // may lie from 0 to 99. A text scrolled to its end would put position 0 left of the
            // field, at a negative x.
            QVERIFY(cursor.center().x() >= 0);
            QVERIFY(cursor.center().x() < line->width() / 4);
        }
        for (const QString& name :
             {u"wl_config_monthly_fee_input"_s, u"wl_config_other_services_desc_input"_s,
              u"wl_config_other_services_fee_input"_s, u"wl_config_monthly_currency_dropdown"_s,
              u"wl_config_other_currency_dropdown"_s}) {
            QWidget* field = bench.top()->findChild<QWidget*>(name);
            QVERIFY2(field && field->isVisible(), qPrintable(name));
            // The room is asked of the row, so each field has to be a direct child of a
            // ConsoleFieldRow. A container put between the two would make this cast null.
            auto* row = qobject_cast<ConsoleFieldRow*>(field->parentWidget());
            QVERIFY2(row, qPrintable(name));
            QVERIFY2(field->width() >= row->labelRoom(field), qPrintable(name));
        }
    }

    // Each "Döviz" drop-down shows whichever currency is chosen whole, as painted in the dialog
    // laid out in a wide window and a narrow one.
    void currencyDropDowns_showTheChosenCurrencyWhole_data()
    {
        storedTexts_showTheirStart_andEveryLabelWhole_data();
    }
    void currencyDropDowns_showTheChosenCurrencyWhole()
    {
        QFETCH(int, width);
        ConfigBench bench;
        bench.window.resize(width, 900);
        const QJsonObject company = billedCompanyJson({});
        bench.open(company, company);
        for (const QString& name :
             {u"wl_config_monthly_currency_dropdown"_s, u"wl_config_other_currency_dropdown"_s}) {
            auto* field = bench.top()->findChild<AppDropdownFormField*>(name);
            QVERIFY2(field && field->isVisible(), qPrintable(name));
            // Fixes the list at three currencies, which also keeps the loop below from passing on
            // an empty drop-down. A currency added to the editor has to be counted here.
            QCOMPARE(field->count(), 3);
            for (int index = 0; index < field->count(); ++index) {
                field->setCurrentIndex(index);
                const QStringList lines = paintedLines(&bench.window, field);
                // The whole item text must be found as one painted line; a text cut short would be
                // a different string.
                QVERIFY2(lines.contains(field->itemText(index)),
                         qPrintable(name + u": "_s + lines.join(u" | "_s)));
            }
        }
    }

    void failure_keepsTheDialogAndSaysWhy()
    {
        ConfigBench bench;
        SnackRecorder snacks(bench.window);
        const QJsonObject company = billedCompanyJson();
        // The read still succeeds, so the failure comes from the write alone. open() is not used
        // because it scripts a PUT that succeeds.
        bench.service.answer("GET", u"/tenants/{id}"_s, company);
        bench.service.service().handle(
            "PUT", u"/tenants/{id}"_s,
            [](const devservice::RecordedRequest&, devservice::Responder responder) {
                // The service's detail is the second half of the expected message; the dialog puts
                // its own sentence before it.
                responder.detail(422, u"Renk #RRGGBB biçiminde olmalıdır."_s);
            });
        bench.saved = showWhiteLabelConfigDialog(
            &bench.window, bench.pages.context(bench.service.client(), &bench.window),
            TenantAdminModel::fromJson(company, test_values::kNow));
        QTRY_VERIFY(bench.top());
        bench.field(u"wl_config_color_input"_s)->setText(u"mor"_s);
        // Holds on to this very dialog for the checks that follow, and turns null if it is
        // destroyed, where top() might find another one.
        QPointer<ModalBarrier> barrier = bench.top();
        // Clicked directly, because save() would wait for a future that a refused save leaves
        // open.
        barrier->findChild<QAbstractButton*>(u"wl_config_save_btn"_s)->click();
        QTRY_COMPARE(
            barrier->findChild<TenantErrorText*>(u"dialogErrorText"_s)
                ->message()
                .value_or(QString()),
            u"White-label yapılandırması güncellenemedi: Renk #RRGGBB biçiminde olmalıdır."_s);
        // Seen however far the form is scrolled: beside the footer's buttons and as the red
        // snack bar the console shows.
        QCOMPARE(barrier->findChild<TenantErrorText*>(u"dialogFooterErrorText"_s)->message(),
                 std::optional<QString>(u"White-label yapılandırması güncellenemedi: Renk "
                                        u"#RRGGBB biçiminde olmalıdır."_s));
        QTRY_COMPARE(snacks.last(), u"White-label yapılandırması güncellenemedi: Renk #RRGGBB "
                                    u"biçiminde olmalıdır."_s);
        QVERIFY(barrier->isVisible());
        // A refused save is no result yet: the future stays open and the typed "mor" stays in its
        // field, so the person can correct it and press again.
        QVERIFY(!bench.saved.isFinished());
        QCOMPARE(bench.field(u"wl_config_color_input"_s)->text(), u"mor"_s);
    }
};

#include "tst_white_label_config_form.moc"
VELMORA_TEST(TestWhiteLabelConfigForm)
