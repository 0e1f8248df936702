/*
 * Drives the create-tenant dialog through its widgets against a scripted service, then checks what
 * it shows, what it refuses and what it posts. Most cases build a CreateBench, script an answer
 * for the POST, open the dialog, fill it in and press the save button, then read labels, the
 * recorded requests or the future that the dialog finishes. That future stays pending while a save
 * is running or has failed, and yields an empty optional on cancel. The last case starts from the
 * list page instead, so that the dialog shown after a creation is covered too.
 */
#include "../../../../support/await.h"
#include "../../console_tenant_fixtures.h"
#include "drawn_texts.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/tenants/presentation/tenant_admin_page.h"
#include "features/super_admin/tenants/presentation/tenant_create_form.h"
#include "features/super_admin/workspace/presentation/kit/console_field_row.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "named_widget.h"
#include "page_fixture.h"
#include "request_body.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/token_label.h"
#include "shown_contrast.h"
#include "snack_recorder.h"
#include "test_registry.h"
#include "themed_application.h"

#include <algorithm>
#include <memory>
#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::console_fixtures;
using namespace Qt::StringLiterals;

namespace {

// Comes from the scripted answer and is never typed into the form, so finding it in a result shows
// that the service's password was taken, not the one in the form's own field.
const QString kCreatedPassword = u"Kq7!mZp4#xTa9w"_s;

// The answer is fixed and does not mirror the request: the cases that care about what was sent
// read the recorded body instead. Pass the service type when the created company has to be a
// white-label one.
QJsonObject createdAnswer(const QString& service = u"SAAS"_s)
{
    return {{u"tenant"_s, companyJson(u"t-akasya"_s, {{u"name"_s, u"Akasya Sitesi Yönetimi"_s},
                                                      {u"service_type"_s, service},
                                                      {u"access_status"_s, u"PAYMENT_PENDING"_s}})},
            {u"owner_email"_s, u"ali@x.com"_s},
            {u"temporary_password"_s, kCreatedPassword}};
}

// The create form over a window of its own against the scripted service; the list it creates
// through reloads from the same service.
struct CreateBench {
    // Members are destroyed in reverse order, so the service stays first: it has to outlive the
    // window and the list state, which both reach it through its client.
    RepositoryFixture service;
    PageContextFixture pages;
    QWidget window;
    // The factory captures this bench and asks it for a client when called, so the bench has to
    // stay at the address where it was built.
    TenantsListState tenants{[this] { return TenantAdminRepository(service.client()); }};
    // Set by open(). It holds the creation result after a successful save and an empty optional
    // after a cancel.
    QFuture<std::optional<TenantCreationResult>> result;

