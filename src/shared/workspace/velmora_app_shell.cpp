/*
 * Builds both navigations, the sidebar and the bottom bar, around one page area and shows the one
 * that fits the width. m_config is the shared state: the setters store a value there and pass it
 * on to the bars or the title, and the menu sheet is filled from it when it opens. Picks from the
 * sidebar, the bottom bar and the sheet meet in pick, which hands them to the owner's handler.
 * Resizing leads to applyWidth, which changes the layout only when the narrow state changes.
 */
#include "shared/workspace/velmora_app_shell.h"

#include "shared/navigation/workspace_frame_rules.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/keyboard_focus.h"
#include "shared/widgets/mesh_background.h"
#include "shared/workspace/mobile_menu_sheet.h"
#include "shared/workspace/mobile_navigation_bar.h"
#include "shared/workspace/workspace_sidebar.h"

#include <QApplication>
#include <QBoxLayout>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr int kVelmoraAppShellGap = 14;
} // namespace

// config is moved into m_config first, so the body reads m_config and not the moved-from
// parameter. applyWidth must follow the building, since it touches both holders, the title bar and
// the title.
VelmoraAppShell::VelmoraAppShell(ThemeModeController& themeMode, Config config, QWidget* body,
                                 QWidget* parent)
    : QWidget(parent)
    , m_themeMode(themeMode)
    , m_config(std::move(config))
{
    setObjectName(u"velmoraAppShell"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget();
    auto* background = new MeshBackground(content, this);
    outer->addWidget(background);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The row takes the spare height, which leaves the bottom bar its own height under it.
    column->addLayout(row, 1);

    m_sidebarHolder = new QWidget(content);
    auto* sidebarLayout = new QVBoxLayout(m_sidebarHolder);
    sidebarLayout->setContentsMargins(kVelmoraAppShellGap, kVelmoraAppShellGap, kVelmoraAppShellGap,
                                      kVelmoraAppShellGap);
    m_sidebar = new WorkspaceSidebar(themeMode, m_config.items, m_sidebarHolder);
    m_sidebar->setUser(m_config.userName, m_config.subtitle);
    m_sidebar->setSelectedIndex(m_config.selectedIndex);
    m_sidebar->setPreviewChoice(m_config.previewChoice);
    connect(m_sidebar, &WorkspaceSidebar::destinationPicked, this, &VelmoraAppShell::pick);
    connect(m_sidebar, &WorkspaceSidebar::logoutRequested, this, [this] {
        // Calling an empty std::function throws, so a frame without a logout handler has to be
        // caught here.
        if (m_config.onLogout)
            m_config.onLogout();
    });
    sidebarLayout->addWidget(m_sidebar);
    row->addWidget(m_sidebarHolder);

    m_mainColumn = new QWidget(content);
    m_mainColumn->setObjectName(u"frameMainColumn"_s);
    auto* main = new QVBoxLayout(m_mainColumn);
    main->setSpacing(kVelmoraAppShellGap);
    // buildTitleBar parents the bar to m_mainColumn, which must be set by now.
    main->addWidget(buildTitleBar());
    body->setParent(m_mainColumn);
    main->addWidget(body, 1);
    m_body = body;
    row->addWidget(m_mainColumn, 1);

    m_bottomBarHolder = new QWidget(content);
    auto* barLayout = new QVBoxLayout(m_bottomBarHolder);
    barLayout->setContentsMargins(8, 0, 8, 7);
    m_bottomBar =
        new MobileNavigationBar(m_config.items, m_config.mobileIndices, m_bottomBarHolder);
    m_bottomBar->setSelectedIndex(m_config.selectedIndex);
    connect(m_bottomBar, &MobileNavigationBar::destinationPicked, this, &VelmoraAppShell::pick);
    connect(m_bottomBar, &MobileNavigationBar::moreRequested, this,
            &VelmoraAppShell::openMenuSheet);
    barLayout->addWidget(m_bottomBar);
    column->addWidget(m_bottomBarHolder);

    // The width of a fresh widget is provisional; resizeEvent settles the layout again once a real
    // size arrives.
    applyWidth(width());

    // A control hidden with the focus (a list reloaded, a view replaced, a dialog closed) hands it
    // on as Tab does, to the next control of the window: past the page's end that is the sidebar's
    // logo or the bottom bar's first entry, which would wear a keyboard ring nobody asked for and
    // take Enter. The page keeps that focus instead, and Tab goes on from within it.
    m_focusKeeper =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            // Only focus leaving a page control that is no longer visible counts; after an
            // ordinary Tab or click the old control is still visible and the move stands.
            if (!old || !now || old->isVisible() || !m_body->isAncestorOf(old))
                return;
            if (m_sidebarHolder->isAncestorOf(now) || m_bottomBarHolder->isAncestorOf(now))
                m_body->setFocus(Qt::OtherFocusReason);
        });
}

VelmoraAppShell::~VelmoraAppShell()
{
    // The focus moves while the children go, before QObject would end the connection: the shell
    // and its body are half gone by then.
    disconnect(m_focusKeeper);
}

