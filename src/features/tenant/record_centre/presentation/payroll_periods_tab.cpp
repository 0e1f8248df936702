/*
 * Lists payroll periods under a fixed notice, each row with its status and the steps that status
 * allows. A draft can be approved, an approved period can be marked paid, and either can be
 * voided. The tab performs none of these steps: buttons and row clicks only emit signals that
 * carry the period. New state appears once showPeriods() is called again, which rebuilds the
 * section's content from the list it is given.
 */
#include "features/tenant/record_centre/presentation/payroll_periods_tab.h"

#include "features/tenant/record_centre/domain/record_centre_rules.h"
#include "features/tenant/record_centre/presentation/record_row.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_section.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The status chips' warning tone, the same in both themes.
const QColor kPayrollNoticeAmber = QColor::fromRgba(kWarningToneRgb);

// The amber notice: an info icon and the text, on a faint amber panel.
class PayrollNotice final : public QWidget {
public:
    PayrollNotice()
    {
        setObjectName(u"payrollNotice"_s);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 14, 16, 14);
        row->setSpacing(12);
        row->addWidget(
            new MaterialIconView(u"info_outline"_s, 22, TokenLabel::Role::Secondary, this), 0,
            Qt::AlignTop);
        auto* text = new TokenLabel(
            u"Bu alan operasyonel bordro kayıt ve onay akışıdır. Yasal oran hesaplayan resmî "
            u"bordro motoru değildir; doğrulanmış muhasebe değerleri kaydedilir."_s,
            TokenLabel::Role::Primary, 13.5, QFont::Normal, this);
        text->setObjectName(u"payrollNoticeText"_s);
        text->setWordWrap(true);
        row->addWidget(text, 1);
    }

protected:
    // A plain QWidget subclass paints no panel of its own, so the background and border are drawn
    // here. The child icon and label paint on top afterwards.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The 1 px pen is centred on the path, so half of it would fall outside the widget without
        // this inset. At a width of 100 the path runs from 0.5 to 99.5 and the line covers 0 to 1
        // and 99 to 100, whole pixels that stay sharp.
        const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        shape.addRoundedRect(body, 18, 18);
        // The fill goes first so that the stronger border, at 0.45 opacity against 0.12, is drawn
        // over its edge.
        painter.fillPath(shape, withOpacity(kPayrollNoticeAmber, 0.12));
        painter.setPen(QPen(withOpacity(kPayrollNoticeAmber, 0.45), 1));
        painter.drawPath(shape);
    }
};

} // namespace

PayrollPeriodsTab::PayrollPeriodsTab(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"payrollPeriodsTab"_s);
    // The button only announces the wish; opening the dialog and reloading the list are up to
    // whoever handles createRequested().
    auto* create = new AppButton(
        u"Dönem aç"_s, [this] { emit createRequested(); }, u"add"_s);
    create->setObjectName(u"openPeriodButton"_s);
    m_section = new TenantSection(
        u"Bordro dönemleri"_s,
        u"Taslak → Onaylandı → Ödendi akışı kayıtları sonradan değiştirilmekten korur."_s, nullptr,
        create);
    m_section->setObjectName(u"payrollSection"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // The notice sits outside m_section, so it stays when showPeriods() replaces the section's
    // content.
    column->addWidget(new PayrollNotice());
    column->addWidget(m_section);
}

// Takes the full list each time: periods left out of `periods` are not shown, and the rows follow
// its order.
void PayrollPeriodsTab::showPeriods(const QList<PayrollPeriodItem>& periods)
{
    // Without periods the section shows a hint instead, and the return keeps the list below from
    // replacing it.
    if (periods.isEmpty()) {
        auto* empty = new TenantEmptyState(u"payments"_s, u"Bordro dönemi yok"_s,
                                           u"İlk operasyonel bordro dönemini açın."_s);
        empty->setObjectName(u"periodsEmpty"_s);
        m_section->setChild(empty);
        return;
    }
    auto* list = new QWidget();
    list->setObjectName(u"periodList"_s);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    for (const PayrollPeriodItem& period : periods) {
        // The title serves both as the row's own text and as the visible heading, so the two
        // cannot differ.
        const QString title = record_centre_rules::payrollPeriodTitle(period.year, period.month);
        auto* row = new RecordRow(title, RecordRow::Kind::Opens, list);
        row->setObjectName(u"periodRow-"_s + period.id);
        row->row()->addWidget(
            new MaterialIconView(u"calendar_month"_s, 24, TokenLabel::Role::Accent, row), 0,
            Qt::AlignVCenter);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(2);
        auto* heading = new TokenLabel(title, TokenLabel::Role::Primary, 14, QFont::Bold);
        heading->setObjectName(u"periodTitle"_s);
        // Counts the period's stored lines, so a lineCount of 3 reads "3 personel kaydı".
        auto* count = new TokenLabel(QString::number(period.lineCount) + u" personel kaydı"_s,
                                     TokenLabel::Role::Muted, 12.5, QFont::Normal);
        count->setObjectName(u"periodLines"_s);
        texts->addWidget(heading);
        texts->addWidget(count);
        row->row()->addLayout(texts, 1);
        auto* chip =
            new StatusChip(record_centre_rules::payrollStatusLabel(period.status),
                           record_centre_rules::payrollStatusTone(period.status), QString(), row);
        chip->setObjectName(u"periodStatus"_s);
        row->row()->addWidget(chip, 0, Qt::AlignVCenter);
        // At most one forward step is offered, chosen by status: Approve for a draft, MarkPaid for
        // an approved period. Other statuses get no step. The lambdas copy `period`, as the loop's
        // reference into the caller's list may not outlive this call.
        if (period.isDraft()) {
            connect(row->addTextAction(u"approvePeriod"_s, u"Onayla"_s, TextButton::Tone::Accent),
                    &TextButton::clicked, this,
                    [this, period] { emit stepRequested(period, PayrollAction::Approve); });
        } else if (period.isApproved()) {
            connect(row->addTextAction(u"markPeriodPaid"_s, u"Ödendi"_s, TextButton::Tone::Accent),
                    &TextButton::clicked, this,
                    [this, period] { emit stepRequested(period, PayrollAction::MarkPaid); });
        }
        // Kept apart from the chain above because voiding applies to both open statuses and comes
        // after the step button. A period that is neither draft nor approved, such as a paid one,
        // has no action left in its row.
        if (period.isDraft() || period.isApproved()) {
            connect(row->addIconAction(u"voidPeriod"_s, u"block"_s, u"Dönemi gerekçeli iptal et"_s,
                                       TextButton::Tone::Danger),
                    &TextButton::clicked, this, [this, period] { emit voidRequested(period); });
        }
        // Opening does not depend on the status, so a paid period can still be opened from its
        // row.
        connect(row, &RecordRow::clicked, this, [this, period] { emit openRequested(period); });
        rows->addWidget(row);
    }
    // Set last, once the rows are complete, so the section receives a finished list.
    m_section->setChild(list);
}

} // namespace velmora

#include "moc_payroll_periods_tab.cpp"
