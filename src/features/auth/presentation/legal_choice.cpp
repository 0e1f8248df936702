/*
 * Pairs a tick box with a button that opens the document. The box never settles its own state on a
 * click: it reports the wish through a signal, and the owner answers with setChecked().
 */
#include "features/auth/presentation/legal_choice.h"

#include "shared/widgets/check_row.h"
#include "shared/widgets/text_button.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velmora {

LegalChoice::LegalChoice(const QString& label, QWidget* parent)
    : QWidget(parent)
    , m_open(new TextButton(kOpenLabel.toString(), TextButton::Tone::Accent, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* row = new CheckRow(label, this);
    m_box = row->box();
    m_box->setObjectName(QStringLiteral("legalBox"));
    column->addWidget(row);
    m_open->setObjectName(QStringLiteral("openDocumentButton"));
    m_open->setIconName(QStringLiteral("open_in_new"));
    // Under the label, past the box.
    m_open->setContentsMargins(0, 0, 0, 0);
    auto* openRow = new QHBoxLayout;
    openRow->setContentsMargins(22, 0, 0, 0);
    openRow->addWidget(m_open);
    openRow->addStretch(1);
    column->addLayout(openRow);
    // The page decides whether a tick holds: undo the box's own toggle and ask.
    connect(m_box, &QCheckBox::clicked, this, [this](bool checked) {
        // Qt has already toggled the box when clicked arrives. A click on an empty box gives true,
        // the box goes back to empty, and changeRequested(true) follows. Undoing comes first,
        // since a slot may call setChecked(true) at once. setChecked() does not emit clicked, so
        // nothing loops.
        m_box->setChecked(!checked);
        emit changeRequested(checked);
    });
    connect(m_open, &TextButton::clicked, this, &LegalChoice::openRequested);
}

bool LegalChoice::isChecked() const
{
    return m_box->isChecked();
}

void LegalChoice::setChecked(bool checked)
{
    m_box->setChecked(checked);
}

} // namespace velmora

#include "moc_legal_choice.cpp"