    // The list answer is scripted up front because a successful creation reloads the list. The
    // window is really shown and made active, since isVisible() on a child is false under a hidden
    // window and keyboard focus needs an active one.
    CreateBench()
    {
        service.answer("GET", u"/tenants"_s, QJsonArray());
        window.resize(1280, 900);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // The dialog is waited for rather than expected at once. By default a failed check in this or
    // another helper marks the case as failed but returns from the helper alone.
    void open()
    {
        result =
            showCreateTenantDialog(&window, pages.context(service.client(), &window), &tenants);
        QTRY_VERIFY(barrier());
    }

    // Keeps the last visible match, which among sibling widgets is the one stacked on top. Hidden
    // barriers are passed over, and the result is null when no dialog is shown, which is what
    // open() polls for.
    ModalBarrier* barrier() const
    {
        ModalBarrier* top = nullptr;
        for (ModalBarrier* candidate : window.findChildren<ModalBarrier*>()) {
            if (candidate->isVisible())
                top = candidate;
        }
        return top;
    }
    // Searches the topmost dialog afresh on each call, so a dialog has to be open.
    AppTextField* field(const QString& name) const
    {
        return findNamed<AppTextField>(barrier(), name);
    }
    // A missing label reads as an empty string, and a hidden label still gives its text. Cases
    // that depend on a label being shown therefore check isVisible() separately.
    QString text(const QString& name) const
    {
        auto* label = findNamed<QLabel>(barrier(), name);
        return label ? label->text() : QString();
    }
    // Types as a person does, so that the live totals follow.
    void type(const QString& name, const QString& text)
    {
        auto* input = field(name);
        QVERIFY2(input, qPrintable(name));
        auto* line = qobject_cast<QLineEdit*>(input->editor());
        QVERIFY2(line, qPrintable(name));
        line->setFocus();
        line->selectAll();
        // With everything selected, the first key replaces the old content. An empty text has no
        // key to send, so Backspace deletes the selection instead.
        if (text.isEmpty())
            QTest::keyClick(line, Qt::Key_Backspace);
        else
            QTest::keyClicks(line, text);
    }
    // Picks an entry by its stored data, such as YEARLY, and not by its translated caption.
    void choose(const QString& name, const QString& wire)
    {
        auto* combo = findNamed<AppDropdownFormField>(barrier(), name);
        QVERIFY2(combo, qPrintable(name));
        const int index = combo->findData(wire);
        QVERIFY2(index >= 0, qPrintable(wire));
        combo->setCurrentIndex(index);
        // A Qt combo box emits activated for a user's choice, not for an index set in code, so the
        // signal is sent by hand; a form listening to it would otherwise miss the change.
        emit combo->activated(index);
    }
    // Index 0 is the SaaS half and index 1 the white-label half.
    void switchTo(int model)
    {
        findNamed<SegmentedControl>(barrier(), u"serviceModelSwitch"_s)->segment(model)->click();
    }
    // click() does nothing on a disabled button, so pressing one is harmless; it also works on a
    // button that is scrolled out of view.
    void press(const QString& name)
    {
        auto* button = findNamed<QAbstractButton>(barrier(), name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }
    void fillOwnerAndCompany()
    {
        field(u"firstNameField"_s)->setText(u"Ali"_s);
        field(u"lastNameField"_s)->setText(u"Kaya"_s);
        field(u"phoneField"_s)->setText(u"0532 111 22 33"_s);
        field(u"emailField"_s)->setText(u"  Ali@X.COM"_s);
        field(u"companyNameField"_s)->setText(u"Akasya Sitesi Yönetimi"_s);
    }
    // Counts from the start of the bench, so a refused attempt followed by a successful one gives
    // two.
    QList<devservice::RecordedRequest> posts()
    {
        return service.service().requestsTo("POST", u"/tenants"_s);
    }
};

} // namespace

// The create-tenant form: its live totals, its rules, what it sends, and that it keeps itself
// and everything typed until the service has answered.
class TestTenantCreateForm : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the cases. The label widths and glyph positions measured further down
    // depend on the fonts, which are looked up in the directory named by the environment variable.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void saasTotal_followsTheTypedTerms_data()
    {
        QTest::addColumn<QString>("cycle");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("total");
        // An empty formula means that the formula label has to be hidden, not that it shows
        // nothing.
        QTest::addColumn<QString>("formula");
        // The discount_percent expected in the request, which can differ from what was typed.
        QTest::addColumn<double>("sent");
        // 10 units at 12.00 make 120 a month and 1440 a year; 10 % off leaves 1296.
        QTest::newRow("yearly, 10 %")
            << u"YEARLY"_s << u"10"_s << u"Yıllık Tahsil Edilecek Tutar:"_s << u"1296.00 ₺ / yıl"_s
            << u"(10 Daire × 12.0 ₺ × 12 Ay - %10.0 İndirim)"_s << 10.0;
        // The discount reads as 0, so the full 1440 stands and no formula is shown. The unit
        // price, by contrast, is typed with a comma in every row and is understood.
        QTest::newRow("yearly, a comma is unreadable")
            << u"YEARLY"_s << u"10,5"_s << u"Yıllık Tahsil Edilecek Tutar:"_s
            << u"1440.00 ₺ / yıl"_s << QString() << 0.0;
        // 120 a month less 10 % is 108, although the discount field is no longer on screen.
        QTest::newRow("back to monthly: the hidden discount still counts")
            << u"MONTHLY"_s << u"10"_s << u"Aylık Tahsil Edilecek Tutar:"_s << u"108.00 ₺ / ay"_s
            << QString() << 10.0;
        // A discount above 100 is dropped to 0 in both the total and the request, and the save is
        // not held back by a field the user cannot see.
        QTest::newRow("back to monthly: a hidden 150 counts as none and stops nothing")
            << u"MONTHLY"_s << u"150"_s << u"Aylık Tahsil Edilecek Tutar:"_s << u"120.00 ₺ / ay"_s
            << QString() << 0.0;
    }
    void saasTotal_followsTheTypedTerms()
    {
        QFETCH(QString, cycle);
        QFETCH(QString, discount);
        QFETCH(QString, caption);
        QFETCH(QString, total);
        QFETCH(QString, formula);
        QFETCH(double, sent);
        CreateBench bench;
        bench.open();
        bench.type(u"quotaField"_s, u"10"_s);
        bench.type(u"unitPriceField"_s, u"12,00"_s);
        // Every row passes through the yearly cycle first, because the discount field is shown for
        // that cycle alone and has to be visible to be typed into. The monthly rows then hide it
        // again with its text still inside.
        bench.choose(u"billingCycleField"_s, u"YEARLY"_s);
        QVERIFY(bench.field(u"discountField"_s)->isVisible());
        bench.type(u"discountField"_s, discount);
        bench.choose(u"billingCycleField"_s, cycle);
        QCOMPARE(bench.field(u"discountField"_s)->isVisible(), cycle == u"YEARLY"_s);
        QCOMPARE(bench.text(u"saasTotalCaption"_s), caption);
        QCOMPARE(bench.text(u"saasTotalText"_s), total);
        // Visibility is compared first, since the text helper would also return the text of a
        // hidden label.
        QCOMPARE(findNamed<QLabel>(bench.barrier(), u"saasTotalFormula"_s)->isVisible(),
                 !formula.isEmpty());
        if (!formula.isEmpty())
            QCOMPARE(bench.text(u"saasTotalFormula"_s), formula);

        bench.fillOwnerAndCompany();
        bench.service.answer("POST", u"/tenants"_s, createdAnswer(), 201);
        bench.press(u"saveButton"_s);
        // The request reaches the service through the event loop, so its arrival is polled for.
        // The comparisons after it show that the body agrees with the total on screen.
        QTRY_COMPARE(bench.posts().size(), 1);
        const QJsonObject body = bodyOf(bench.posts().constFirst());
        QCOMPARE(body.value(u"discount_percent"_s).toDouble(), sent);
        QCOMPARE(body.value(u"billing_cycle"_s).toString(), cycle);
        QCOMPARE(body.value(u"unit_quota"_s).toInt(), 10);
    }

