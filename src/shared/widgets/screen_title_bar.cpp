/*
 * Lays out a back button and a title in one row. The bar closes nothing itself: a press is passed
 * on as backRequested, and its receiver decides what going back means.
 */
#include "shared/widgets/screen_title_bar.h"

#include "shared/widgets/action_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>

namespace velmora {

ScreenTitleBar::ScreenTitleBar(const QString& title, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("screenTitleBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    auto* back = new ActionButton(
        QString(), [this] { emit backRequested(); }, this);
    back->setObjectName(QStringLiteral("backButton"));
    back->setIconName(QStringLiteral("arrow_back"));
    // The button shows only an icon, so screen readers need this name.
    back->setAccessibleName(kBackLabel.toString());
    back->setToolTip(kBackLabel.toString());
    layout->addWidget(back);
    auto* label = new TokenLabel(title, TokenLabel::Role::Primary, 22, QFont::Black, this);
    label->setObjectName(QStringLiteral("screenTitle"));
    layout->addWidget(label, 1);
}

} // namespace velmora

#include "moc_screen_title_bar.cpp"
