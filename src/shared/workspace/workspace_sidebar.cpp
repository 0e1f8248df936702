/*
 * Builds the sidebar's column of logo, scrolling destinations and footer once, then switches it
 * between a labelled and an icon-only form. setExpanded changes the flag and the paddings and
 * starts the width animation; its steps resize the panel, and resizeEvent runs applyLabelMode,
 * which shows, hides and rearranges the existing widgets. Tiles and logos report through
 * destinationPicked and do not change the selection themselves; setSelectedIndex does that from
 * outside. The preview selector is the one part that is replaced, by setPreviewChoice.
 */
#include "shared/workspace/workspace_sidebar.h"

#include "shared/navigation/workspace_frame_rules.h"
#include "shared/widgets/brand_logo.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/kit_animation.h"
#include "shared/widgets/transparent_scroll_page.h"
#include "shared/workspace/frame_icon_button.h"
#include "shared/workspace/nav_tile.h"
#include "shared/workspace/shell_preview_selector.h"
#include "shared/workspace/theme_button.h"

#include <QBoxLayout>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr int kWorkspaceSidebarRadius = 22;
constexpr int kPaddingExpanded = 15;
constexpr int kPaddingCollapsed = 10;
constexpr int kWorkspaceSidebarPaddingV = 18;
constexpr int kLogoBoxHeight = 54;
constexpr int kTileGap = 5;
const QString kCollapseLabel = u"Menüyü daralt"_s;
const QString kExpandLabel = u"Menüyü genişlet"_s;
const QString kLogoutLabel = u"Çıkış yap"_s;
} // namespace

WorkspaceSidebar::WorkspaceSidebar(ThemeModeController& themeMode, const QList<AppNavItem>& items,
                                   QWidget* parent)
    : GlassSurface(kPaddingExpanded, kWorkspaceSidebarRadius, parent)
    , m_themeMode(themeMode)
    , m_widthAnimation(new KitAnimation(this))
{
    setObjectName(u"workspaceSidebar"_s);
    // The width is a fixed one that the animation moves step by step, so the surrounding layout
    // follows it.
    setFixedWidth(kExpandedWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setContentsMargins(kPaddingExpanded, kWorkspaceSidebarPaddingV, kPaddingExpanded,
                               kWorkspaceSidebarPaddingV);

    // The logo picks the first destination.
    m_logoBox = new QWidget(this);
    // The height stays the same while applyLabelMode swaps wordmark and icon, so the list below
    // does not jump.
    m_logoBox->setFixedHeight(kLogoBoxHeight);
    auto* logoLayout = new QHBoxLayout(m_logoBox);
    logoLayout->setContentsMargins(6, 0, 0, 0);
    const auto goHome = [this] { emit destinationPicked(0); };
    m_wordmark = new BrandLogo(BrandLogoKind::Wordmark, 48, goHome, m_logoBox);
    m_wordmark->setObjectName(u"sidebarWordmark"_s);
    m_icon = new BrandLogo(BrandLogoKind::Icon, 42, goHome, m_logoBox);
    m_icon->setObjectName(u"sidebarIconLogo"_s);
    logoLayout->addWidget(m_wordmark, 0, Qt::AlignVCenter);
    logoLayout->addWidget(m_icon, 0, Qt::AlignCenter);
    column->addWidget(m_logoBox);
    column->addSpacing(20);
    // The list takes the spare height, which keeps the footer at the bottom; when space runs out
    // the list scrolls.
    column->addWidget(buildList(items), 1);
    column->addWidget(buildFooter());

    m_widthAnimation->setDuration(kWidthAnimationMs);
    m_widthAnimation->setEasingCurve(QEasingCurve::OutCubic);
    // A new width brings a resizeEvent and with it applyLabelMode, so the labels can appear or go
    // during the animation.
    connect(m_widthAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setFixedWidth(value.toInt()); });
    // Comes after buildList and buildFooter, whose widgets it arranges; this first run also puts
    // the three buttons into their layout.
    applyLabelMode();
}