QWidget* VelmoraAppShell::buildTitleBar()
{
    // applyWidth later sets the radius, the margins and the title's size to suit the width.
    m_titleBar = new GlassSurface(0, 18, m_mainColumn);
    m_titleBar->setObjectName(u"frameTitleBar"_s);
    m_titleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // The cast is unchecked and relies on GlassSurface's layout being a QVBoxLayout.
    static_cast<QVBoxLayout*>(m_titleBar->layout())->addLayout(row);
    m_title =
        new ElidedLabel(m_config.title, TokenLabel::Role::Primary, 22, QFont::Black, m_titleBar);
    m_title->setObjectName(u"frameTitle"_s);
    m_title->setAccessibleName(m_config.title);
    row->addWidget(m_title, 1);
    m_bellSlot = new QWidget(m_titleBar);
    m_bellSlot->setObjectName(u"notificationBellSlot"_s);
    auto* bellLayout = new QHBoxLayout(m_bellSlot);
    bellLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_bellSlot);
    return m_titleBar;
}

void VelmoraAppShell::setTitle(const QString& title)
{
    m_config.title = title;
    m_title->setText(title);
    m_title->setAccessibleName(title);
}

void VelmoraAppShell::setSubtitle(const QString& subtitle)
{
    m_config.subtitle = subtitle;
    // setUser takes both lines at once, so the unchanged name comes from m_config.
    m_sidebar->setUser(m_config.userName, subtitle);
}

void VelmoraAppShell::setUserName(const QString& userName)
{
    m_config.userName = userName;
    m_sidebar->setUser(userName, m_config.subtitle);
}

// Marks the entry in both bars, the hidden one included, so that a change of width shows the same
// selection. onSelect is not called here.
void VelmoraAppShell::setSelectedIndex(int index)
{
    m_config.selectedIndex = index;
    m_sidebar->setSelectedIndex(index);
    m_bottomBar->setSelectedIndex(index);
}

void VelmoraAppShell::setPreviewChoice(const std::optional<ShellPreviewChoice>& choice)
{
    m_config.previewChoice = choice;
    m_sidebar->setPreviewChoice(choice);
}

// Reports the pick and leaves the selection alone; the mark moves when setSelectedIndex is called.
void VelmoraAppShell::pick(int index)
{
    if (m_config.onSelect)
        m_config.onSelect(index);
}

MobileMenuSheet* VelmoraAppShell::openMenuSheet()
{
    // An existing sheet is returned as it is, not rebuilt. m_sheet is a QPointer, so it reads null
    // again once the sheet is destroyed.
    if (m_sheet)
        return m_sheet;
    // Designated initialisers must keep the order in which Content declares its members.
    MobileMenuSheet::Content content{.items = m_config.items,
                                     .selectedIndex = m_config.selectedIndex,
                                     .userName = m_config.userName,
                                     .subtitle = m_config.subtitle,
                                     .previewChoice = m_config.previewChoice};
    m_sheet = new MobileMenuSheet(this, m_themeMode, content);
    connect(m_sheet, &MobileMenuSheet::destinationPicked, this, &VelmoraAppShell::pick);
    connect(m_sheet, &MobileMenuSheet::logoutRequested, this, [this] {
        if (m_config.onLogout)
            m_config.onLogout();
    });
    m_sheet->show();
    return m_sheet;
}

MobileMenuSheet* VelmoraAppShell::menuSheet() const
{
    return m_sheet;
}

void VelmoraAppShell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyWidth(event->size().width());
}

// Going from 900 to 800 the frame stays wide and nothing is touched. m_layoutApplied lets the
// first call through, when m_narrow still holds its default and a wide frame would look already
// laid out.
void VelmoraAppShell::applyWidth(int width)
{
    const bool narrow = frame_rules::usesBottomBar(width);
    if (narrow == m_narrow && m_layoutApplied)
        return;
    m_layoutApplied = true;
    m_narrow = narrow;
    // The bar that goes keeps no focus for the one that comes to take as a Tab would (with its
    // keyboard ring on the first entry, whichever is chosen).
    handFocusBeforeHiding(narrow ? m_sidebarHolder : m_bottomBarHolder, nullptr);
    m_sidebarHolder->setVisible(!narrow);
    m_bottomBarHolder->setVisible(narrow);
    // In the wide layout the left margin is 0 because the sidebar's holder already leaves 14 on
    // its right; another 14 here would double the gap.
    if (narrow)
        m_mainColumn->layout()->setContentsMargins(10, 8, 10, 8);
    else
        m_mainColumn->layout()->setContentsMargins(0, kVelmoraAppShellGap, kVelmoraAppShellGap,
                                                   kVelmoraAppShellGap);
    m_titleBar->setRadius(narrow ? 15 : 18);
    m_titleBar->layout()->setContentsMargins(narrow ? 14 : 20, narrow ? 11 : 14, narrow ? 14 : 20,
                                             narrow ? 11 : 14);
    m_title->setPixelSize(narrow ? 18 : 22);
}

} // namespace velmora

#include "moc_velmora_app_shell.cpp"
