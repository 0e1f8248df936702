/*
 * Shows the available version beside a button that emits updateRequested, and moves its three
 * widgets between one row and two. The constructor creates the children and calls arrange();
 * resize and font change events call it again, and it leaves the grid alone while the choice stays
 * the same. Colours are looked up on each paint, so no theme state is stored here.
 */
#include "features/app_update/presentation/app_update_banner.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace velmora {

AppUpdateBanner::AppUpdateBanner(QWidget* parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
    , m_icon(new MaterialIconView(u"system_update"_s, 22, TokenLabel::Role::Accent, this))
    , m_text(new TokenLabel({}, TokenLabel::Role::Primary, kTextSize, QFont::Medium, this))
    , m_button(new TextButton(kButtonText.toString(), TextButton::Tone::Accent, this))
{
    setObjectName(u"appUpdateBanner"_s);
    setAccessibleName(u"Yeni güncelleme var"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_grid->setContentsMargins(20, 10, 16, 10);
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(4);
    m_icon->setObjectName(u"appUpdateBannerIcon"_s);
    m_text->setObjectName(u"appUpdateBannerText"_s);
    m_text->setWordWrap(true);
    // Plain text, so a character such as < in a version is shown and not read as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_button->setObjectName(u"appUpdateBannerButton"_s);
    m_button->setPixelSize(14);
    // Signal to signal: the banner starts no update itself and leaves that to whoever listens.
    connect(m_button, &TextButton::clicked, this, &AppUpdateBanner::updateRequested);
    arrange();
}

void AppUpdateBanner::setVersion(const QString& version)
{
    m_text->setText(u"Yeni güncelleme var: Velmora "_s + version);
    m_text->setAccessibleName(m_text->text());
}

QString AppUpdateBanner::text() const
{
    return m_text->text();
}

void AppUpdateBanner::arrange()
{
    // Both limits are inclusive: 600 pixels with text of 20 gives one row; 599 pixels, or text of
    // 21, gives two.
    const bool oneRow = width() >= kOneRowWidth && m_text->font().pixelSize() <= kOneRowMaxTextSize;
    // m_oneRow starts as false, which is also the narrow answer, so without m_arranged a narrow
    // first call would return with an empty grid.
    if (m_arranged && oneRow == m_oneRow)
        return;
    m_oneRow = oneRow;
    m_arranged = true;
    // removeWidget only takes the widgets out of the grid; they stay children of the banner and
    // are placed again below.
    m_grid->removeWidget(m_icon);
    m_grid->removeWidget(m_text);
    m_grid->removeWidget(m_button);
    m_grid->addWidget(m_icon, 0, 0, Qt::AlignVCenter);
    m_grid->addWidget(m_text, 0, 1);
    // In two rows the button spans columns 1 and 2, which puts it under the text and not under the
    // icon.
    if (oneRow)
        m_grid->addWidget(m_button, 0, 2, Qt::AlignVCenter);
    else
        m_grid->addWidget(m_button, 1, 1, 1, 2, Qt::AlignRight);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(2, 0);
}

void AppUpdateBanner::paintEvent(QPaintEvent*)
{
    // The accent's soft container over the window, and a line in it below.
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    const QColor container = blend(palette().color(QPalette::Window), tokens.accentSoft);
    painter.fillRect(rect(), container);
    // Drawn after the fill, which covers the bottom pixel row too.
    painter.fillRect(QRect(0, height() - 1, width(), 1), tokens.accentSoft);
}

void AppUpdateBanner::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void AppUpdateBanner::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The text size decides the arrangement as well as the width, so a larger font can move the
    // button without a resize.
    if (event->type() == QEvent::FontChange)
        arrange();
}

} // namespace velmora

#include "moc_app_update_banner.cpp"
