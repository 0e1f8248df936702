/*
 * Builds a unit's account statement as the body of a modal and keeps it current while collections
 * are recorded against it. m_load is given show() as its callback; show() updates the progress
 * bar, the error text and the collect button, and hands over to showStatement() when the load
 * carries a new version. collect() opens the collection form and, after a save, sets m_changed,
 * emits collectionRecorded() and reloads, which leads back to show(). showUnitStatementDialog()
 * puts the widget into an AppModal and turns that signal into the result of its future.
 */
#include "features/tenant/dues/presentation/unit_statement_dialog.h"

#include "core/async/guarded.h"
#include "features/tenant/dues/domain/collection_rules.h"
#include "features/tenant/dues/presentation/collection_form.h"
#include "features/tenant/dues/presentation/dues_line_list.h"
#include "shared/format/date_formats.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Shared by the three metric cards, so they stay equal in width however the row wraps.
constexpr qreal kUnitStatementDialogCardWidth = 226;

// The row's value is what is still open, not the original charge. The paid part joins the due day
// in the subtitle only when it is above zero: for a charge of 300 with 100 paid and 200 open, the
// value reads 200 and the subtitle ends with the 100 paid.
DuesLine openChargeLine(const OpenChargeModel& charge)
{
    QString below = u"Vade "_s + formatDay(charge.dueAt);
    if (charge.paidAmount.sign() > 0)
        below += u" · "_s + charge.paidAmount.toDisplayText() + u" ödendi"_s;
    return {.title = charge.description,
            .subtitle = below,
            .value = charge.openAmount.toDisplayText(),
            .chip = charge.isOverdue ? u"Gecikmiş"_s : QString(),
            .chipTone = StatusTone::danger,
            .titleWeight = QFont::Bold,
            .valueWeight = QFont::Black};
}

// Zero counts as raising because the test is >= 0, so a movement of 0 gets the accent colour and
// the north_east icon. The running balance comes with each line and is not summed here, so the
// rows can be put in another order without changing it.
DuesLine movementLine(const StatementLineModel& line)
{
    // A charge raises the balance (up and right, in the accent); a payment or reversal lowers it
    // (down and left, in green).
    const bool raises = line.amount.sign() >= 0;
    const DuesLineColor color = raises ? DuesLineColor::Accent : DuesLineColor::Positive;
    return {.title = line.description,
            .subtitle = formatDayTime(line.occurredAt),
            .value = line.amount.toDisplayText(),
            .valueSubtitle = u"Bakiye "_s + line.runningBalance.toDisplayText(),
            .icon = raises ? u"north_east"_s : u"south_west"_s,
            .iconColor = color,
            .valueColor = color};
}

} // namespace

