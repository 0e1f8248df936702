/*
 * Shows a narrow window's menu as a sheet rising from the bottom edge over a dimmed window: user
 * row, navigation entries and logout in one scrolling list. The overlay covers the window and owns
 * a panel whose height is a fraction of its own; dragging the panel or resizing the window changes
 * the input, and layOutPanel() turns it into geometry. Picking an entry, logging out, Escape, a
 * press outside the panel and the loss of the anchor all end in close(), which runs once and
 * schedules deletion. Results leave as signals, so the owner does the navigating.
 */
#include "shared/workspace/mobile_menu_sheet.h"

#include "shared/navigation/workspace_frame_rules.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/brand_logo.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/transparent_scroll_page.h"
#include "shared/workspace/frame_icon_button.h"
#include "shared/workspace/nav_tile.h"
#include "shared/workspace/shell_preview_selector.h"
#include "shared/workspace/theme_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr qreal kBarrierOpacity = 0.54;
constexpr qreal kTopRadius = 28;

// The sheet's surface with rounded top corners. Dragging anywhere on it that is not a control
// (the grab handle, the gaps) resizes the sheet.
class SheetPanel final : public QWidget {
public:
    SheetPanel(MobileMenuSheet* sheet, QWidget* parent)
        : QWidget(parent)
        , m_sheet(sheet)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect());
        QPainterPath shape;
        // Runs clockwise from the bottom left. Each arc sweeps -90 degrees, from 180 to 90 at the
        // left corner and from 90 to 0 at the right, while the bottom corners stay square.
        shape.moveTo(box.left(), box.bottom());
        shape.lineTo(box.left(), box.top() + kTopRadius);
        shape.arcTo(QRectF(box.left(), box.top(), 2 * kTopRadius, 2 * kTopRadius), 180, -90);
        shape.lineTo(box.right() - kTopRadius, box.top());
        shape.arcTo(QRectF(box.right() - 2 * kTopRadius, box.top(), 2 * kTopRadius, 2 * kTopRadius),
                    90, -90);
        shape.lineTo(box.right(), box.bottom());
        shape.closeSubpath();
        painter.fillPath(shape, brandTheme(this).surface);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        m_dragging = true;
        // Global coordinates, because the panel's top edge moves under the pointer during the drag
        // and local ones would shift with it.
        m_pressY = event->globalPosition().y();
        m_pressFraction = m_sheet->heightFraction();
        event->accept();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_dragging || !parentWidget() || parentWidget()->height() <= 0)
            return;
        // Upward movement is positive and makes the sheet taller: in a parent 800 high, going from
        // y 500 to 420 adds 80 / 800 = 0.1 to the fraction held at the press. Measuring from the
        // press, not from the last move, keeps rounding and the height limits from building up an
        // offset.
        const qreal moved = m_pressY - event->globalPosition().y();
        m_sheet->setHeightFraction(m_pressFraction + moved / parentWidget()->height());
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        m_dragging = false;
        event->accept();
    }

private:
    MobileMenuSheet* m_sheet;
    bool m_dragging = false;
    qreal m_pressY = 0;
    qreal m_pressFraction = 0;
};

// The grab handle: 42 × 4, fully rounded, muted.
class GrabHandle final : public QWidget {
public:
    explicit GrabHandle(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(42, 4);
        // Presses go to what lies behind the handle, so pulling on it reaches the panel's drag
        // handling.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(velmoraTokens(this).textMuted, 0.45));
        painter.drawRoundedRect(QRectF(rect()), 2, 2);
    }
};

} // namespace