// Adds one tile per item, so positions in m_tiles match those in items; setSelectedIndex and the
// index sent with destinationPicked rely on that.
QWidget* WorkspaceSidebar::buildList(const QList<AppNavItem>& items)
{
    auto* scroll = new QScrollArea(this);
    m_list = scroll;
    scroll->setObjectName(u"sidebarDestinations"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not a stop of its own in the tab chain, where it would take the focus and show nothing:
    // it scrolls to the tile that takes the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* list = new QWidget(scroll);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    for (int index = 0; index < items.size(); ++index) {
        const AppNavItem& item = items.at(index);
        // A section gets both a text and a line in the same place, and applyLabelMode shows one of
        // the two, so the groups stay apart without labels.
        if (const auto section = frame_rules::sectionHeaderBefore(items, index)) {
            // A header at the very top needs no space above it; a later one adds 14 to the tile
            // gap of 5, 19 in all.
            const int top = index == 0 ? 0 : 14;
            auto* text = new ElidedLabel(*section, TokenLabel::Role::Muted, 10, QFont::Black, list);
            text->setLetterSpacing(0.8);
            text->setContentsMargins(11, top, 8, 7);
            text->setObjectName(u"sidebarSection-"_s + QString::number(index));
            auto* line = new FrameDivider(list);
            line->setInsets(QMargins(14, top, 14, 7));
            listLayout->addWidget(text);
            listLayout->addWidget(line);
            m_headerTexts.append(text);
            m_headerLines.append(line);
        }
        auto* tile = new NavTile(item.label, item.icon, NavTile::Variant::Sidebar, list);
        tile->setObjectName(u"sidebarTile-"_s + QString::number(index));
        connect(tile, &NavTile::clicked, this, [this, index] { emit destinationPicked(index); });
        listLayout->addWidget(tile);
        listLayout->addSpacing(kTileGap);
        m_tiles.append(tile);
    }
    listLayout->addStretch(1);
    setTransparentScrollPage(scroll, list);
    return scroll;
}

QWidget* WorkspaceSidebar::buildFooter()
{
    auto* footer = new QWidget(this);
    footer->setObjectName(u"sidebarFooter"_s);
    auto* layout = new QVBoxLayout(footer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_footerDivider = new FrameDivider(footer);
    m_footerDivider->setInsets(QMargins(0, 0, 0, 12));
    layout->addWidget(m_footerDivider);

    m_selectorHolder = new QWidget(footer);
    auto* selectorLayout = new QVBoxLayout(m_selectorHolder);
    selectorLayout->setContentsMargins(0, 0, 0, 10);
    // Hidden until setPreviewChoice gets a choice, so its bottom margin of 10 takes no room before
    // that.
    m_selectorHolder->hide();
    layout->addWidget(m_selectorHolder);

    m_name = new ElidedLabel(QString(), TokenLabel::Role::Primary, 14, QFont::ExtraBold, footer);
    m_name->setObjectName(u"sidebarUserName"_s);
    m_subtitle = new ElidedLabel(QString(), TokenLabel::Role::Muted, 12, QFont::Normal, footer);
    m_subtitle->setObjectName(u"sidebarSubtitle"_s);
    layout->addWidget(m_name);
    layout->addWidget(m_subtitle);

    auto* buttons = new QWidget(footer);
    // A plain QBoxLayout, since applyLabelMode changes its direction. The buttons are not added
    // here: a count of 0 tells applyLabelMode that it runs for the first time.
    m_buttons = new QBoxLayout(QBoxLayout::LeftToRight, buttons);
    m_buttons->setContentsMargins(0, 10, 0, 0);
    m_buttons->setSpacing(0);
    m_themeButton = createThemeButton(m_themeMode, buttons);
    m_toggleButton =
        new FrameIconButton(kCollapseLabel, u"keyboard_double_arrow_left"_s, {}, buttons);
    m_toggleButton->setObjectName(u"sidebarToggleButton"_s);
    connect(m_toggleButton, &FrameIconButton::clicked, this, [this] { setExpanded(!m_expanded); });
    m_logoutButton = new FrameIconButton(kLogoutLabel, u"logout"_s, {}, buttons);
    m_logoutButton->setObjectName(u"logoutButton"_s);
    connect(m_logoutButton, &FrameIconButton::clicked, this, &WorkspaceSidebar::logoutRequested);
    layout->addWidget(buttons);
    return footer;
}

// An index outside the list, such as -1, leaves no tile marked.
void WorkspaceSidebar::setSelectedIndex(int index)
{
    for (int i = 0; i < m_tiles.size(); ++i)
        m_tiles.at(i)->setShown(i == index);
}

void WorkspaceSidebar::setUser(const QString& name, const QString& subtitle)
{
    m_name->setText(name);
    m_name->setAccessibleName(name);
    m_subtitle->setText(subtitle);
    m_subtitle->setAccessibleName(subtitle);
}

void WorkspaceSidebar::setPreviewChoice(const std::optional<ShellPreviewChoice>& choice)
{
    if (m_selector) {
        // Out of the tree at once, freed later: the change may come from its own menu.
        m_selector->hide();
        // Losing its parent takes the old selector out of the holder's layout, so the new one does
        // not share the space with it. No parent would free it now, hence deleteLater, which waits
        // for the event loop.
        m_selector->setParent(nullptr);
        m_selector->deleteLater();
    }
    m_selector = nullptr;
    m_selectorHolder->setVisible(choice.has_value());
    if (!choice)
        return;
    m_selector = new ShellPreviewSelector(*choice, m_selectorHolder);
    m_selectorHolder->layout()->addWidget(m_selector);
}

ShellPreviewSelector* WorkspaceSidebar::previewSelector() const
{
    return m_selector;
}

// The width left for content: a panel 260 wide with paddings of 15 has 230.
qreal WorkspaceSidebar::innerWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    return width() - margins.left() - margins.right();
}