// The widget tree is built once here, and later loads fill it instead of building it again. The
// callback given to m_load works on these widgets, so no load may start before they exist.
UnitStatementDialog::UnitStatementDialog(DuesRepository dues, QString unitId,
                                         QList<CashAccountModel> cashAccounts, Clock clock,
                                         QWidget* parent)
    : QWidget(parent)
    , m_dues(std::move(dues))
    , m_unitId(std::move(unitId))
    , m_cashAccounts(std::move(cashAccounts))
    , m_clock(std::move(clock))
    , m_load(this, [this] { show(); })
{
    setObjectName(u"unitStatementDialog"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    m_loading = new IndeterminateBar(3, this);
    m_loading->setObjectName(u"statementLoading"_s);
    column->addWidget(m_loading);
    m_error = new TenantErrorText(std::nullopt, this);
    m_error->setObjectName(u"statementError"_s);
    column->addWidget(m_error);

    m_content = new QWidget(this);
    m_content->setObjectName(u"statementContent"_s);
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(16);
    auto* cards = new QWidget(m_content);
    auto* cardRow = new WrapLayout(12, Qt::AlignLeft, cards);
    cardRow->setContentsMargins(0, 0, 0, 0);
    m_balance = new TenantMetricCard(u"Güncel bakiye"_s, {}, u"account_balance_wallet"_s,
                                     kUnitStatementDialogCardWidth, cards);
    m_balance->setObjectName(u"balanceCard"_s);
    m_overdue = new TenantMetricCard(u"Vadesi geçen"_s, {}, u"schedule"_s,
                                     kUnitStatementDialogCardWidth, cards);
    m_overdue->setObjectName(u"overdueCard"_s);
    m_openCount = new TenantMetricCard(u"Açık borç kalemi"_s, {}, u"receipt_long"_s,
                                       kUnitStatementDialogCardWidth, cards);
    m_openCount->setObjectName(u"openChargeCountCard"_s);
    for (QWidget* card : {static_cast<QWidget*>(m_balance), static_cast<QWidget*>(m_overdue),
                          static_cast<QWidget*>(m_openCount)})
        cardRow->addWidget(card);
    content->addWidget(cards);

    m_openCharges = new DuesLineList(0, DuesLineList::kRowHeight, m_content);
    m_openCharges->setObjectName(u"openChargesList"_s);
    m_openSection = new AppModalSection(u"pending_actions"_s, u"Açık borçlar"_s,
                                        u"Gelen ödeme en eski borçtan başlayarak kapatılır."_s,
                                        m_openCharges, m_content);
    m_openSection->setObjectName(u"openChargesSection"_s);
    content->addWidget(m_openSection);

    auto* movements = new QWidget(m_content);
    auto* movementColumn = new QVBoxLayout(movements);
    movementColumn->setContentsMargins(0, 0, 0, 0);
    m_movements = new DuesLineList(kMovementsHeight, DuesLineList::kRowHeight, movements);
    m_movements->setObjectName(u"movementsList"_s);
    movementColumn->addWidget(m_movements);
    // Shares the column with m_movements; showStatement() makes exactly one of the two visible,
    // depending on whether the statement has lines.
    m_noMovements = new TokenLabel(u"Henüz hareket yok."_s, TokenLabel::Role::Muted, 13,
                                   QFont::Normal, movements);
    m_noMovements->setObjectName(u"noMovementsText"_s);
    movementColumn->addWidget(m_noMovements);
    auto* movementSection =
        new AppModalSection(u"swap_vert"_s, u"Hesap hareketleri"_s, u"En yeni hareket en üstte."_s,
                            movements, m_content);
    movementSection->setObjectName(u"movementsSection"_s);
    content->addWidget(movementSection);
    column->addWidget(m_content);
    // Keeps cards without values and empty lists out of sight until showStatement() has filled
    // them. Nothing in this class hides the content again, so the previous figures stay on screen
    // during a reload.
    m_content->hide();

    // Both buttons are created without a parent and stay out of this column, because
    // showUnitStatementDialog() passes them to the modal as its actions.
    m_close = new TextButton(u"Kapat"_s, TextButton::Tone::Muted);
    m_close->setObjectName(u"closeStatement"_s);
    // m_changed is read at the moment of the click, through the captured this, so a collection
    // saved after construction is reported.
    connect(m_close, &TextButton::clicked, this, [this] { AppModal::close(m_close, m_changed); });
    m_collect = new AppButton(u"Tahsilat kaydet"_s, {}, u"payments"_s);
    m_collect->setObjectName(u"collectButton"_s);

    // Has to come last: show() goes through m_loading, m_error and m_collect, which have no
    // initial value in the class and are only set by the lines above.
    reload();
}

void UnitStatementDialog::reload()
{
    m_load.start(m_dues.unitStatement(m_unitId));
}

// Falls back to kTitle until a first statement is there, because the subtitle is made from the
// loaded value.
QString UnitStatementDialog::title() const
{
    return m_load.hasLoaded() ? collection_rules::statementSubtitle(m_load.value())
                              : kTitle.toString();
}

// Hides QWidget::show() by name, so an unqualified show() in this class refreshes the state and
// does not make the widget visible. QWidget::show() is not virtual, so a call through a QWidget
// pointer still reaches Qt's own.
void UnitStatementDialog::show()
{
    m_loading->setVisible(m_load.isLoading());
    m_error->setMessage(m_load.error());
    // The lists are rebuilt once per version. With m_shownVersion at 0 and version() at 1,
    // showStatement() runs and 1 is remembered; further calls at version 1 touch only the bar, the
    // error and the button.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showStatement();
    }
    // A statement shown is a statement to collect against, even under a failed reload.
    m_collect->setOnPressed(m_load.hasLoaded() ? ActionButton::Action([this] { collect(); })
                                               : ActionButton::Action());
}