MobileMenuSheet::MobileMenuSheet(QWidget* anchor, ThemeModeController& themeMode,
                                 const Content& content)
    : WindowOverlay(anchor)
    , m_anchor(anchor)
    , m_panel(new SheetPanel(this, this))
{
    setObjectName(u"mobileMenuSheet"_s);
    // The sheet lives on the window, above whatever replaces its frame; it must not outlive the
    // frame whose entries and logout it offers.
    if (anchor) {
        // The filter catches the anchor being hidden, and the connection below catches it being
        // destroyed; either one closes the sheet.
        anchor->installEventFilter(this);
        connect(anchor, &QObject::destroyed, this, &MobileMenuSheet::close);
    }
    m_panel->setObjectName(u"mobileMenuSheetPanel"_s);
    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(m_panel);
    scroll->setObjectName(u"mobileMenuSheetList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The list is fitted to the sheet's width and long names are elided, so there is nothing to
    // scroll sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget* list = buildContent(themeMode, content);
    setTransparentScrollPage(scroll, list);
    panelLayout->addWidget(scroll);
}

// Builds the whole list once from a snapshot of the content; later changes to the entries or the
// selection need a new sheet. Tiles are collected in m_entries in item order, which showEvent()
// relies on when it picks the first one.
QWidget* MobileMenuSheet::buildContent(ThemeModeController& themeMode, const Content& content)
{
    auto* list = new QWidget();
    auto* layout = new QVBoxLayout(list);
    layout->setContentsMargins(18, 10, 18, 24);
    layout->setSpacing(0);

    layout->addWidget(new GrabHandle(list), 0, Qt::AlignHCenter);
    layout->addSpacing(18);

    auto* userRow = new QHBoxLayout();
    userRow->setSpacing(0);
    userRow->addWidget(new BrandLogo(BrandLogoKind::Icon, 42, {}, list));
    userRow->addSpacing(12);
    auto* names = new QVBoxLayout();
    names->setSpacing(2);
    auto* name =
        new ElidedLabel(content.userName, TokenLabel::Role::Primary, 15, QFont::Black, list);
    name->setObjectName(u"sheetUserName"_s);
    auto* subtitle =
        new ElidedLabel(content.subtitle, TokenLabel::Role::Muted, 12, QFont::Normal, list);
    subtitle->setObjectName(u"sheetSubtitle"_s);
    names->addWidget(name);
    names->addWidget(subtitle);
    // The stretch gives the names all the spare width, which pushes the theme button to the right
    // edge.
    userRow->addLayout(names, 1);
    auto* themeButton = createThemeButton(themeMode, list);
    themeButton->setObjectName(u"sheetThemeButton"_s);
    userRow->addWidget(themeButton);
    layout->addLayout(userRow);

    if (content.previewChoice) {
        layout->addSpacing(12);
        layout->addWidget(new ShellPreviewSelector(*content.previewChoice, list));
    }
    layout->addSpacing(18);

    for (int index = 0; index < content.items.size(); ++index) {
        const AppNavItem& item = content.items.at(index);
        if (const auto section = frame_rules::sectionHeaderBefore(content.items, index)) {
            auto* header =
                new ElidedLabel(*section, TokenLabel::Role::Muted, 11, QFont::Black, list);
            header->setLetterSpacing(0.8);
            // The first header needs no space above, as the 18 px gap already parts it from the
            // user row. Later ones add 16 to the 4 px left under the preceding tile, 20 in all.
            header->setContentsMargins(8, index == 0 ? 0 : 16, 8, 7);
            header->setObjectName(u"sheetSection-"_s + QString::number(index));
            layout->addWidget(header);
        }
        auto* entry = new NavTile(item.label, item.icon, NavTile::Variant::Sheet, list);
        entry->setObjectName(u"sheetEntry-"_s + QString::number(index));
        // A selected index outside the list marks no tile.
        entry->setShown(index == content.selectedIndex);
        // The sheet closes before the pick is announced, so it is already hidden when the receiver
        // changes the page. Emitting afterwards still works because close() only schedules the
        // deletion. Logout below keeps the same order.
        connect(entry, &NavTile::clicked, this, [this, index] {
            close();
            emit destinationPicked(index);
        });
        layout->addWidget(entry);
        layout->addSpacing(4);
        m_entries.append(entry);
    }

    layout->addSpacing(12);
    auto* logout = new AppButton(
        u"Güvenli çıkış yap"_s,
        [this] {
            close();
            emit logoutRequested();
        },
        u"logout"_s, false, true, list);
    logout->setObjectName(u"sheetLogoutButton"_s);
    logout->setAccessibleName(logout->text());
    layout->addWidget(logout);
    // Takes up the spare height when the list is shorter than the sheet, so the rows stay together
    // at the top.
    layout->addStretch(1);
    return list;
}

void MobileMenuSheet::setHeightFraction(qreal fraction)
{
    // Every new height passes through this clamp, so a drag may ask for any fraction, even a
    // negative one.
    m_fraction = qBound(kMinFraction, fraction, kMaxFraction);
    layOutPanel();
}

void MobileMenuSheet::placeInWindow(const QSize& windowSize)
{
    // The base goes first, since layOutPanel() works from the sheet's own size.
    WindowOverlay::placeInWindow(windowSize);
    layOutPanel();
}

void MobileMenuSheet::layOutPanel()
{
    const int width = qMin(this->width(), kMaxWidth);
    const int height = qRound(this->height() * m_fraction);
    // Centred horizontally and tied to the bottom edge: at a fraction of 0.6 in a sheet 800 high,
    // the panel is 480 high and starts at y 320.
    m_panel->setGeometry((this->width() - width) / 2, this->height() - height, width, height);
}

void MobileMenuSheet::showEvent(QShowEvent* event)
{
    WindowOverlay::showEvent(event);
    // Focus starts on the marked entry, so the keyboard works at once from where the user is; with
    // none marked it goes to the first, and an empty list leaves it alone.
    for (NavTile* entry : std::as_const(m_entries)) {
        if (entry->isShown()) {
            entry->setFocus(Qt::PopupFocusReason);
            return;
        }
    }
    if (!m_entries.isEmpty())
        m_entries.constFirst()->setFocus(Qt::PopupFocusReason);
}

void MobileMenuSheet::close()
{
    // Several triggers can arrive for one closing, such as a picked entry followed by its frame
    // being hidden. The flag is set before hide() and the signal, so a nested call returns here
    // and closed() is emitted once.
    if (m_closed)
        return;
    m_closed = true;
    hide();
    emit closed();
    // Deferred, because close() is often called from a handler of the sheet or one of its
    // children, which must still exist when the call returns.
    deleteLater();
}

void MobileMenuSheet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, kBarrierOpacity));
}

void MobileMenuSheet::mousePressEvent(QMouseEvent* event)
{
    // Only a press on the dimmed area closes; one that the panel's contents passed up is merely
    // accepted, which keeps it from travelling on to the parent.
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
    event->accept();
}

void MobileMenuSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    WindowOverlay::keyPressEvent(event);
}

bool MobileMenuSheet::eventFilter(QObject* watched, QEvent* event)
{
    // Hidden by the application (not by a minimised window): the frame is being replaced.
    if (watched == m_anchor && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return WindowOverlay::eventFilter(watched, event);
}

bool MobileMenuSheet::focusNextPrevChild(bool next)
{
    // Tab cycles through the sheet only; the frame under it is out of reach.
    return moveFocusWithin(next);
}

} // namespace velmora

#include "moc_mobile_menu_sheet.cpp"
