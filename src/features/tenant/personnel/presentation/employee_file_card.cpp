/*
 * Builds one employee's card for the personnel grid and paints its highlight. The content sits in
 * a TappableSurface that reports presses and highlight changes; the card turns a press into opened
 * and a change into an animation of m_highlight. Every animation step asks for a repaint, and
 * paintEvent draws the glow and outline in the margin around the surface. The archived flag, fixed
 * at construction, decides the footer text, its icon and whether there is a menu button, and so
 * whether openMenu has anything to show.
 */
#include "features/tenant/personnel/presentation/employee_file_card.h"

#include "features/tenant/personnel/domain/employee_file_rules.h"
#include "shared/kit/status_chip.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/elided_label_spec.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/tappable_surface.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Room around the panel for the highlight's outline and its glow.
constexpr int kFileCardMargin = 6;
// Shared by the surface and the painted rings, so the outline follows the panel's corners.
// Changing it in one place only would leave gaps at the corners.
constexpr qreal kFileCardRadius = 20;
constexpr int kFileCardAvatar = 40;
constexpr int kFileCardMenuSize = 32;

// Returns the line so that a caller can add more to it. The text takes all spare width, which puts
// a later widget, such as the login badge, at the far end.
QHBoxLayout* fileCardIconLine(const QString& icon, QWidget* text, QWidget* parent)
{
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(new MaterialIconView(icon, 16, TokenLabel::Role::Muted, parent));
    line->addWidget(text, 1);
    return line;
}

} // namespace

EmployeeFileCard::EmployeeFileCard(const EmployeeModel& employee, bool archived, QWidget* parent)
    : QWidget(parent)
    , m_employee(employee)
    , m_archived(archived)
{
    namespace rules = employee_file_rules;
    // The id makes the name unique within a grid of cards, so a single employee's card can be
    // found by it.
    setObjectName(u"employeeFileCard-"_s + employee.id);
    // Cards of one row share the height of the tallest (a login badge makes a card taller).
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_animation.setDuration(kHighlightMs);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    // Each step stores the value between 0 and 1 and schedules a repaint; paintEvent reads the
    // member and never the animation itself.
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_highlight = value.toReal();
        update();
    });

    m_surface = new TappableSurface(18, kFileCardRadius, this);
    m_surface->setObjectName(u"employeeCardPanel"_s);
    m_surface->setAccessibleName(rules::fileCardAccessibleName(employee.fullName, archived));
    // Focus given to the card goes on to the surface, the part that reacts to keys and reports the
    // highlight.
    setFocusProxy(m_surface);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    // The initials in a circle of the soft accent, in the accent's shade that reads on it.
    auto* avatar =
        AccentIconTile::avatar(rules::cardInitials(employee.fullName), kFileCardAvatar, content);
    avatar->setObjectName(u"employeeCardInitials"_s);
    top->addWidget(avatar);
    top->addWidget(makeTokenLabel(rules::fileCardStatus(employee.status, archived),
                                  {.size = 13,
                                   .weight = QFont::DemiBold,
                                   .name = u"employeeCardStatus"_s,
                                   .anyWidth = true},
                                  content),
                   1);
    // Archived cards get no button at all and m_menuButton stays null, which is what openMenu
    // tests.
    if (!archived) {
        m_menuButton = new TextButton(QString(), TextButton::Tone::Muted, content);
        m_menuButton->setObjectName(u"employeeCardMenuButton"_s);
        m_menuButton->setIconName(u"more_vert"_s);
        m_menuButton->setToolTip(u"Diğer işlemler"_s);
        m_menuButton->setAccessibleName(u"Diğer işlemler"_s);
        m_menuButton->setFixedSize(kFileCardMenuSize, kFileCardMenuSize);
        connect(m_menuButton, &TextButton::clicked, this, &EmployeeFileCard::openMenu);
        top->addWidget(m_menuButton, 0, Qt::AlignTop);
    }
    column->addLayout(top);

    // The name in two lines at most, every other line in one: a longer text is cut with an
    // ellipsis.
    column->addWidget(makeElidedLabel(employee.fullName,
                                      {.role = TokenLabel::Role::Primary,
                                       .size = 16,
                                       .weight = QFont::Bold,
                                       .name = u"employeeCardName"_s,
                                       .lines = 2},
                                      content));
    column->addWidget(makeElidedLabel(
        employee.jobTitle,
        {.role = TokenLabel::Role::Muted, .size = 13, .name = u"employeeCardTitle"_s}, content));
    // An employee without an office belongs to the company as a whole, so the line says so instead
    // of staying blank.
    column->addLayout(
        fileCardIconLine(u"apartment"_s,
                         makeElidedLabel(employee.officeName.value_or(u"Şirket geneli"_s),
                                         {.size = 13, .name = u"employeeCardOffice"_s}, content),
                         content));
    const QString email = employee.email.value_or(QString()).trimmed();
    // The row is kept in a variable because the login badge may still be appended to it below.
    QHBoxLayout* mail =
        fileCardIconLine(u"mail"_s,
                         makeElidedLabel(email.isEmpty() ? u"E-posta tanımlanmamış"_s : email,
                                         {.size = 13, .name = u"employeeCardEmail"_s}, content),
                         content);
    // None adds no chip, so the e-mail gets the full width. Temporary gives the warning chip, and
    // any other badge value falls to the positive one; a new value in LoginBadge would therefore
    // show as "Aktif Şifre" until it gets a case here.
    const rules::LoginBadge badge = rules::loginBadge(employee);
    if (badge != rules::LoginBadge::None) {
        const bool temporary = badge == rules::LoginBadge::Temporary;
        auto* chip = new StatusChip(temporary ? u"Geçici Şifre"_s : u"Aktif Şifre"_s,
                                    temporary ? StatusTone::warning : StatusTone::positive,
                                    u"key"_s, content);
        chip->setObjectName(u"employeeCardLogin"_s);
        mail->addWidget(chip);
    }
    column->addLayout(mail);
    // Takes up the extra height when the card is stretched to the tallest of its row, so the
    // dividers and footers of neighbouring cards line up at the bottom.
    column->addStretch(1);
    column->addWidget(new FrameDivider(content));
    auto* footer = new QHBoxLayout;
    footer->setSpacing(6);
    m_footer = makeTokenLabel(archived ? u"Geri yükle"_s : u"Personel dosyasını aç"_s,
                              {.role = TokenLabel::Role::Primary,
                               .weight = QFont::Bold,
                               .name = u"employeeCardFooter"_s,
                               .anyWidth = true},
                              content);
    // Lets the label keep to the width of its text, so the arrow follows directly after it and the
    // stretch at the end takes the remaining space.
    m_footer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (archived)
        footer->addWidget(
            new MaterialIconView(u"restore"_s, 18, TokenLabel::Role::Accent, content));
    footer->addWidget(m_footer);
    if (!archived)
        footer->addWidget(
            new MaterialIconView(u"arrow_forward"_s, 18, TokenLabel::Role::Accent, content));
    footer->addStretch(1);
    column->addLayout(footer);
    m_surface->setContent(content);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFileCardMargin, kFileCardMargin, kFileCardMargin, kFileCardMargin);
    layout->addWidget(m_surface);
    // Connected after m_footer is set, because highlightChanged uses that pointer.
    connect(m_surface, &TappableSurface::highlightChanged, this,
            &EmployeeFileCard::highlightChanged);
    // An archived card emits the same signal, though its press means restore; the receiver has to
    // tell the two apart, for instance by isArchived().
    connect(m_surface, &TappableSurface::tapped, this, [this] { emit opened(m_employee); });
}

