/*
 * Shows one contract as a single scrolled column that rebuild() makes anew from the held state:
 * the contract, the chosen range and whether the employees are still loading. The constructor
 * builds the column first and then asks for the employees, whose arrival only enables the staff
 * section's add button. An add button leads through runAction() to a dialog; the contract it
 * answers with replaces the held one and the column is built again. The range narrows the
 * receivables, the payments and their sums, while the figures at the top, the contacts and the
 * staff ignore it.
 */
#include "features/tenant/service_contracts/presentation/contract_details_view.h"

#include "core/async/guarded.h"
#include "features/tenant/service_contracts/domain/service_contract_labels.h"
#include "features/tenant/service_contracts/domain/service_contract_rules.h"
#include "features/tenant/service_contracts/presentation/contract_action_dialog.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/kit/tenant_section.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/date_range_control.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/transparent_scroll_page.h"
#include "shared/widgets/wrap_layout.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace rules = service_contract_rules;
namespace labels = service_contract_labels;

// Wider than the list's figures: an all-time amount with kuruş does not fit in less.
constexpr int kContractDetailsFigureWidth = 250;
// The circle with a contact's first letter.
constexpr int kContactAvatarSide = 36;

// One row of a section: an optional leading widget, the title over the subtitle, and an
// optional trailing widget.
QWidget* contractDetailsRow(const QString& name, QWidget* leading, const QString& title,
                            bool boldTitle, const QString& subtitle, QWidget* trailing)
{
    // The row is made without a parent, and so may be `leading` and `trailing`: adding them to the
    // layout makes them children of the row, which deletes them with itself. Either may be null
    // and then takes no space.
    auto* row = new QWidget();
    row->setObjectName(name);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(12);
    if (leading)
        line->addWidget(leading, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* titleLabel = makeTokenLabel(title,
                                      {.role = TokenLabel::Role::Primary,
                                       .size = 14,
                                       .weight = boldTitle ? QFont::Bold : QFont::DemiBold,
                                       .wrap = true},
                                      row);
    titleLabel->setObjectName(u"rowTitle"_s);
    texts->addWidget(titleLabel);
    auto* subtitleLabel = makeTokenLabel(
        subtitle,
        {.role = TokenLabel::Role::Muted, .size = 12.5, .weight = QFont::Normal, .wrap = true},
        row);
    subtitleLabel->setObjectName(u"rowSubtitle"_s);
    texts->addWidget(subtitleLabel);
    // The stretch gives the texts the spare width, so a trailing widget sits at the right edge and
    // long texts wrap instead of pushing it out.
    line->addLayout(texts, 1);
    if (trailing)
        line->addWidget(trailing, 0, Qt::AlignVCenter);
    row->setAccessibleName(title + u" · "_s + subtitle);
    return row;
}

// Stacks a section's rows in one box, which takes them over as children. The empty text appears
// only when the list has no rows, so the section has a body either way.
QWidget* contractDetailsRows(const QList<QWidget*>& rows, const QString& emptyText)
{
    auto* box = new QWidget();
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    if (rows.isEmpty()) {
        auto* empty = makeTokenLabel(
            emptyText,
            {.role = TokenLabel::Role::Muted, .size = 13, .weight = QFont::Normal, .wrap = true},
            box);
        empty->setObjectName(u"sectionEmptyText"_s);
        column->addWidget(empty);
    }
    for (QWidget* row : rows)
        column->addWidget(row);
    return box;
}

// A missing day becomes a dash, which keeps the shape of the line: a receivable without a period
// reads "— – — · Vade" and then its due day.
QString contractDetailsDay(const std::optional<QDate>& day)
{
    return day ? formatDay(*day) : u"—"_s;
}

// What is still open of a receivable, in the colour of a balance of that amount in either theme.
class ContractRemainingLabel final : public QLabel {
public:
    // Only an amount of exactly zero reads "Ödendi"; any other is shown followed by "açık". The
    // text is fixed here, so a changed amount needs a new label, which a rebuild makes.
    explicit ContractRemainingLabel(Money remaining, QWidget* parent = nullptr)
        : QLabel(remaining.isZero() ? u"Ödendi"_s : remaining.toDisplayText() + u" açık"_s, parent)
        , m_remaining(remaining)
    {
        QFont font = this->font();
        font.setPixelSize(13);
        font.setWeight(QFont::DemiBold);
        setFont(font);
        applyColor();
    }

protected:
    // A theme switch reaches the label as a palette or style change. The colour was worked out for
    // the earlier theme, so it is asked for again after the base class has handled the event.
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
            applyColor();
    }

private:
    // setPalette() itself sends a PaletteChange, which comes back here through changeEvent(). The
    // flag ends that inner call at once; without it the two would call each other without end.
    void applyColor()
    {
        if (m_applying)
            return;
        m_applying = true;
        // Starts from the current palette so that only the text colour differs and the other roles
        // keep the theme's values.
        QPalette colored = palette();
        colored.setColor(QPalette::WindowText, balanceColor(this, m_remaining));
        setPalette(colored);
        m_applying = false;
    }

    Money m_remaining;
    // True only while applyColor() is setting the palette.
    bool m_applying = false;
};

} // namespace