    // Every field's label shows whole: the rows stand their fields side by side where the
    // labels fit ("Bağımsız Bölüm Kontenjanı (Kota) *" was cut at 700 pixels) and one under the
    // other where they would not.
    void rows_showEveryLabelWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("pricesStacked");
        QTest::newRow("1600 wide: side by side") << 1600 << false;
        QTest::newRow("700 wide: one under the other") << 700 << true;
    }
    // Checks the arrangement twice: the price row by its stacked flag and field positions, then
    // every visible row by comparing field widths with the room their labels need.
    void rows_showEveryLabelWhole()
    {
        QFETCH(int, width);
        QFETCH(bool, pricesStacked);
        CreateBench bench;
        // Resized before the dialog opens, so that it is laid out for the tested width from the
        // start.
        bench.window.resize(width, 900);
        bench.open();
        auto* quota = bench.field(u"quotaField"_s);
        QVERIFY(quota && quota->isVisible());
        // The row is reached as the quota field's direct parent; wrapping the field in another
        // widget would make this cast fail.
        auto* prices = qobject_cast<ConsoleFieldRow*>(quota->parentWidget());
        QVERIFY(prices);
        // Polled because the row settles its arrangement only once the layout has run.
        QTRY_COMPARE(prices->isStacked(), pricesStacked);
        auto* unitPrice = bench.field(u"unitPriceField"_s);
        if (pricesStacked)
            QVERIFY(unitPrice->y() > quota->y());
        else
            QCOMPARE(unitPrice->y(), quota->y());
        for (auto* row : bench.barrier()->findChildren<ConsoleFieldRow*>()) {
            if (!row->isVisible())
                continue;
            // Direct children only: the editors and labels nested inside a field are not fields of
            // the row and have no label room of their own.
            for (auto* field : row->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (field->isVisible())
                    QVERIFY2(field->width() >= row->labelRoom(field),
                             qPrintable(field->objectName()));
            }
        }
    }

