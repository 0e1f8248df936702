/*
 * Builds the form that orders a report and shows it in a modal whose future says whether one was
 * queued. The kind dropdown steers the rest: a change of kind or unit runs kindChanged(), which
 * resets and hides the scope that does not apply and decides whether the form can be submitted.
 * The date buttons change the stored period, and request() turns the current choices into one
 * ReportOrder when the form is submitted. The idempotency key is made once per form, so a second
 * attempt from the same form carries the same key.
 */
#include "features/tenant/reports/presentation/report_order_dialog.h"

#include "core/async/guarded.h"
#include "features/tenant/reports/domain/report_labels.h"
#include "shared/format/date_formats.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/date_picker.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The outer bounds of the calendars. pickStart() offers the whole span; pickEnd() takes only the
// upper bound, because its lower one is the chosen start.
const QDate kFirstDay(2020, 1, 1);
const QDate kLastDay(2200, 1, 1);

// Names the property and block as well as the number, as in "Lale / A / 12", because one dropdown
// lists the units of all properties passed in.
QString unitLabel(const UnitDirectoryModel& unit)
{
    return unit.propertyName + u" / "_s + unit.blockName + u" / "_s + unit.unitNumber;
}

} // namespace

// A `now` of 17.03.2025 gives a period of 01.03.2025 to 17.03.2025; on the first of a month both
// days are the same. The key comes from the same `now` and is not made again later.
ReportOrderForm::ReportOrderForm(ReportingRepository reports,
                                 const QList<UnitDirectoryModel>& units,
                                 const QList<ManagedPropertyModel>& properties,
                                 const QDateTime& now, QWidget* parent)
    : QWidget(parent)
    , m_reports(std::move(reports))
    , m_key(reportIdempotencyKey(now))
    , m_startsOn(QDate(now.date().year(), now.date().month(), 1))
    , m_endsOn(now.date())
{
    setObjectName(u"reportOrderForm"_s);
    // The callback reads controls that are created further down, so nothing may submit the form
    // before the constructor has finished.
    m_submission = new FormSubmission(this,
                                      {.submitText = u"Üretim kuyruğuna al"_s,
                                       .submitIcon = u"schedule_send"_s,
                                       .submitName = u"orderButton"_s},
                                      [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    m_kind = new AppDropdownFormField(u"Rapor içeriği"_s, this);
    m_kind->setObjectName(u"reportKindField"_s);
    // The label is what the user sees; the wire text is the option's value, which kind() returns
    // and the order carries.
    for (const WireLabel& kind : reportKindLabels())
        m_kind->addOption(kind.label.toString(), kind.wire.toString());
    // Set before the signal is connected: kindChanged() uses m_unit and m_property, and neither
    // pointer holds a widget yet.
    m_kind->setCurrentIndex(0);
    connect(m_kind, &AppDropdownFormField::currentIndexChanged, this, [this] { kindChanged(); });
    column->addWidget(m_kind);

    QStringList formats;
    // The control gets only the labels, so a segment's position is its sole link to a format.
    // request() looks the wire text up by that index and relies on reportFormatLabels() keeping
    // its order.
    for (const WireLabel& format : reportFormatLabels())
        formats.append(format.label.toString());
    m_format = new SegmentedControl(formats, this);
    m_format->setObjectName(u"reportFormatField"_s);
    m_format->setCurrentIndex(0);
    column->addWidget(m_format, 0, Qt::AlignLeft);

    auto* period = new QHBoxLayout();
    period->setSpacing(10);
    // Both date buttons start without text; showPeriod() fills them at the end of the constructor.
    m_start = new TextButton(QString(), TextButton::Tone::Accent, this);
    m_start->setObjectName(u"reportStartButton"_s);
    m_start->setIconName(u"event"_s);
    connect(m_start, &TextButton::clicked, this, &ReportOrderForm::pickStart);
    m_end = new TextButton(QString(), TextButton::Tone::Accent, this);
    m_end->setObjectName(u"reportEndButton"_s);
    m_end->setIconName(u"event"_s);
    connect(m_end, &TextButton::clicked, this, &ReportOrderForm::pickEnd);
    period->addWidget(m_start);
    period->addWidget(m_end);
    period->addStretch(1);
    column->addLayout(period);

    m_unit = new AppDropdownFormField(u"Bağımsız bölüm"_s, this);
    m_unit->setObjectName(u"reportUnitField"_s);
    for (const UnitDirectoryModel& unit : units)
        m_unit->addOption(unitLabel(unit), unit.id);
    // No unit is preselected, so the user has to name one: kindChanged() takes an index below 0 as
    // "none chosen" and keeps a unit statement from being submitted.
    m_unit->setCurrentIndex(-1);
    // Choosing a unit can make the form ready, so it runs the same handler as a change of kind.
    connect(m_unit, &AppDropdownFormField::currentIndexChanged, this, [this] { kindChanged(); });
    column->addWidget(m_unit);

    m_property = new AppDropdownFormField(u"Yapı kapsamı"_s, this);
    m_property->setObjectName(u"reportPropertyField"_s);
    // The empty id stands for all properties, and request() then sends no scope. It has to stay
    // the first option, because index 0 is what kindChanged() resets to.
    m_property->addOption(u"Tüm yönetilen yapılar"_s, QString());
    for (const ManagedPropertyModel& property : properties)
        m_property->addOption(property.name, property.id);
    m_property->setCurrentIndex(0);
    // No handler is connected here: each choice, the first included, makes a valid order, so the
    // property never affects readiness.
    column->addWidget(m_property);

    auto* note = new TokenLabel(u"Dosya arka planda hazırlanır. Hazır olduğunda güvenli indirme "
                                u"geçmişinde görünür."_s,
                                TokenLabel::Role::Muted, 13, QFont::Normal, this);
    note->setObjectName(u"reportOrderNote"_s);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addWidget(m_submission->errorLine());

    // Run last, when all the controls exist: the first writes the dates on the buttons, the second
    // hides the scope fields the first kind does not use and sets the initial readiness.
    showPeriod();
    kindChanged();
}

TextButton* ReportOrderForm::cancelButton() const
{
    return m_submission->cancelButton();
}

AppButton* ReportOrderForm::orderButton() const
{
    return m_submission->appButton();
}

// The wire text of the chosen kind. Without a value in the dropdown it falls back to the finance
// summary, so callers need not handle a missing kind.
QString ReportOrderForm::kind() const
{
    return m_kind->value<QString>().value_or(kFinanceSummaryReport.toString());
}

// Brings the scope fields and the readiness in line with the chosen kind. Resetting the unit below
// can signal a change and enter this method again; the index checks end that, since the second
// pass finds the unit already cleared.
void ReportOrderForm::kindChanged()
{
    const QString chosen = kind();
    // A unit or property chosen for another kind is not carried over.
    if (chosen != kUnitStatementReport && m_unit->currentIndex() >= 0)
        m_unit->setCurrentIndex(-1);
    if (chosen != kUnitBalancesReport && m_property->currentIndex() != 0)
        m_property->setCurrentIndex(0);
    m_unit->setVisible(chosen == kUnitStatementReport);
    m_property->setVisible(chosen == kUnitBalancesReport);
    // Only a unit statement depends on a scope: without a unit it is not ready, with one it is.
    // Switching from it to another kind makes the form ready again. This must follow the resets
    // above, as it reads the unit's index.
    m_submission->setReady(chosen != kUnitStatementReport || m_unit->currentIndex() >= 0);
}

// The buttons hold a copy of the dates as text, so this has to follow each change of m_startsOn or
// m_endsOn.
void ReportOrderForm::showPeriod()
{
    m_start->setText(u"Başlangıç: "_s + formatDay(m_startsOn));
    m_end->setText(u"Bitiş: "_s + formatDay(m_endsOn));
}

void ReportOrderForm::pickStart()
{
    whenDone(
        showDatePicker(this, {.title = u"Başlangıç"_s,
                              .firstDate = kFirstDay,
                              .lastDate = kLastDay,
                              .selected = m_startsOn}),
        this,
        [this](std::optional<QDate> day) {
            // Without a day the current start stays as it is.
            if (!day)
                return;
            m_startsOn = *day;
            showPeriod();
        },
        [](std::exception_ptr) {});
}

// With a start of 10.04.2025 and an end of 31.03.2025 the calendar opens on 10.04.2025; with an
// end of 30.04.2025 it opens on that day. m_endsOn itself changes only once a day is picked.
void ReportOrderForm::pickEnd()
{
    // An end before the start opens the calendar on the start, the first day it offers.
    whenDone(
        showDatePicker(this, {.title = u"Bitiş"_s,
                              .firstDate = m_startsOn,
                              .lastDate = kLastDay,
                              .selected = std::max(m_endsOn, m_startsOn)}),
        this,
        [this](std::optional<QDate> day) {
            if (!day)
                return;
            m_endsOn = *day;
            showPeriod();
        },
        [](std::exception_ptr) {});
}

// Submits from code through the same FormSubmission as the button, so request() builds the order
// either way.
void ReportOrderForm::order()
{
    m_submission->submit();
}

// Reads the controls at the moment of submission, so nothing chosen earlier has to be kept in
// step. Returning nothing means that no request was made.
std::optional<QFuture<QVariant>> ReportOrderForm::request()
{
    const QString chosen = kind();
    // Stays empty for kinds without a scope and for a balance report over all properties.
    std::optional<QString> scope;
    if (chosen == kUnitStatementReport) {
        scope = m_unit->value<QString>();
        // Repeats the readiness rule of kindChanged() on the value itself, so a unit statement is
        // not sent without its unit.
        if (!scope)
            return std::nullopt;
    } else if (chosen == kUnitBalancesReport) {
        const std::optional<QString> property = m_property->value<QString>();
        // The "all properties" option has an empty id; it is left out instead of being sent as an
        // empty scope.
        if (property && !property->isEmpty())
            scope = property;
    }
    // An index of -1, no segment chosen, would become a huge std::size_t, so qMax raises it to 0,
    // the first format. The key is the form's own and stays the same when the order is repeated.
    const ReportOrder order{
        .reportKind = chosen,
        .fileFormat =
            reportFormatLabels()[std::size_t(qMax(0, m_format->currentIndex()))].wire.toString(),
        .startsOn = m_startsOn,
        .endsOn = m_endsOn,
        .scopeId = scope,
        .idempotencyKey = m_key,
    };
    // The created job is not needed here; it is mapped to true, the result showReportOrderDialog()
    // passes on.
    return closingWith(m_reports.createReport(order), [](const ReportJobModel&) { return true; });
}

QFuture<bool> showReportOrderDialog(QWidget* context, ReportingRepository reports,
                                    const QList<UnitDirectoryModel>& units,
                                    const QList<ManagedPropertyModel>& properties,
                                    const QDateTime& now)
{
    // Made without a parent and handed to the modal as its body. The modal's actions come from
    // this form's submission, so the form has to exist first.
    auto* form = new ReportOrderForm(std::move(reports), units, properties, now);
    return AppModal::show<bool>(context, {.icon = u"summarize"_s,
                                          .title = u"Yeni rapor oluştur"_s,
                                          .subtitle = {},
                                          .body = form,
                                          .actions = form->submission()->actions(),
                                          .maxWidth = 620,
                                          .closeButton = false})
        .then([](std::optional<bool> ordered) { return ordered.value_or(false); });
}

} // namespace velmora

#include "moc_report_order_dialog.cpp"