bool EmployeeFileCard::isHighlighted() const
{
    return m_surface->isHighlighted();
}

QMenu* EmployeeFileCard::openMenu()
{
    if (!m_menuButton)
        return nullptr;
    // popup() returns at once, with the menu still open. The menu deletes itself when it closes,
    // so the returned pointer must not be kept beyond that.
    auto* menu = new QMenu(this);
    menu->setObjectName(u"employeeCardMenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* archive = menu->addAction(u"Arşive kaldır"_s);
    archive->setObjectName(u"archiveEmployee"_s);
    connect(archive, &QAction::triggered, this, [this] { emit archiveRequested(m_employee); });
    // The point (0, height) is the button's lower left corner, mapped to the screen because
    // popup() expects global coordinates.
    menu->popup(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height())));
    return menu;
}

void EmployeeFileCard::highlightChanged(bool highlighted)
{
    m_footer->setRole(highlighted ? TokenLabel::Role::Accent : TokenLabel::Role::Primary);
    // start() does nothing on a running animation, so a change in mid-course has to stop it first.
    m_animation.stop();
    // Starting from the current value avoids a jump: if the pointer leaves when the highlight is
    // at 0.6, it fades from 0.6 to 0 and not from 1. Both ends must be of the same type to be
    // interpolated, hence 1.0 and 0.0.
    m_animation.setStartValue(m_highlight);
    m_animation.setEndValue(highlighted ? 1.0 : 0.0);
    m_animation.start();
}

void EmployeeFileCard::paintEvent(QPaintEvent*)
{
    if (m_highlight <= 0)
        return;
    // The highlight: a soft accent glow around the panel and an accent outline on its edge.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = velmoraTokens(this).accent;
    const QRectF panel = QRectF(m_surface->geometry());
    // Five rings, from 6 down to 2, each one pixel wide. Ring 6 has a spread of 5.5 and covers 5
    // to 6 pixels outside the panel, just inside the margin; ring 2 covers 1 to 2. The corner
    // radius grows by the same spread, 25.5 for the outermost, which keeps the curves concentric.
    for (int ring = kFileCardMargin; ring > 1; --ring) {
        const qreal spread = ring - 0.5;
        painter.setPen(QPen(withOpacity(accent, 0.05 * m_highlight), 1));
        painter.drawRoundedRect(panel.adjusted(-spread, -spread, spread, spread),
                                kFileCardRadius + spread, kFileCardRadius + spread);
    }
    // Drawn last, over the innermost ring. A pen of 2 centred one pixel outside the panel covers 0
    // to 2 pixels, so it touches the panel's edge without lying under it.
    painter.setPen(QPen(withOpacity(accent, m_highlight), 2));
    painter.drawRoundedRect(panel.adjusted(-1, -1, 1, 1), kFileCardRadius + 1, kFileCardRadius + 1);
}

} // namespace velmora

#include "moc_employee_file_card.cpp"