// Needs a loaded value; show() calls it only on a version change. The title is set here as well,
// since it depends on the statement, but only if the widget already sits in a modal.
void UnitStatementDialog::showStatement()
{
    const UnitStatementModel& statement = m_load.value();
    if (AppModal* modal = AppModal::containing(this))
        modal->setTitle(title());
    m_balance->setValue(statement.balance.toDisplayText());
    m_overdue->setValue(statement.overdueAmount.toDisplayText());
    m_openCount->setValue(QString::number(statement.openCharges.size()));

    QList<DuesLine> open;
    for (const OpenChargeModel& charge : statement.openCharges)
        open.append(openChargeLine(charge));
    m_openCharges->setLines(std::move(open));
    // Without open charges the whole section goes, heading included, while the count card still
    // shows 0.
    m_openSection->setVisible(!statement.openCharges.isEmpty());

    QList<DuesLine> movements;
    for (const StatementLineModel& line : collection_rules::newestFirst(statement.lines))
        movements.append(movementLine(line));
    m_movements->setLines(std::move(movements));
    m_movements->setVisible(!statement.lines.isEmpty());
    m_noMovements->setVisible(statement.lines.isEmpty());
    m_content->show();
}

// Checks for a statement itself because it is public and can be called without the button, whose
// action is empty until the first load.
void UnitStatementDialog::collect()
{
    if (!m_load.hasLoaded())
        return;
    const UnitStatementModel& statement = m_load.value();
    // The form starts from the full balance, not the overdue part: with a balance of 500 of which
    // 200 is overdue, it proposes 500. The clock is read now, at opening, not when this dialog was
    // built.
    whenDone(
        showCollectionDialog(this, m_dues,
                             {.unitId = statement.unitId,
                              .subtitle = collection_rules::statementSubtitle(statement),
                              .initialAmount = statement.balance,
                              .cashAccounts = m_cashAccounts},
                             nowOf(m_clock)),
        this,
        [this](bool saved) {
            if (!saved)
                return;
            // Set before the signal, so a slot that asks hasChanged() already gets true. A
            // cancelled form returns above and causes neither a signal nor a reload.
            m_changed = true;
            emit collectionRecorded();
            reload();
        },
        [](const std::exception_ptr&) {});
}

// The modal's own result is ignored in favour of a flag set by collectionRecorded(). If a
// collection is saved and the dialog is then closed with Esc, the future still gives true,
// whatever the modal itself returned.
QFuture<bool> showUnitStatementDialog(QWidget* context, DuesRepository dues, const QString& unitId,
                                      const QList<CashAccountModel>& cashAccounts, Clock clock)
{
    auto* dialog = new UnitStatementDialog(std::move(dues), unitId, cashAccounts, std::move(clock));
    // What the dialog learnt outlives it: its result is read once it is gone.
    auto changed = std::make_shared<bool>(false);
    // The flag is shared by this connection and the continuation below. The connection ends with
    // the dialog, while the continuation's copy keeps the flag alive until it is read.
    QObject::connect(dialog, &UnitStatementDialog::collectionRecorded, dialog,
                     [changed] { *changed = true; });
    return AppModal::show<bool>(context,
                                {.icon = u"receipt_long"_s,
                                 .title = UnitStatementDialog::kTitle.toString(),
                                 .subtitle = u"Borç, ödeme ve düzeltmelerin tarih sıralı dökümü."_s,
                                 .body = dialog,
                                 .actions = {dialog->closeButton(), dialog->collectButton()},
                                 .maxWidth = 780,
                                 .closeButton = true})
        .then([changed](std::optional<bool>) { return *changed; });
}

} // namespace velmora

#include "moc_unit_statement_dialog.cpp"
