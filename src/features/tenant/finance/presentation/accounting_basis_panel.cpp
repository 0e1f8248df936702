/*
 * Builds a collapsible panel with a text button on top and, below it, one row of check icon and
 * wrapping text per note. The hidden flag of the notes widget is itself the open state, with no
 * separate field to keep in step. A click on the button inverts that state through setExpanded,
 * which also updates the button's icon and accessible description.
 */
#include "features/tenant/finance/presentation/accounting_basis_panel.h"

#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
const QString kAccountingBasisPanelTitle = u"Hesaplama kapsamı ve önemli notlar"_s;
} // namespace

AccountingBasisPanel::AccountingBasisPanel(const QStringList& notes, QWidget* parent)
    : GlassSurface(14, 18, parent)
{
    setObjectName(u"accountingBasis"_s);
    m_toggle = new TextButton(kAccountingBasisPanelTitle, TextButton::Tone::Accent, this);
    m_toggle->setObjectName(u"accountingBasisToggle"_s);
    connect(m_toggle, &TextButton::clicked, this, [this] { setExpanded(!isExpanded()); });

    m_notes = new QWidget(this);
    m_notes->setObjectName(u"accountingBasisNotes"_s);
    auto* rows = new QVBoxLayout(m_notes);
    rows->setContentsMargins(4, 4, 4, 0);
    rows->setSpacing(6);
    for (const QString& note : notes) {
        auto* row = new QHBoxLayout();
        row->setSpacing(8);
        row->addWidget(new MaterialIconView(u"check_circle"_s, 16, TokenLabel::Role::Accent), 0,
                       Qt::AlignTop);
        auto* text = new TokenLabel(note, TokenLabel::Role::Secondary, 13);
        text->setObjectName(u"accountingNote"_s);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        rows->addLayout(row);
    }

    // The base class must already have installed a QVBoxLayout, because static_cast does not check
    // the type.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(8);
    column->addWidget(m_toggle, 0, Qt::AlignLeft);
    column->addWidget(m_notes);
    // Runs last because it needs both children; it also gives the button its first icon and
    // description.
    setExpanded(false);
}

bool AccountingBasisPanel::isExpanded() const
{
    // isHidden reads the widget's own flag. isVisible would also be false while a parent is not
    // yet shown, and an expanded panel would then report itself collapsed.
    return !m_notes->isHidden();
}

void AccountingBasisPanel::setExpanded(bool expanded)
{
    m_notes->setVisible(expanded);
    m_toggle->setIconName(expanded ? u"expand_less"_s : u"expand_more"_s);
    m_toggle->setAccessibleDescription(expanded ? u"Açık"_s : u"Kapalı"_s);
}

} // namespace velmora

#include "moc_accounting_basis_panel.cpp"