    void rules_refuseTheShownSection_andSendNothing_data()
    {
        QTest::addColumn<bool>("whiteLabel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        // The message is expected on the very field that received the bad text.
        QTest::addColumn<QString>("message");
        // A grouped number is refused outright and is read neither as 1000 nor as 1.
        QTest::newRow("grouped quota") << false << u"quotaField"_s << u"1.000"_s << u"Kota girin"_s;
        QTest::newRow("quota 0") << false << u"quotaField"_s << u"0"_s << u"Kota girin"_s;
        QTest::newRow("blank first name")
            << false << u"firstNameField"_s << u"  "_s << u"Ad zorunludur"_s;
        // Nine characters as typed but seven without the outer spaces, so the minimum of eight
        // applies to the trimmed password.
        QTest::newRow("short password")
            << false << u"passwordField"_s << u" Ab3!xyz "_s << u"Parola en az 8 karakter olmalı"_s;
        QTest::newRow("blank company")
            << true << u"companyNameField"_s << u""_s << u"Firma adı zorunludur"_s;
        // Qt does not count U+200B as white space, so trimming alone would leave this name
        // non-empty; the form still has to treat it as blank.
        QTest::newRow("company of zero-width spaces")
            << false << u"companyNameField"_s << u"\u200B\u200B"_s << u"Firma adı zorunludur"_s;
        // Taking the mobile app out of the sale does not make its fee optional: the amount has to
        // be filled in all the same.
        QTest::newRow("empty mobile fee, app not included")
            << true << u"wl_mobile_fee"_s << u""_s << u"Tutar zorunludur"_s;
    }
    // Starts from a form that would be accepted and spoils one field of the shown section, so the
    // refusal can be traced to that field.
    void rules_refuseTheShownSection_andSendNothing()
    {
        QFETCH(bool, whiteLabel);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CreateBench bench;
        bench.open();
        bench.fillOwnerAndCompany();
        if (whiteLabel) {
            bench.switchTo(1);
            findNamed<QCheckBox>(bench.barrier(), u"wl_mobile_feeIncluded"_s)->setChecked(false);
            // The hidden SaaS section is not checked: its unreadable quota does not count.
            bench.field(u"quotaField"_s)->setText(u"x"_s);
        }
        bench.field(name)->setText(typed);
        // A success is scripted even though none is wanted: had the form sent the request, it
        // would have been accepted, so the empty list of posts is the form's own doing.
        bench.service.answer("POST", u"/tenants"_s, createdAnswer(), 201);
        bench.press(u"saveButton"_s);
        // Compared without waiting, because validation runs within the button press itself.
        QCOMPARE(bench.field(name)->errorText().value_or(QString()), message);
        // Gives a request sent by mistake the chance to reach the service before the count is
        // taken.
        QCoreApplication::processEvents();
        QVERIFY(bench.posts().isEmpty());
        QVERIFY(bench.barrier());
    }

    // Amounts in different currencies are listed side by side and never converted or added
    // together.
    void whiteLabelSummary_keepsCurrenciesApart()
    {
        CreateBench bench;
        bench.open();
        bench.switchTo(1);
        QVERIFY(!findNamed<QWidget>(bench.barrier(), u"saasSection"_s)->isVisible());
        // The defaults add up to 60000 in lira. Moving the 25000 branding fee to dollars leaves
        // 35000 in lira and puts 25000 beside it.
        QCOMPARE(bench.text(u"wl_setup_total_summary_text"_s), u"60000.00 ₺"_s);
        bench.choose(u"sale_currency_wl_branding"_s, u"USD"_s);
        QCOMPARE(bench.text(u"wl_setup_total_summary_text"_s), u"35000.00 ₺ + 25000.00 $"_s);
        // The one-time total stays hidden while no other service is included, as it would only
        // repeat the setup total.
        QVERIFY(
            !findNamed<QLabel>(bench.barrier(), u"wl_one_time_total_summary_text"_s)->isVisible());
        findNamed<QCheckBox>(bench.barrier(), u"wl_other_services_feeIncluded"_s)->setChecked(true);
        bench.type(u"wl_other_services_fee"_s, u"5000"_s);
        QVERIFY(
            findNamed<QLabel>(bench.barrier(), u"wl_one_time_total_summary_text"_s)->isVisible());
        // The setup total plus the other services: 35000 + 5000 in lira, with the dollar part
        // unchanged.
        QCOMPARE(bench.text(u"wl_one_time_total_summary_text"_s), u"40000.00 ₺ + 25000.00 $"_s);
        // Yearly maintenance and monthly fees have lines of their own and do not enter the
        // one-time sum.
        QCOMPARE(bench.text(u"wl_maintenance_total_summary_text"_s), u"15000.00 ₺ / yıl"_s);
        QCOMPARE(bench.text(u"wl_monthly_total_summary_text"_s), u"0.00 ₺ / ay"_s);
        // A mandatory item cannot be left out.
        QVERIFY(!findNamed<QCheckBox>(bench.barrier(), u"wl_website_feeIncluded"_s)->isEnabled());
    }

    // Each price item's tick box stands level with its title's first line, read from the window's
    // pixels at both widths: the middle of the box's painted indicator and the middle of the
    // title's first line of glyphs.
    void whiteLabelItems_boxLevelWithItsTitle_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1600") << 1600;
        QTest::newRow("700") << 700;
    }
    void whiteLabelItems_boxLevelWithItsTitle()
    {
        QFETCH(int, width);
        CreateBench bench;
        bench.window.resize(width, 900);
        bench.open();
        bench.switchTo(1);
        QList<QCheckBox*> boxes;
        for (QCheckBox* box : bench.barrier()->findChildren<QCheckBox*>()) {
            if (box->objectName().endsWith(u"Included"_s))
                boxes << box;
        }
        // Fixes the number of price items, and keeps the loops below from passing on an empty
        // list.
        QCOMPARE(boxes.size(), 7);
        // The section laid out as shown.
        QTRY_VERIFY(std::all_of(boxes.cbegin(), boxes.cend(), [](const QCheckBox* box) {
            return box->height() >= box->sizeHint().height();
        }));
        for (QCheckBox* box : std::as_const(boxes)) {
            // Scrolls the nearest enclosing scroll area until the box is in view with 60 pixels to
            // spare above and below, because a clipped item would be missing from the grabbed
            // picture.
            for (QWidget* above = box->parentWidget(); above; above = above->parentWidget()) {
                if (auto* area = qobject_cast<QScrollArea*>(above)) {
                    area->ensureWidgetVisible(box, 0, 60);
                    break;
                }
            }
            // Lets the scrolling and any pending layout take effect before the picture is taken.
            QCoreApplication::processEvents();
            // Window coordinates are used below as pixel coordinates of this image, which holds at
            // a device pixel ratio of 1.
            const QImage shot = bench.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The indicator: the pixels of the box that differ from what most of it shows.
            const QRect boxArea(box->mapTo(&bench.window, QPoint(0, 0)), box->size());
            const QColor ground = contrastIn(shot, boxArea).ground;
            QRect indicator;
            for (int y = boxArea.top(); y <= boxArea.bottom(); ++y) {
                for (int x = boxArea.left(); x <= boxArea.right(); ++x) {
                    // The threshold leaves out faint shades close to the ground. Each pixel that
                    // passes widens the rectangle, which ends up as the bounds of the painted
                    // indicator.
                    if (contrastRatio(QColor::fromRgb(shot.pixel(x, y)), ground) > 1.5)
                        indicator |= QRect(x, y, 1, 1);
                }
            }
            QVERIFY2(indicator.isValid(), qPrintable(box->accessibleName()));
            // The title's first line: the topmost run of glyphs its label drew.
            QRectF firstLine;
            // The title is a label apart from the tick box and is matched by the box's accessible
            // name. A wrapped title is drawn as several runs, of which the one with the smallest
            // top is kept.
            for (const DrawnText& text : recordDrawnTexts(&bench.window)) {
                auto* label = qobject_cast<QLabel*>(text.widget.data());
                if (label && label->text() == box->accessibleName() && !text.box.isEmpty()
                    && (firstLine.isNull() || text.box.top() < firstLine.top()))
                    firstLine = text.box;
            }
            QVERIFY2(!firstLine.isNull(), qPrintable(box->accessibleName()));
            // Halved as a real number, since QRect::center() rounds to whole pixels: a top of 10
            // and a height of 16 give 18 here but 17 there.
            const qreal boxMiddle = indicator.top() + indicator.height() / 2.0;
            const qreal lineMiddle = firstLine.center().y();
            // Within the glyphs' own unevenness (accents above, descenders below).
            QVERIFY2(std::abs(boxMiddle - lineMiddle) <= 3,
                     qPrintable(u"%1: box at %2, line at %3"_s.arg(box->accessibleName())
                                    .arg(boxMiddle)
                                    .arg(lineMiddle)));
        }
    }

