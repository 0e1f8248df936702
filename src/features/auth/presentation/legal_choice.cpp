#include "features/auth/presentation/legal_choice.h"

#include "core/widgets/text_button.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace velmora {

LegalChoice::LegalChoice(const QString& label, QWidget* parent)
    : QWidget(parent)
    , m_box(new QCheckBox(label, this))
    , m_open(new TextButton(kOpenLabel.toString(), TextButton::Tone::Accent, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    m_box->setObjectName(QStringLiteral("legalBox"));
    column->addWidget(m_box);
    m_open->setObjectName(QStringLiteral("openDocumentButton"));
    m_open->setIconName(QStringLiteral("open_in_new"));
    column->addWidget(m_open, 0, Qt::AlignLeft);
    // The page decides whether a tick holds: undo the box's own toggle and ask.
    connect(m_box, &QCheckBox::clicked, this, [this](bool checked) {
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
