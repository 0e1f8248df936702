#include "shared/kit/tenant_error_text.h"

#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <algorithm>
#include <QAccessible>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

TenantErrorText::TenantErrorText(const std::optional<QString>& message, QWidget* parent)
    : QWidget(parent)
    , m_text(new TokenLabel({}, TokenLabel::Role::Error, 14, QFont::Normal, this))
    , m_row(new QHBoxLayout(this))
{
    installTenantKitAccessibleRoles();
    setObjectName(u"tenantErrorText"_s);
    QHBoxLayout* row = m_row;
    row->setContentsMargins(0, kVerticalSpace, 0, kVerticalSpace);
    row->setSpacing(kIconGap);
    auto* icon = new MaterialIconView(u"error_outline"_s, kIconSize, TokenLabel::Role::Error, this);
    icon->setObjectName(u"tenantErrorIcon"_s);
    row->addWidget(icon, 0, Qt::AlignTop);
    m_text->setObjectName(u"tenantErrorMessage"_s);
    m_text->setWordWrap(true);
    // The first line beside the icon, even when the row is given more height than the text needs.
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(m_text, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMessage(message);
}

void TenantErrorText::setCentred(bool centred)
{
    if (centred == m_centred)
        return;
    m_centred = centred;
    // The message as wide as its text (wrapping only when the line is narrower), the room left
    // shared on both sides of the icon and the message.
    m_text->setSizePolicy(centred ? QSizePolicy::Preferred : QSizePolicy::Expanding,
                          QSizePolicy::Preferred);
    m_text->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (centred) {
        m_row->setStretch(m_row->indexOf(m_text), 0);
        m_row->insertStretch(0, 1);
        m_row->addStretch(1);
    } else {
        m_text->setMinimumWidth(0);
        delete m_row->takeAt(m_row->count() - 1);
        delete m_row->takeAt(0);
        m_row->setStretch(m_row->indexOf(m_text), 1);
    }
    fitCentredMessage();
    updateGeometry();
}

void TenantErrorText::fitCentredMessage()
{
    // A wrapped label's own hint is a narrow column; a centred message takes its line's width,
    // up to kCentredLineWidth, and wraps only beyond it.
    if (!m_centred)
        return;
    const int line = m_text->fontMetrics().horizontalAdvance(m_message.value_or(QString())) + 1;
    m_text->setMinimumWidth(std::min(line, kCentredLineWidth));
}

void TenantErrorText::setMessage(const std::optional<QString>& message)
{
    const std::optional<QString> shown =
        message && !message->isEmpty() ? message : std::optional<QString>();
    const bool changed = shown != m_message;
    m_message = shown;
    m_text->setText(shown.value_or(QString()));
    fitCentredMessage();
    setAccessibleName(shown.value_or(QString()));
    // Without a message the line takes no room in its layout at all. A line without a parent
    // is shown by its owner, never turned into a window here.
    if (!shown)
        setVisible(false);
    else if (isHidden() && parentWidget())
        setVisible(true);
    updateGeometry();
    if (changed && shown) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

QSize TenantErrorText::sizeHint() const
{
    return m_message ? QWidget::sizeHint() : QSize(0, 0);
}

QSize TenantErrorText::minimumSizeHint() const
{
    return m_message ? QWidget::minimumSizeHint() : QSize(0, 0);
}

} // namespace velmora

#include "moc_tenant_error_text.cpp"