// Flag and paddings change at once, only the width is animated. Both must be set before
// applyLabelMode runs, since it reads m_expanded directly and the margins through innerWidth.
void WorkspaceSidebar::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    const int padding = expanded ? kPaddingExpanded : kPaddingCollapsed;
    layout()->setContentsMargins(padding, kWorkspaceSidebarPaddingV, padding,
                                 kWorkspaceSidebarPaddingV);
    // The label names what the next press does, so an expanded panel offers to collapse.
    m_toggleButton->setLabel(expanded ? kCollapseLabel : kExpandLabel);
    m_toggleButton->setIconNames(expanded ? u"keyboard_double_arrow_left"_s
                                          : u"keyboard_double_arrow_right"_s);
    // Starting from the current width lets a press during the animation turn the panel round where
    // it is, without a jump to either end.
    m_widthAnimation->stop();
    m_widthAnimation->setStartValue(width());
    m_widthAnimation->setEndValue(expanded ? kExpandedWidth : kCollapsedWidth);
    m_widthAnimation->start();
    applyLabelMode();
}

void WorkspaceSidebar::resizeEvent(QResizeEvent* event)
{
    GlassSurface::resizeEvent(event);
    applyLabelMode();
}

// Runs on every resize, so it returns early while the mode is unchanged; otherwise each animation
// step would rebuild the button row. The first run must go through even if m_showsLabels already
// matches, because the buttons are not in their layout yet.
void WorkspaceSidebar::applyLabelMode()
{
    const bool labels = frame_rules::sidebarShowsLabels(m_expanded, innerWidth());
    const bool first = m_buttons->count() == 0;
    if (labels == m_showsLabels && !first)
        return;
    m_showsLabels = labels;
    m_wordmark->setVisible(labels);
    m_icon->setVisible(!labels);
    m_logoBox->layout()->setContentsMargins(labels ? 6 : 0, 0, 0, 0);
    for (NavTile* tile : std::as_const(m_tiles))
        tile->setShowsLabel(labels);
    // Icons alone are centred in the narrow panel; the list still scrolls by wheel and keyboard.
    m_list->setVerticalScrollBarPolicy(labels ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    for (QWidget* text : std::as_const(m_headerTexts))
        text->setVisible(labels);
    for (FrameDivider* line : std::as_const(m_headerLines))
        line->setVisible(!labels);
    m_footerDivider->setVisible(labels);
    m_name->setVisible(labels);
    m_subtitle->setVisible(labels);

    // With labels the three buttons are spread evenly in a row, without them stacked.
    while (QLayoutItem* item = m_buttons->takeAt(0))
        delete item;
    // Emptying the layout deleted its items, not the buttons, which remain children of their
    // widget and are added again below.
    const QList<QWidget*> buttons{m_themeButton, m_toggleButton, m_logoutButton};
    if (labels) {
        m_buttons->setDirection(QBoxLayout::LeftToRight);
        m_buttons->setContentsMargins(0, 10, 0, 0);
        // Four equal stretches surround the three buttons: with 230 to fill and buttons 34 wide,
        // 128 is left over and each stretch gets 32.
        m_buttons->addStretch(1);
        for (QWidget* button : buttons) {
            m_buttons->addWidget(button);
            m_buttons->addStretch(1);
        }
    } else {
        m_buttons->setDirection(QBoxLayout::TopToBottom);
        m_buttons->setContentsMargins(0, 0, 0, 0);
        for (QWidget* button : buttons) {
            // The gap goes before a button and is skipped for the first, so the stack has no empty
            // space at its top or bottom.
            if (button != buttons.constFirst())
                m_buttons->addSpacing(8);
            m_buttons->addWidget(button, 0, Qt::AlignHCenter);
        }
    }
}

} // namespace velmora

#include "moc_workspace_sidebar.cpp"