    // The chosen half of the service model switch is filled, the SaaS half in the accent and the
    // white-label half in purple, its label in the fill's ink at 4.5:1 in both themes.
    void serviceModelSwitch_chosenHalfFilledInItsColour_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::addColumn<int>("half");
        QTest::newRow("light, SaaS") << ThemeMode::Light << 0;
        QTest::newRow("light, white-label") << ThemeMode::Light << 1;
        QTest::newRow("dark, SaaS") << ThemeMode::Dark << 0;
        QTest::newRow("dark, white-label") << ThemeMode::Dark << 1;
    }
    void serviceModelSwitch_chosenHalfFilledInItsColour()
    {
        QFETCH(ThemeMode, mode);
        QFETCH(int, half);
        // Set before the dialog is built, so that it is created in the tested theme.
        applyThemeForTest(mode);
        CreateBench bench;
        bench.open();
        bench.switchTo(half);
        QWidget* chosen =
            findNamed<SegmentedControl>(bench.barrier(), u"serviceModelSwitch"_s)->segment(half);
        // Measured from what the half shows, so a fill that is set but not painted would be
        // noticed.
        const ShownContrast seen = shownContrast(chosen);
        // The purple is one constant for both themes, while the accent is taken from the theme
        // tokens of the widget itself.
        const QColor fill = half == 1 ? QColor::fromRgba(console_palette::kPurpleFill)
                                      : velmoraTokens(chosen).accent;
        // Up to 3 steps per channel are allowed for small differences in painting.
        QVERIFY2(qAbs(seen.ground.red() - fill.red()) <= 3
                     && qAbs(seen.ground.green() - fill.green()) <= 3
                     && qAbs(seen.ground.blue() - fill.blue()) <= 3,
                 qPrintable(seen.ground.name() + u" is not "_s + fill.name()));
        QVERIFY2(seen.ratio >= kReadableContrast,
                 qPrintable(seen.ink.name() + u" on "_s + seen.ground.name()));
        // The white-label half carries white.
        if (half == 1)
            QCOMPARE(seen.ink.name(), QColor(Qt::white).name());
        // The theme outlives the bench, so it is put back for the cases that follow.
        applyThemeForTest();
    }

    void submit_sendsTheOwnerNormalised_andOnlyTheShownModel_data()
    {
        // The halves to press, in order. An empty list leaves the form as it opened, which is
        // expected to be SaaS.
        QTest::addColumn<QList<int>>("switches");
        QTest::addColumn<QString>("service");
        QTest::newRow("saas") << QList<int>{} << u"SAAS"_s;
        QTest::newRow("white-label, then back to saas") << QList<int>{1, 0} << u"SAAS"_s;
        QTest::newRow("white-label") << QList<int>{1} << u"WHITE_LABEL"_s;
    }
    void submit_sendsTheOwnerNormalised_andOnlyTheShownModel()
    {
        QFETCH(QList<int>, switches);
        QFETCH(QString, service);
        CreateBench bench;
        bench.open();
        bench.fillOwnerAndCompany();
        // The form opens with a 14-character password already filled in; it is noted here to be
        // compared with the one sent.
        const QString password = bench.field(u"passwordField"_s)->text();
        QCOMPARE(password.size(), 14);
        for (int model : switches)
            bench.switchTo(model);
        // Hidden SaaS inputs go with a white-label sale as their fallbacks.
        bench.field(u"unitPriceField"_s)->setText(service == u"SAAS"_s ? u"15,50"_s : u"?"_s);
        bench.service.answer("POST", u"/tenants"_s, createdAnswer(service), 201);
        bench.press(u"saveButton"_s);
        const std::optional<TenantCreationResult> created = await(bench.result);
        QVERIFY(created);
        // The result carries the password from the answer, whereas the request further down
        // carries the one from the form.
        QCOMPARE(created->temporaryPassword, kCreatedPassword);
        QCOMPARE(bench.posts().size(), 1);
        const QJsonObject body = bodyOf(bench.posts().constFirst());
        QCOMPARE(body.value(u"owner_phone_number"_s).toString(), u"+905321112233"_s);
        QCOMPARE(body.value(u"owner_email"_s).toString(), u"ali@x.com"_s);
        QCOMPARE(body.value(u"initial_password"_s).toString(), password);
        QCOMPARE(body.value(u"service_type"_s).toString(), service);
        QCOMPARE(body.value(u"tenant_type"_s).toString(), u"MANAGEMENT_COMPANY"_s);
        // An empty middle name is sent as an explicit null, not as an empty string. A key left out
        // altogether would read as undefined and fail this comparison.
        QCOMPARE(body.value(u"middle_name"_s), QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value(u"unit_price_tl"_s).toDouble(), service == u"SAAS"_s ? 15.5 : 12.0);
        // Having visited the white-label half is not enough: after switching back to SaaS the key
        // must be absent, not merely empty.
        QCOMPARE(body.contains(u"white_label_config"_s), service == u"WHITE_LABEL"_s);
        if (service == u"WHITE_LABEL"_s) {
            // None of these inputs was touched, so the values are the defaults of the white-label
            // section.
            const QJsonObject config = body.value(u"white_label_config"_s).toObject();
            QCOMPARE(config.value(u"website_fee_tl"_s).toDouble(), 20000.0);
            QCOMPARE(config.value(u"include_mobile_app"_s).toBool(), true);
            QCOMPARE(config.value(u"annual_maintenance_fee_tl"_s).toDouble(), 15000.0);
            QCOMPARE(config.value(u"setup_fee_paid"_s).toBool(), false);
        }
        // The list was reloaded before the result came.
        QCOMPARE(bench.service.service().requestsTo("GET", u"/tenants"_s).size(), 1);
    }

    void conflict_keepsTheFormItsInputsAndSaysWhy()
    {
        CreateBench bench;
        bench.open();
        bench.fillOwnerAndCompany();
        bench.switchTo(1);
        bench.field(u"brandNameField"_s)->setText(u"Akasya Pro"_s);
        // A handler is used in place of a plain answer so that the service can refuse with a 409
        // and a reason, which the form has to show after its own prefix.
        bench.service.service().handle(
            "POST", u"/tenants"_s,
            [](const devservice::RecordedRequest&, devservice::Responder responder) {
                responder.detail(409, u"Bu e-posta adresiyle kayıtlı bir kullanıcı var."_s);
            });
        // Becomes null if the dialog is deleted, so the check below proves that the same dialog
        // survived and was not replaced by a new one.
        QPointer<ModalBarrier> barrier = bench.barrier();
        bench.press(u"saveButton"_s);
        QTRY_COMPARE(findNamed<TenantErrorText>(bench.barrier(), u"dialogErrorText"_s)
                         ->message()
                         .value_or(QString()),
                     u"Müşteri oluşturulamadı: Bu e-posta adresiyle kayıtlı bir kullanıcı var."_s);
        QVERIFY(barrier && barrier->isVisible());
        // A refusal must not finish the future: the caller is still waiting for a creation or a
        // cancel.
        QVERIFY(!bench.result.isFinished());
        QCOMPARE(bench.field(u"companyNameField"_s)->text(), u"Akasya Sitesi Yönetimi"_s);
        QCOMPARE(bench.field(u"brandNameField"_s)->text(), u"Akasya Pro"_s);
        QCOMPARE(findNamed<TenantCreateForm>(bench.barrier(), u"tenantCreateForm"_s)->serviceType(),
                 ServiceType(ServiceType::WhiteLabel));

        // Given back: the next press sends again and closes on success.
        bench.service.answer("POST", u"/tenants"_s, createdAnswer(u"WHITE_LABEL"_s), 201);
        bench.press(u"saveButton"_s);
        QVERIFY(await(bench.result));
        // The refused attempt and the successful one.
        QCOMPARE(bench.posts().size(), 2);
    }

    // The form scrolls; its error line sits at its end. Scrolled to the top, the failure is seen
    // all the same: beside the footer's buttons and as the red snack bar, the typed values kept.
    void conflict_withTheFormScrolledToTheTop_showsTheMessageInView()
    {
        CreateBench bench;
        SnackRecorder snacks(bench.window);
        // Low enough for the form to overflow its scroll area, which the check on the scroll range
        // confirms before anything is concluded from it.
        bench.window.resize(1280, 620);
        bench.open();
        bench.fillOwnerAndCompany();
        bench.service.service().handle(
            "POST", u"/tenants"_s,
            [](const devservice::RecordedRequest&, devservice::Responder responder) {
                responder.detail(409, u"Bu e-posta adresiyle kayıtlı bir kullanıcı var."_s);
            });
        auto* form = findNamed<TenantCreateForm>(bench.barrier(), u"tenantCreateForm"_s);
        QScrollArea* body = nullptr;
        // Chosen by content, since the dialog may hold other scroll areas than the one around the
        // form.
        for (QScrollArea* area : bench.barrier()->findChildren<QScrollArea*>()) {
            if (area->widget() && area->widget()->isAncestorOf(form))
                body = area;
        }
        QVERIFY(body);
        QVERIFY2(body->verticalScrollBar()->maximum() > 0, "the form must scroll for this test");
        body->verticalScrollBar()->setValue(0);
        bench.press(u"saveButton"_s);

        const QString message =
            u"Müşteri oluşturulamadı: Bu e-posta adresiyle kayıtlı bir kullanıcı var."_s;
        auto* beside = findNamed<TenantErrorText>(bench.barrier(), u"dialogFooterErrorText"_s);
        QVERIFY(beside);
        QTRY_COMPARE(beside->message().value_or(QString()), message);
        // The message must not be brought into view by moving the form: the scroll position stays
        // where the user left it.
        QCOMPARE(body->verticalScrollBar()->value(), 0);
        QVERIFY(beside->isVisible());
        // Mapped into window coordinates, so that a label that counts as visible but lies outside
        // the window is caught as well.
        const QRect shown(beside->mapTo(&bench.window, QPoint(0, 0)), beside->size());
        QVERIFY(!shown.isEmpty());
        QVERIFY2(bench.window.rect().contains(shown), "the message is outside the window");
        // Not inside the scrolled body: the footer stays in view however far it is scrolled.
        QVERIFY(!body->isAncestorOf(beside));
        // The same text is exposed to assistive technology.
        QCOMPARE(beside->accessibleName(), message);
        QTRY_COMPARE(snacks.last(), message);

        QCOMPARE(bench.field(u"companyNameField"_s)->text(), u"Akasya Sitesi Yönetimi"_s);
        QCOMPARE(bench.field(u"firstNameField"_s)->text(), u"Ali"_s);
        QVERIFY(!bench.result.isFinished());
    }

    void save_refusesEveryDismissalWhileItRuns()
    {
        CreateBench bench;
        bench.open();
        bench.fillOwnerAndCompany();
        // The responder is parked here to keep the request unanswered for as long as the case
        // needs. The pointer being set also tells that the request has arrived.
        std::shared_ptr<devservice::Responder> held;
        bench.service.service().handle(
            "POST", u"/tenants"_s,
            [&held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held = std::make_shared<devservice::Responder>(std::move(responder));
            });
        bench.press(u"saveButton"_s);
        QTRY_VERIFY(held);
        QPointer<ModalBarrier> barrier = bench.barrier();
        bench.press(u"saveButton"_s); // a second press sends nothing
        // Escape, a click near the barrier's corner outside the dialog and a dismissal from code
        // are tried in turn, and none may close the dialog while the save is pending.
        QTest::keyClick(barrier, Qt::Key_Escape);
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(4, 4));
        AppModal::dismiss(barrier->dialog());
        QCoreApplication::processEvents();
        QVERIFY(barrier && barrier->isVisible());
        QVERIFY(!bench.result.isFinished());

        // Answering the parked request lets the save finish. The single recorded POST then
        // confirms that the second press sent nothing.
        held->json(createdAnswer(), 201);
        const auto created = await(bench.result);
        QVERIFY(created);
        QCOMPARE(created->ownerEmail, u"ali@x.com"_s);
        QCOMPARE(bench.posts().size(), 1);
        // The result can arrive before the barrier is deleted, so its disappearance is polled for.
        QTRY_VERIFY(!barrier);
    }

    void cancel_sendsNothing()
    {
        CreateBench bench;
        bench.open();
        bench.fillOwnerAndCompany();
        bench.press(u"cancelButton"_s);
        // Cancelling finishes the future with an empty optional, which is how the caller tells it
        // from a creation.
        QVERIFY(!await(bench.result));
        QVERIFY(bench.posts().isEmpty());
    }

    void passwordTools_regenerateAndCopyTheShownText()
    {
        CreateBench bench;
        bench.open();
        auto* password = bench.field(u"passwordField"_s);
        // Replaces the generated password, so that the copy is shown to take the text in the field
        // and not a remembered value.
        password->setText(u"Elle-Yazildi-42"_s);
        bench.press(u"copyPassword"_s);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), u"Elle-Yazildi-42"_s);
        // Clipboard managers that honour this KDE hint keep the entry out of their history.
        QCOMPARE(copied->data(u"x-kde-passwordManagerHint"_s), QByteArray("secret"));
        bench.press(u"regeneratePassword"_s);
        QCOMPARE(password->text().size(), 14);
        QVERIFY(password->text() != u"Elle-Yazildi-42"_s);
        // The page's timers are advanced by hand, so the minute passes without waiting. A copied
        // password must be gone from the clipboard after it.
        bench.pages.timers.advance(std::chrono::seconds(60));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void createdFromTheList_showsTheLoginOnce_closedOnlyByTamam()
    {
        PageFixture<TenantAdminPage> list;
        // Passes the page a list state built on the page fixture's own client, so that the page
        // and the dialog talk to the same scripted service.
        TenantsListState tenants{[&list] { return TenantAdminRepository(list.repo.client()); }};
        list.share(tenants);
        list.repo.answer("GET", u"/tenants"_s, QJsonArray());
        list.repo.answer("POST", u"/tenants"_s, createdAnswer(), 201);
        list.window.resize(1280, 900);
        QVERIFY(list.open({}));
        QTest::mouseClick(list.page->findChild<QAbstractButton*>(u"tenantCreate"_s),
                          Qt::LeftButton);
        QWidget& window = list.window;
        // Evaluated anew each time, because the topmost dialog changes from the form to the
        // creation result during this case.
        const auto top = [&window] {
            ModalBarrier* found = nullptr;
            for (ModalBarrier* candidate : window.findChildren<ModalBarrier*>()) {
                if (candidate->isVisible())
                    found = candidate;
            }
            return found;
        };
        QTRY_VERIFY(top());
        const auto set = [&](const QString& name, const QString& text) {
            top()->findChild<AppTextField*>(name)->setText(text);
        };
        set(u"firstNameField"_s, u"Ali"_s);
        set(u"lastNameField"_s, u"Kaya"_s);
        set(u"phoneField"_s, u"532 111 22 33"_s);
        set(u"emailField"_s, u"ali@x.com"_s);
        set(u"companyNameField"_s, u"Akasya Sitesi Yönetimi"_s);
        top()->findChild<QAbstractButton*>(u"saveButton"_s)->click();
        // There may be no visible dialog between the two, so the barrier is tested before its
        // label is looked up. The password label tells the result dialog from the form.
        QTRY_VERIFY(top() && top()->findChild<QLabel*>(u"tenantCreatedPassword"_s));
        QPointer<ModalBarrier> result = top();
        QCOMPARE(result->findChild<QLabel*>(u"tenantCreatedUser"_s)->text(),
                 u"Kullanıcı Adı: ali@x.com"_s);
        QCOMPARE(result->findChild<QLabel*>(u"tenantCreatedPassword"_s)->text(), kCreatedPassword);
        QCOMPARE(result->findChild<QLabel*>(u"tenantCreatedText"_s)->text(),
                 u"Akasya Sitesi Yönetimi ("_s
                     + console_labels::label(ServiceType(ServiceType::Saas))
                     + u") sisteme başarıyla kaydedildi."_s);
        // The note stays amber and reads on the dialog through a live switch either way.
        const QLabel* note = result->findChild<QLabel*>(u"tenantCreatedNote"_s);
        const QColor amber = QColor::fromRgba(console_palette::kAmber);
        // Both modes are applied while the dialog is open, so the note has to follow a theme
        // change and not just start out right.
        for (const ThemeMode mode : {ThemeMode::Dark, ThemeMode::Light}) {
            applyThemeForTest(mode);
            QTRY_COMPARE(velmoraTokens(note).isDark(), mode == ThemeMode::Dark);
            // Plain amber serves the dark theme. For the light one darker(160) divides the
            // colour's brightness by 1.6, for example 240 to 150.
            QTRY_COMPARE(note->palette().color(QPalette::WindowText),
                         mode == ThemeMode::Dark ? amber : amber.darker(160));
            const testing::ShownContrast seen = testing::shownContrast(note);
            QVERIFY2(seen.ratio >= kReadableContrast, qPrintable(QString::number(seen.ratio)));
        }

        // The password is shown just this once, so a stray click outside or Escape must not close
        // the dialog.
        QTest::mouseClick(result, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::keyClick(result, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(result && result->isVisible());

        result->findChild<QAbstractButton*>(u"tenantCreatedCopy"_s)->click();
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        // Copies the user name and the password together, as two captioned lines.
        QCOMPARE(copied->text(), u"Kullanıcı Adı: ali@x.com\nGeçici Parola: "_s + kCreatedPassword);
        QCOMPARE(copied->data(u"x-kde-passwordManagerHint"_s), QByteArray("secret"));

        result->findChild<QAbstractButton*>(u"tenantCreatedDone"_s)->click();
        QTRY_VERIFY(!result);
        // The list was reloaded after the creation.
        QCOMPARE(list.repo.service().requestsTo("GET", u"/tenants"_s).size(), 2);
    }
};

#include "tst_tenant_create_form.moc"
VELMORA_TEST(TestTenantCreateForm)
