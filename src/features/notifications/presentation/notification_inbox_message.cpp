/*
 * Builds a centred column of icon, title and message on a plain widget, and adds a retry button
 * below them when the caller passes a callback. Everything happens in the constructor, so the
 * texts stay fixed for the panel's lifetime.
 */
#include "features/notifications/presentation/notification_inbox_message.h"

#include "shared/widgets/app_button.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

NotificationInboxMessage::NotificationInboxMessage(const QString& icon, const QString& title,
                                                   const QString& message,
                                                   std::function<void()> onRetry, QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(title);
    setAccessibleDescription(message);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 36, 12, 36);
    column->setSpacing(0);
    column->addWidget(new MaterialIconView(icon, 44, TokenLabel::Role::Accent, this), 0,
                      Qt::AlignHCenter);
    column->addSpacing(14);
    auto* heading = new TokenLabel(title, TokenLabel::Role::Primary, 18, QFont::Black, this);
    heading->setObjectName(u"inboxMessageTitle"_s);
    heading->setAlignment(Qt::AlignHCenter);
    heading->setWordWrap(true);
    column->addWidget(heading);
    column->addSpacing(6);
    auto* text = new TokenLabel(message, TokenLabel::Role::Muted, 14, QFont::Normal, this);
    text->setObjectName(u"inboxMessageText"_s);
    text->setAlignment(Qt::AlignHCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    // An empty std::function tests false: the button and its spacing are left out and `m_retry`
    // stays null, so users of retryButton() have to check for null.
    if (onRetry) {
        column->addSpacing(18);
        // The button is created without a parent; adding it to the layout makes it a child of the
        // panel.
        m_retry = new AppButton(u"Yeniden dene"_s, std::move(onRetry), u"refresh"_s);
        m_retry->setObjectName(u"inboxRetryButton"_s);
        column->addWidget(m_retry, 0, Qt::AlignHCenter);
    }
}

} // namespace velmora

#include "moc_notification_inbox_message.cpp"
