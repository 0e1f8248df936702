/*
 * Shows one expense in a modal and acts on the button the user presses. The applicable actions are
 * listed first, each becomes a button that closes the modal with the action's name, and that name
 * then leads to archiving or to a record dialog. The three methods share the strings archive, edit
 * and pay, so a change to one of them has to be made in all three.
 */
#include "core/async/guarded.h"
#include "features/tenant/office_expenses/domain/company_operations_labels.h"
#include "features/tenant/office_expenses/domain/office_expense_rules.h"
#include "features/tenant/office_expenses/presentation/office_expenses_page.h"
#include "features/tenant/office_expenses/presentation/office_page_widgets.h"
#include "shared/format/date_formats.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label_spec.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace oer = office_expense_rules;

// Names come back in the order their buttons are passed to the modal. For a user who can manage,
// an unpaid manual expense gives archive, edit, pay, while a paid one that is not manual gives an
// empty list.
QStringList OfficeExpensesPage::expenseActions(const CompanyExpenseModel& expense) const
{
    QStringList actions;
    if (!m_arguments.canManage)
        return actions;
    if (expense.isManual())
        actions << u"archive"_s << u"edit"_s;
    // Does not depend on the expense being manual, so one created automatically can still be paid
    // from here.
    if (expense.paymentStatus != u"PAID")
        actions << u"pay"_s;
    return actions;
}

void OfficeExpensesPage::openExpense(const CompanyExpenseModel& expense)
{
    auto* body = new QWidget;
    body->setObjectName(u"officeExpenseDetail"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(makeTokenLabel(
        expense.totalAmount.toDisplayText(),
        {.role = TokenLabel::Role::Primary, .size = 26, .weight = QFont::Bold, .wrap = true},
        body));
    // Captures by reference, which works because it is called only while this function runs.
    const auto line = [&](const QString& text) {
        column->addWidget(makeTokenLabel(text,
                                         {.role = TokenLabel::Role::Secondary,
                                          .size = 14,
                                          .weight = QFont::Normal,
                                          .wrap = true},
                                         body));
    };
    line(u"Ofis: "_s + expense.officeName.value_or(u"Şirket geneli"_s));
    line(u"Firma: "_s + expense.counterparty.value_or(u"Belirtilmemiş"_s));
    line(u"Net: "_s + expense.netAmount.toDisplayText() + u" · Vergi: "_s
         + expense.taxAmount.toDisplayText());
    line(u"Fatura no: "_s + expense.invoiceNumber.value_or(u"Yok"_s));
    line(u"Ödeme: "_s + (expense.paymentStatus == u"PAID" ? u"Ödendi"_s : u"Henüz ödenmedi"_s));
    // There are three outcomes: no line at all when paidOnSent is false, the formatted day when a
    // date is present, and a dash when paidOnSent is true but paidOn is empty.
    if (expense.paidOnSent)
        line(u"Ödeme tarihi: "_s + (expense.paidOn ? formatDay(*expense.paidOn) : u"—"_s));
    if (expense.notes) {
        auto* shown = makeTokenLabel(
            *expense.notes,
            {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::Normal, .wrap = true},
            body);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        column->addWidget(shown);
    }
    if (!expense.isManual())
        line(u"Bu gider bağlı fatura veya araç işleminden otomatik oluştu. Aynı gideri yeniden "
             u"eklemeyin."_s);

    QList<QWidget*> actions;
    for (const QString& action : expenseActions(expense)) {
        if (action == u"pay") {
            auto* pay = new AppButton(u"Ödeme kaydet"_s);
            pay->setObjectName(u"officeExpensePay"_s);
            pay->setOnPressed([pay] { AppModal::close(pay, u"pay"_s); });
            actions << pay;
            continue;
        }
        auto* button = new TextButton(action == u"archive" ? u"Arşivle"_s : u"Düzenle"_s,
                                      TextButton::Tone::Accent);
        button->setObjectName(action == u"archive" ? u"officeExpenseArchive"_s
                                                   : u"officeExpenseEdit"_s);
        // The action is copied into the lambda since the loop's reference is gone by the time of a
        // click. Using the button as context ends the connection when the button is destroyed.
        connect(button, &TextButton::clicked, button,
                [button, action] { AppModal::close(button, action); });
        actions << button;
    }
    // The expense is captured by value because the answer arrives after this function has
    // returned, when the caller's reference may no longer be valid.
    whenDone(
        AppModal::show<QString>(this, {.icon = u"receipt_long"_s,
                                       .title = expense.title,
                                       .subtitle = expenseCategoryLabel(expense.category) + u" · "_s
                                                   + formatDay(expense.expenseDate),
                                       .body = body,
                                       .actions = actions,
                                       .maxWidth = 760}),
        this,
        [this, expense](std::optional<QString> answer) {
            // No answer means the modal gave back no action, and nothing follows.
            if (answer)
                afterExpenseDetail(expense, *answer);
        },
        [](std::exception_ptr) {});
}

// Both dialogs depend on input.expense being set: in request() it selects updateExpense() for an
// edit and supplies the id for a payment. An answer that matches none of the three names is
// ignored.
void OfficeExpensesPage::afterExpenseDetail(const CompanyExpenseModel& expense,
                                            const QString& answer)
{
    if (answer == u"archive")
        archive(Expenses, expense.id);
    else if (answer == u"edit")
        showDialog(CompanyRecordKind::Expense,
                   [expense](RecordDialogInput& input) { input.expense = expense; });
    else if (answer == u"pay")
        showDialog(CompanyRecordKind::Payment,
                   [expense](RecordDialogInput& input) { input.expense = expense; });
}

} // namespace velmora