// The service type stays fixed for the life of the view: it picks the fee among the figures and is
// handed to each action dialog.
ContractDetailsView::ContractDetailsView(ServiceContractRepository contracts,
                                         CompanyOperationsRepository operations,
                                         ServiceContractModel contract, QString serviceType,
                                         PageContext context, QWidget* parent)
    : QWidget(parent)
    , m_contracts(std::move(contracts))
    , m_operations(std::move(operations))
    , m_contract(std::move(contract))
    , m_serviceType(std::move(serviceType))
    , m_context(std::move(context))
    , m_scroll(new QScrollArea(this))
{
    setObjectName(u"contractDetailsView"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The column follows the viewport's width, so its texts and cards wrap to fit. With the
    // horizontal bar switched off, anything wider could not be scrolled to.
    m_scroll->setWidgetResizable(true);
    outer->addWidget(m_scroll);
    // Building before loading puts the contract on screen at once, with the staff button disabled
    // until the employees request has ended.
    rebuild();
    loadEmployees();
}

// Both outcomes clear the loading flag and enable the current staff button, so a failed load does
// not lock it; the employee list then stays empty and a snack shows the error. No rebuild is
// needed, because nothing else in the column depends on the employees.
void ContractDetailsView::loadEmployees()
{
    whenDone(
        m_operations.employees(), this,
        [this](QList<EmployeeModel> employees) {
            m_employees = std::move(employees);
            m_employeesLoading = false;
            if (m_addStaff)
                m_addStaff->setEnabled(true);
        },
        [this](std::exception_ptr error) {
            m_employeesLoading = false;
            if (m_addStaff)
                m_addStaff->setEnabled(true);
            m_context.showSnack(tenantApiMessage(error));
        });
}

// Filters the contract already held, without asking the service again. The rebuild replaces the
// range control too, so a handler of that control's own signal must queue this call rather than
// make it directly.
void ContractDetailsView::setRange(const std::optional<DateRange>& range)
{
    m_range = range;
    rebuild();
}

void ContractDetailsView::goBack()
{
    // The flag is set by the first action that brings back a changed contract and is not cleared
    // afterwards, so one payment followed by a cancelled dialog still reports a change.
    emit closeRequested(m_changed);
}

// The dialog gets the contract and employees as they are now, and the page's day rather than the
// system's. Because the view is the context of whenDone(), the handlers work on its members. An
// error from the dialog's future changes nothing here.
void ContractDetailsView::runAction(ContractAction action)
{
    whenDone(
        showContractActionDialog(this, m_contracts, m_contract, m_employees, m_serviceType, action,
                                 m_context.now().date()),
        this,
        [this](std::optional<ServiceContractModel> changed) {
            // Nothing came back, so the contract, the changed flag and the column stay as they
            // are.
            if (!changed)
                return;
            // The answer replaces the whole contract instead of being merged into it. Totals,
            // balance and lists therefore come from the same answer and cannot disagree through
            // sums kept here.
            m_contract = std::move(*changed);
            m_changed = true;
            rebuild();
        },
        [](std::exception_ptr) {});
}

// Builds the complete new column first and swaps it in at the end. Pointers into the earlier
// column must not be kept across this call; m_addStaff is the one member that points into it, and
// section() sets it again on the way.
void ContractDetailsView::rebuild()
{
    // Read before the swap, while the bar still belongs to the earlier column, so that adding a
    // payment far down does not throw the reader back to the top.
    const int scrolled = m_scroll->verticalScrollBar() ? m_scroll->verticalScrollBar()->value() : 0;
    auto* column = new QWidget();
    column->setObjectName(u"contractDetailsColumn"_s);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(4, 4, 4, 28);
    layout->setSpacing(16);
    layout->addWidget(header());
    layout->addWidget(figures());

    auto* since = makeTokenLabel(
        u"Çalışma başlangıcı: "_s + formatDay(m_contract.startDate) + u" · "_s
            + QString::number(rules::daysSince(m_contract.startDate, m_context.now())) + u" gün"_s,
        {.role = TokenLabel::Role::Secondary, .size = 13.5, .weight = QFont::Normal, .wrap = true},
        column);
    since->setObjectName(u"contractSince"_s);
    layout->addWidget(since);
    // A missing address and an empty one are treated alike: no label is added, so no blank line
    // with its spacing is left.
    if (m_contract.address && !m_contract.address->isEmpty()) {
        auto* address = makeTokenLabel(
            *m_contract.address,
            {.role = TokenLabel::Role::Muted, .size = 13, .weight = QFont::Normal, .wrap = true},
            column);
        address->setObjectName(u"contractAddress"_s);
        layout->addWidget(address);
    }
    layout->addWidget(section(u"contactsSection"_s, u"Muhataplar"_s,
                              u"Ödeme ve operasyon için iletişim kurulacak kişiler."_s,
                              contactRows(), ContractAction::Contacts));

    // The new control starts with the held range, so the choice outlives the rebuild that it
    // causes itself.
    auto* range = new DateRangeControl(u"Tarih aralığı"_s, m_range, column);
    range->setObjectName(u"contractRange"_s);
    // The queued call captures its own copy of the range, since the signal's argument is a
    // reference that may be gone by the time the call runs.
    connect(range, &DateRangeControl::changed, this,
            [this](const std::optional<DateRange>& chosen) {
                // Rebuilding replaces the control that reports this: do it once it has returned.
                QMetaObject::invokeMethod(
                    this, [this, chosen] { setRange(chosen); }, Qt::QueuedConnection);
            });
    layout->addWidget(range, 0, Qt::AlignLeft);

    // The sums use the same filtered lists as the rows below, so they match what is shown. With
    // receivables of 1000 and 500 and one payment of 300 in the range, the line reads 1500 and
    // 300. No difference is shown, since the two lists go by different dates: a payment in the
    // range may belong to a receivable due outside it.
    Money due;
    for (const ServiceReceivable& receivable : rules::receivablesIn(m_contract, m_range))
        due = due + receivable.amount;
    Money paid;
    for (const ServicePayment& payment : rules::paymentsIn(m_contract, m_range))
        paid = paid + payment.amount;
    auto* totals = makeTokenLabel(u"Seçili aralık · Vadesi gelen alacak: "_s + due.toDisplayText()
                                      + u" · Yapılan tahsilat: "_s + paid.toDisplayText(),
                                  {.role = TokenLabel::Role::Secondary,
                                   .size = 13.5,
                                   .weight = QFont::DemiBold,
                                   .wrap = true},
                                  column);
    totals->setObjectName(u"rangeTotals"_s);
    layout->addWidget(totals);
    layout->addWidget(makeTokenLabel(
        u"Alacak listesi vade tarihine, tahsilat listesi ödeme tarihine göre süzülür. Üstteki "
        u"genel bakiye tüm zamanlara aittir."_s,
        {.role = TokenLabel::Role::Muted, .size = 12.5, .weight = QFont::Normal, .wrap = true},
        column));

    layout->addWidget(section(u"receivablesSection"_s, u"Dönem alacakları"_s,
                              u"Kurumsal muhataba çıkarılan dönemsel hizmet bedelleri."_s,
                              receivableRows(), ContractAction::Receivables));
    layout->addWidget(section(u"paymentsSection"_s, u"Tahsilatlar"_s,
                              u"Havale, FAST, nakit veya diğer kanallardan alınan ödemeler."_s,
                              paymentRows(), ContractAction::Payments));
    // Staff stands below the range control but is not filtered by it.
    layout->addWidget(section(u"staffSection"_s, u"Görevli ekip"_s,
                              u"Bu sözleşmenin hizmet noktasında görevlendirilen personel."_s,
                              staffRows(), ContractAction::Staff));
    // Takes up the spare height, so a short contract keeps its sections together at the top.
    layout->addStretch(1);

    setTransparentScrollPage(m_scroll, column);
    // Must follow the swap, because the value is held to the range of the column now in the scroll
    // area: if the new one is shorter, the bar stops at its end.
    m_scroll->verticalScrollBar()->setValue(scrolled);
}

QWidget* ContractDetailsView::header()
{
    auto* row = new QWidget();
    row->setObjectName(u"contractHeader"_s);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    // The button has an icon and no text, so the tooltip and the accessible name are what tell its
    // purpose.
    auto* back = new ActionButton(
        QString(), [this] { goBack(); }, row);
    back->setObjectName(u"contractBack"_s);
    back->setIconName(u"arrow_back"_s);
    back->setLook(ActionButton::Look::Text);
    back->setToolTip(u"Firma listesine dön"_s);
    back->setAccessibleName(u"Firma listesine dön"_s);
    line->addWidget(back, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(4);
    TokenLabel* title = headingLabel(m_contract.clientName, 24, row);
    title->setObjectName(u"contractTitle"_s);
    title->setWordWrap(true);
    texts->addWidget(title);
    auto* location = makeTokenLabel(
        rules::locationLine(m_contract),
        {.role = TokenLabel::Role::Secondary, .size = 13.5, .weight = QFont::Normal, .wrap = true},
        row);
    location->setObjectName(u"contractLocationLine"_s);
    texts->addWidget(location);
    line->addLayout(texts, 1);
    auto* status = new StatusChip(labels::contractStatusLabel(m_contract.status),
                                  labels::contractStatusTone(m_contract.status), {}, row);
    status->setObjectName(u"contractStatus"_s);
    line->addWidget(status, 0, Qt::AlignTop);
    return row;
}

QWidget* ContractDetailsView::figures()
{
    auto* box = new QWidget();
    box->setObjectName(u"contractFigures"_s);
    auto* row = new WrapLayout(12, Qt::AlignLeft, box);
    // The fee is that of the service this view was opened for. A contract without one shows a dash
    // instead of a zero, which would read as a free service.
    const std::optional<Money> fee = rules::periodFeeOf(m_contract, m_serviceType);
    struct Figure {
        QString name;
        QString label;
        QString value;
        QString icon;
    };
    // The last three amounts are taken from the contract as the service gave them, not added up
    // from the lists, so choosing a range leaves them unchanged.
    const QList<Figure> figures{
        {u"contractPeriodFee"_s, m_contract.billingLabel() + u" bedel"_s,
         fee ? fee->toDisplayText() : u"—"_s, u"request_quote"_s},
        {u"contractTotalReceivable"_s, u"Tüm zamanlar · Alacak"_s,
         m_contract.totalReceivable.toDisplayText(), u"receipt_long"_s},
        {u"contractTotalPaid"_s, u"Tüm zamanlar · Tahsilat"_s, m_contract.totalPaid.toDisplayText(),
         u"payments"_s},
        {u"contractBalance"_s, u"Tüm zamanlar · Bakiye"_s, m_contract.balance.toDisplayText(),
         u"account_balance_wallet"_s},
    };
    for (const Figure& figure : figures) {
        auto* card = new TenantMetricCard(figure.label, figure.value, figure.icon,
                                          kContractDetailsFigureWidth, box);
        card->setObjectName(figure.name);
        row->addWidget(card);
    }
    return box;
}

// Wraps rows that are already built in a titled panel with an add button. The button's object name
// is the section's name with "Add" behind it: "staffSection" gives "staffSectionAdd".
QWidget* ContractDetailsView::section(const QString& name, const QString& title,
                                      const QString& subtitle, QWidget* rows, ContractAction action)
{
    // The action is captured by value, since the click comes long after this call has returned.
    auto* add = new ActionButton(QString(), [this, action] { runAction(action); });
    add->setObjectName(name + u"Add"_s);
    add->setIconName(u"add"_s);
    add->setLook(ActionButton::Look::Outlined);
    add->setToolTip(u"Ekle"_s);
    add->setAccessibleName(u"Ekle"_s);
    // Only the staff dialog needs the employees. The button is remembered so that loadEmployees()
    // can enable it; a rebuild after the loading reads the flag here and makes it enabled from the
    // start.
    if (action == ContractAction::Staff) {
        add->setEnabled(!m_employeesLoading);
        m_addStaff = add;
    }
    auto* panel = new TenantSection(title, subtitle, rows, add);
    panel->setObjectName(name);
    return panel;
}

QWidget* ContractDetailsView::contactRows()
{
    QList<QWidget*> rows;
    for (const ServiceContact& contact : m_contract.contacts) {
        QStringList parts;
        // Missing and empty parts are left out before joining, so no separator stands alone: a
        // contact with a title and an email but no phone reads as title, dot, email.
        for (const std::optional<QString>& part :
             {contact.title, contact.phoneE164, contact.email}) {
            if (part && !part->isEmpty())
                parts.append(*part);
        }
        // Stays null for the other contacts, and the row then has no trailing widget.
        QWidget* primary = nullptr;
        if (contact.isPrimary)
            primary = new StatusChip(u"Birincil"_s, StatusTone::neutral);
        rows.append(contractDetailsRow(
            u"contactRow-"_s + contact.id,
            AccentIconTile::avatar(contact.firstName.left(1), kContactAvatarSide),
            contact.fullName(), false, parts.join(u" · "_s), primary));
    }
    return contractDetailsRows(rows, u"Henüz muhatap eklenmedi."_s);
}

// Uses the same range filter as the total in rebuild(), so the amounts listed here add up to the
// receivables sum above them.
QWidget* ContractDetailsView::receivableRows()
{
    QList<QWidget*> rows;
    for (const ServiceReceivable& receivable : rules::receivablesIn(m_contract, m_range)) {
        auto* amounts = new QWidget();
        auto* column = new QVBoxLayout(amounts);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        auto* amount = new TokenLabel(receivable.amount.toDisplayText(), TokenLabel::Role::Primary,
                                      14, QFont::Bold, amounts);
        amount->setAlignment(Qt::AlignRight);
        column->addWidget(amount);
        // The open amount comes with the receivable and is not worked out from the payment list,
        // which may be narrowed by the range.
        auto* remaining = new ContractRemainingLabel(receivable.remainingAmount, amounts);
        remaining->setObjectName(u"receivableRemaining"_s);
        remaining->setAlignment(Qt::AlignRight);
        column->addWidget(remaining);
        rows.append(contractDetailsRow(u"receivableRow-"_s + receivable.id, nullptr,
                                       receivable.description, false,
                                       contractDetailsDay(receivable.periodStart) + u" – "_s
                                           + contractDetailsDay(receivable.periodEnd)
                                           + u" · Vade "_s + contractDetailsDay(receivable.dueDate),
                                       amounts));
    }
    return contractDetailsRows(rows, u"Henüz dönem alacağı oluşturulmadı."_s);
}

// The amount serves as the row's bold title, as a payment has no description here. The reference
// number joins the subtitle only when there is one.
QWidget* ContractDetailsView::paymentRows()
{
    QList<QWidget*> rows;
    for (const ServicePayment& payment : rules::paymentsIn(m_contract, m_range)) {
        QString subtitle =
            formatDay(payment.paidOn) + u" · "_s + labels::paymentMethodLabel(payment.method);
        if (payment.referenceNo && !payment.referenceNo->isEmpty())
            subtitle += u" · "_s + *payment.referenceNo;
        rows.append(contractDetailsRow(u"paymentRow-"_s + payment.id, nullptr,
                                       payment.amount.toDisplayText(), true, subtitle, nullptr));
    }
    return contractDetailsRows(rows, u"Henüz tahsilat kaydı yok."_s);
}

QWidget* ContractDetailsView::staffRows()
{
    QList<QWidget*> rows;
    for (const ServiceStaff& staff : m_contract.staff) {
        // Only "SECURITY" gets the shield; any other service type falls to the cleaning icon, so a
        // new type needs its own case here.
        auto* icon = new MaterialIconView(staff.serviceType == u"SECURITY" ? u"shield"_s
                                                                           : u"cleaning_services"_s,
                                          22, TokenLabel::Role::Accent);
        rows.append(contractDetailsRow(u"staffRow-"_s + staff.id, icon, staff.staffName, false,
                                       labels::serviceTypeLabel(staff.serviceType) + u" · "_s
                                           + formatDay(staff.startsOn) + u" itibarıyla"_s,
                                       nullptr));
    }
    return contractDetailsRows(rows, u"Henüz görevli personel eklenmedi."_s);
}

} // namespace velmora

#include "moc_contract_details_view.cpp"
