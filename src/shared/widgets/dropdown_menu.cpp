/*
 * Lays a list of a model's rows over the window, next to the field that opened it, and reports the
 * row chosen. A delegate paints the rows at one fixed height, and the same height sizes the panel
 * around them. A choice by keyboard arrives through the list's activated signal and one by mouse
 * through an event filter on its viewport; both emit chosen first and then go through close(), as
 * do Esc and a press outside the panel. close() emits closed, gives the focus back to the field
 * and schedules the menu's deletion.
 */
#include "shared/widgets/dropdown_menu.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/token_label.h"

#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Used both by the delegate's size hint and by the panel's height, so the two stay in step.
constexpr int kRowHeight = 44;
constexpr int kPanelPadding = 6;

// The menu's panel: the surface colour in a rounded outline.
class MenuPanel final : public QWidget {
public:
    MenuPanel(int radius, QWidget* parent)
        : QWidget(parent)
        , m_radius(radius)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const BrandTheme& theme = brandTheme(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The half-pixel inset centres the 1 px outline on whole pixels, which keeps it sharp and
        // inside the widget.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
        painter.fillPath(shape, theme.surface);
        painter.setPen(QPen(theme.menuOutline, 1));
        painter.drawPath(shape);
    }

private:
    int m_radius;
};

// Items in the body font at 14 px, weight 600, in the primary text colour; the hovered and the
// chosen item on the soft accent tint.
class MenuItemDelegate final : public QStyledItemDelegate {
public:
    // The list's own palette follows its style sheet; the theme is read from the menu's panel.
    MenuItemDelegate(const QWidget* themed, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_themed(themed)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // The width is left at 0 because only the height matters here; it is the same for every
        // row, as setUniformItemSizes requires.
        return {0, kRowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const auto& tokens = velmoraTokens(m_themed);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF row = QRectF(option.rect).adjusted(2, 1, -2, -1);
        const bool highlighted = option.state & (QStyle::State_MouseOver | QStyle::State_Selected);
        if (highlighted) {
            QPainterPath shape;
            shape.addRoundedRect(row, 10, 10);
            painter->fillPath(shape, tokens.accentSoft);
        }
        QFont font = fontWithPixelSize(option.font, 14, QFont::DemiBold);
        painter->setFont(font);
        painter->setPen(tokens.textPrimary);
        const QRectF textRect = row.adjusted(14, 0, -14, 0);
        // The text is cut to the width left after both insets: in a 200 px row that is 200 - 4 -
        // 28 = 168 px.
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetricsF(font).elidedText(index.data().toString(), Qt::ElideRight,
                                                         textRect.width()));
        painter->restore();
    }

private:
    const QWidget* m_themed;
};

} // namespace

DropdownMenu::DropdownMenu(QWidget* field, QAbstractItemModel* model, int currentRow, int maxHeight,
                           int radius)
    : WindowOverlay(field)
    , m_field(field)
    , m_panel(new MenuPanel(radius, this))
    , m_list(new QListView(m_panel))
    , m_maxHeight(maxHeight)
{
    setObjectName(u"dropdownMenu"_s);
    m_panel->setObjectName(u"dropdownMenuPanel"_s);
    auto* shadow = new QGraphicsDropShadowEffect(m_panel);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 6);
    // The shadow's strength is read once, when the menu opens, while the panel and rows read their
    // colours at each paint.
    shadow->setColor(QColor::fromRgbF(0, 0, 0, velmoraTokens(field).isDark() ? 0.6 : 0.2));
    m_panel->setGraphicsEffect(shadow);

    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding);
    m_list->setObjectName(u"dropdownMenuList"_s);
    m_list->setModel(model);
    m_list->setItemDelegate(new MenuItemDelegate(m_panel, m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(u"QListView { background: transparent; border: none; }"_s);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAccessibleName(field->accessibleName());
    // Mouse events of an item view reach its viewport, not the view itself, so the filter has to
    // sit there.
    m_list->viewport()->installEventFilter(this);
    layout->addWidget(m_list);
    // A negative row opens the menu with no item set as current here.
    if (currentRow >= 0)
        m_list->setCurrentIndex(model->index(currentRow, 0));
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) {
        emit chosen(index.row());
        close();
    });

    show();
    m_list->setFocus(Qt::PopupFocusReason);
}

void DropdownMenu::close()
{
    // A second call does nothing, so closed is emitted once. The flag is set before hide() and the
    // signal, so a handler that calls close() again returns here.
    if (m_closed)
        return;
    m_closed = true;
    hide();
    emit closed();
    if (m_field)
        m_field->setFocus(Qt::PopupFocusReason);
    // Deletion waits for the event loop because close() runs inside handlers of this menu and
    // signals of its list.
    deleteLater();
}

// Prefers the room below the field and goes above only when the list does not fit below and there
// is more room above. With a 600 px window, a field at y 500 that is 40 px high, five rows and a
// maximum of 300, the wanted height is 5 * 44 + 12 = 232, below is 600 - 539 - 8 = 53 and above is
// 492, so the panel's top is 500 - 4 - 232 = 264.
void DropdownMenu::placeInWindow(const QSize& windowSize)
{
    WindowOverlay::placeInWindow(windowSize);
    const int rows = m_list->model() ? m_list->model()->rowCount() : 0;
    const int wanted = qMin(m_maxHeight, rows * kRowHeight + 2 * kPanelPadding);
    const QRect field(m_field->mapTo(parentWidget(), QPoint(0, 0)), m_field->size());
    const int below = windowSize.height() - field.bottom() - 8;
    const int above = field.top() - 8;
    int height = wanted;
    int top = field.bottom() + 4;
    if (wanted > below && above > below) {
        height = qMin(wanted, above);
        top = field.top() - 4 - height;
    } else {
        // Cut to the room below, but not under one row's height unless the menu wants less; the
        // list scrolls to the rest.
        height = qMin(wanted, qMax(below, kRowHeight));
    }
    m_panel->setGeometry(field.left(), top, field.width(), height);
    m_list->scrollTo(m_list->currentIndex());
}

void DropdownMenu::mousePressEvent(QMouseEvent* event)
{
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
    // Accepted in both cases, so the press does not travel on to the parent widget.
    event->accept();
}

void DropdownMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    WindowOverlay::keyPressEvent(event);
}

bool DropdownMenu::eventFilter(QObject* watched, QEvent* event)
{
    // A single click chooses, as in every menu (a list view would ask for a double click).
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_list->indexAt(mouse->position().toPoint());
        if (index.isValid() && mouse->button() == Qt::LeftButton) {
            emit chosen(index.row());
            close();
            // The release is kept from the list, so the same click cannot also activate the row
            // there.
            return true;
        }
    }
    return WindowOverlay::eventFilter(watched, event);
}

} // namespace velmora

#include "moc_dropdown_menu.cpp"
