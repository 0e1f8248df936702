/*
 * Shows the decision book as a section of rows and reports what the user asks for. The tab changes
 * no decision itself: buttons emit signals, and whoever owns the tab does the work and calls
 * showDecisions again with the new list. Each such call builds the content from scratch and hands
 * it to the section, which is the only member the tab keeps.
 */
#include "features/tenant/record_centre/presentation/decision_book_tab.h"

#include "features/tenant/record_centre/domain/record_centre_rules.h"
#include "features/tenant/record_centre/presentation/record_row.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_section.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr int kDecisionTextLines = 3;
constexpr int kDecisionChipColumn = 84;
} // namespace

// The section starts without content (the nullptr), so the tab shows no rows and no empty state
// until the first showDecisions. The add button belongs to the section's header arguments and
// stays across refreshes.
DecisionBookTab::DecisionBookTab(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"decisionBookTab"_s);
    auto* add = new AppButton(
        u"Karar ekle"_s, [this] { emit addRequested(); }, u"add"_s);
    add->setObjectName(u"addDecisionButton"_s);
    m_section = new TenantSection(
        u"Karar defteri"_s,
        u"Taslak kararlar düzenlenebilir; kesinleştirilen kararlar sessizce değiştirilemez."_s,
        nullptr, add);
    m_section->setObjectName(u"decisionSection"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_section);
}

// Takes the complete list each time, not a change to the last one. No row is carried over, so
// pointers to earlier rows must not be kept across calls.
void DecisionBookTab::showDecisions(const QList<DecisionItem>& decisions)
{
    // An empty list gets its own widget in place of a list without rows, and returns before any
    // row is built.
    if (decisions.isEmpty()) {
        auto* empty =
            new TenantEmptyState(u"gavel"_s, u"Karar yok"_s, u"İlk karar kaydını oluşturun."_s);
        empty->setObjectName(u"decisionsEmpty"_s);
        m_section->setChild(empty);
        return;
    }
    auto* list = new QWidget();
    list->setObjectName(u"decisionList"_s);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    for (const DecisionItem& decision : decisions) {
        // The same text names the row and fills its visible title, so the two cannot drift apart.
        const QString heading = decision.decisionNumber + u" · "_s + decision.title;
        auto* row = new RecordRow(heading, RecordRow::Kind::Plain, list);
        // The id makes each row's object name distinct; the names inside a row repeat from row to
        // row, so a lookup has to find the row first.
        row->setObjectName(u"decisionRow-"_s + decision.id);
        auto* chip = new StatusChip(record_centre_rules::decisionStatusLabel(decision.status),
                                    record_centre_rules::decisionStatusTone(decision.status),
                                    QString(), row);
        chip->setObjectName(u"decisionStatus"_s);
        // The chips share one column, so that the decisions' texts start in line.
        auto* chipColumn = new QWidget(row);
        chipColumn->setFixedWidth(kDecisionChipColumn);
        auto* chipLayout = new QHBoxLayout(chipColumn);
        chipLayout->setContentsMargins(0, 0, 0, 0);
        chipLayout->addWidget(chip, 0, Qt::AlignLeft | Qt::AlignTop);
        row->row()->addWidget(chipColumn, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(2);
        auto* title = new TokenLabel(heading, TokenLabel::Role::Primary, 14, QFont::Bold);
        title->setObjectName(u"decisionTitle"_s);
        // The title is typed by users: without this, a label may take text such as "<b>" for
        // markup and not show it as written.
        title->setTextFormat(Qt::PlainText);
        title->setWordWrap(true);
        auto* day = new TokenLabel(formatDay(decision.decidedDay), TokenLabel::Role::Muted, 12.5,
                                   QFont::Normal);
        day->setObjectName(u"decisionDay"_s);
        // At most three lines from the first, the last cut with an ellipsis; the whole text is in
        // the draft's dialog and the tooltip.
        auto* body = new ElidedLabel(decision.body, TokenLabel::Role::Secondary, 13, QFont::Normal);
        body->setObjectName(u"decisionBody"_s);
        body->setMaximumLines(kDecisionTextLines);
        body->setToolTip(decision.body);
        texts->addWidget(title);
        texts->addWidget(day);
        texts->addWidget(body);
        // Stretch 1 gives the texts the free width, while the chip column keeps its fixed one.
        row->row()->addLayout(texts, 1);
        // The status decides the buttons: a draft gets edit and finalize, a finalized decision
        // gets void alone. A voided decision, or one with an unknown status, matches neither
        // branch and stays read-only.
        if (decision.isDraft()) {
            // The lambdas copy the decision because a click comes long after this method has
            // returned, when a reference into the caller's list could dangle. Passing `this` as
            // context ends the connection with the tab.
            connect(row->addIconAction(u"editDecision"_s, u"edit"_s, u"Taslağı düzenle"_s,
                                       TextButton::Tone::Muted),
                    &TextButton::clicked, this, [this, decision] { emit editRequested(decision); });
            connect(row->addTextAction(u"finalizeDecision"_s, u"Kesinleştir"_s,
                                       TextButton::Tone::Accent),
                    &TextButton::clicked, this,
                    [this, decision] { emit finalizeRequested(decision); });
        } else if (decision.isFinalized()) {
            // Only asks for the void; the reason is not gathered here, so the receiver of the
            // signal has to obtain it.
            connect(row->addIconAction(u"voidDecision"_s, u"block"_s, u"Gerekçeli iptal"_s,
                                       TextButton::Tone::Danger),
                    &TextButton::clicked, this, [this, decision] { emit voidRequested(decision); });
        }
        rows->addWidget(row);
    }
    // The list was created without a parent and enters the tab only here, after all its rows are
    // in place.
    m_section->setChild(list);
}

} // namespace velmora

#include "moc_decision_book_tab.cpp"
