/*
 * Draws the expense section: the filter bar is refilled from the loaded data, then a line with
 * count and total is shown, followed by a tile per expense that passes the filters. Both steps
 * read the result held in m_load together with m_officeFilter, m_categoryFilter, m_range and
 * m_search. Picking a filter goes through a setter that changes this state and starts another
 * pass, so what is on screen follows from the state and not from the widgets.
 */
#include "features/tenant/office_expenses/domain/company_operations_labels.h"
#include "features/tenant/office_expenses/domain/office_expense_rules.h"
#include "features/tenant/office_expenses/presentation/office_expenses_page.h"
#include "features/tenant/office_expenses/presentation/office_page_widgets.h"
#include "features/tenant/office_expenses/presentation/office_record_tile.h"
#include "shared/format/date_formats.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label_spec.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace oer = office_expense_rules;

// Filters in memory over what was last loaded. The date range has to be applied here as well,
// because the request for expenses carries no dates.
QList<CompanyExpenseModel> OfficeExpensesPage::listedExpenses() const
{
    return oer::listedExpenses(m_load.value().expenses,
                               {m_officeFilter, m_categoryFilter, m_range, m_search});
}

void OfficeExpensesPage::fillExpenseFilters()
{
    const Data& data = m_load.value();
    // Refilling the picker could emit valueChosen, whose handler sets the filter and rebuilds,
    // which would lead straight back into this method. The same holds for the category picker
    // below.
    const QSignalBlocker officeBlock(m_officePicker);
    m_officePicker->clear();
    m_officePicker->addOption(u"Tüm ofisler"_s, QString());
    for (const auto& [id, name] : oer::officeChoices(data.offices, data.expenses))
        m_officePicker->addOption(name, id);
    // Without a filter the value is an empty string, which selects the "all offices" option added
    // first.
    m_officePicker->setValue(std::optional(m_officeFilter.value_or(QString())));

    const QSignalBlocker categoryBlock(m_categoryPicker);
    m_categoryPicker->clear();
    m_categoryPicker->addOption(u"Tüm kategoriler"_s, QString());
    for (const QString& code : oer::categoryChoices(data.expenses, m_categoryFilter))
        m_categoryPicker->addOption(expenseCategoryLabel(code), code);
    m_categoryPicker->setValue(std::optional(m_categoryFilter.value_or(QString())));

    // These controls are made anew on each pass, since both the button's text and the presence of
    // the clear button depend on m_range.
    QLayout* range = m_expenseRangeBox->layout();
    while (QLayoutItem* item = range->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    range->addWidget(rangeButton(u"Tüm tarihler"_s));
    if (m_range) {
        auto* clear = new TextButton(u"Tarih filtresini kaldır"_s, TextButton::Tone::Accent);
        clear->setObjectName(u"officeRangeClear"_s);
        connect(clear, &TextButton::clicked, this, [this] { setRange(std::nullopt); });
        range->addWidget(clear);
    }
}

void OfficeExpensesPage::showExpenseList()
{
    // One filtered list feeds the count, the total and the tiles, so the three agree: expenses of
    // 100, 250 and 50 give three records, a total of 400 and three tiles.
    const QList<CompanyExpenseModel> listed = listedExpenses();
    auto* count = makeTokenLabel(
        QString::number(listed.size()) + u" kayıt · Toplam "_s
            + oer::totalOf(listed).value_or(Money()).toDisplayText(),
        {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::Bold, .wrap = true});
    count->setObjectName(u"officeExpenseCount"_s);
    m_sectionColumn->addWidget(count);
    QList<QWidget*> tiles;
    for (const CompanyExpenseModel& expense : listed) {
        auto* trailing = new QWidget;
        auto* stack = new QVBoxLayout(trailing);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(4);
        stack->addWidget(
            makeTokenLabel(expense.totalAmount.toDisplayText(), {.role = TokenLabel::Role::Primary,
                                                                 .size = 15,
                                                                 .weight = QFont::Bold,
                                                                 .wrap = true}),
            0, Qt::AlignRight);
        TextButton* action = nullptr;
        // Restore takes the place of the detail button when the archive is shown and the user may
        // manage records. Without that right the archive still offers the detail.
        if (m_archive && m_arguments.canManage) {
            action = officeIconButton(u"restore"_s, u"Geri yükle"_s);
            action->setObjectName(u"officeRestore"_s);
            // The id is copied into the handler because the filtered list is local and gone by the
            // time of a click.
            connect(action, &TextButton::clicked, this,
                    [this, id = expense.id] { restore(Expenses, id); });
        } else {
            action = officeIconButton(u"open_in_new"_s, u"Gider detayı"_s);
            action->setObjectName(u"officeExpenseOpen"_s);
            connect(action, &TextButton::clicked, this, [this, expense] { openExpense(expense); });
        }
        stack->addWidget(action, 0, Qt::AlignRight);
        // An expense without an office is labelled as belonging to the company as a whole.
        QStringList details{expense.officeName.value_or(u"Şirket geneli"_s)};
        if (expense.counterparty)
            details << *expense.counterparty;
        // Any status other than PAID, an unfamiliar one included, reads as awaiting payment.
        details << (expense.paymentStatus == u"PAID" ? u"Ödendi"_s : u"Ödeme bekliyor"_s);
        tiles << new OfficeRecordTile(u"receipt_long"_s, expense.title,
                                      expenseCategoryLabel(expense.category) + u" · "_s
                                          + formatDay(expense.expenseDate),
                                      details, trailing);
    }
    m_sectionColumn->addWidget(emptyOr(tiles.isEmpty(), u"payments"_s,
                                       u"Gösterilecek gider bulunamadı"_s,
                                       u"Filtreleri değiştirin veya yeni gider ekleyin. Personel "
                                       u"maliyetleri Personel & Özlük sayfasında tutulur."_s,
                                       tiles));
}

} // namespace velmora
