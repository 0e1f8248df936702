/*
 * Lays out an employee's profile: a header with identity and optional actions, a grid of group
 * cards, and a box about the login. The constructor builds the widgets once from the employee;
 * after that only their placement changes. arrange() does the placing, called at the end of
 * construction and on every resize, and turns the width into a number of card columns and a place
 * for the actions. It remembers the last arrangement and leaves the layouts alone while a new
 * width gives the same one.
 */
#include "features/tenant/personnel/presentation/employee_profile_panel.h"

#include "features/tenant/personnel/domain/employee_file_rules.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/selectable_on_demand.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace employee_profile_panel_rules = employee_file_rules;

constexpr int kProfileAvatarSize = 56;

QWidget* employeeProfileAvatar(const QString& initials, QWidget* parent)
{
    // The initials in a circle of the soft accent, in the accent's shade that reads on it.
    auto* avatar = AccentIconTile::avatar(initials, kProfileAvatarSize, parent);
    avatar->setObjectName(u"employeeProfileAvatar"_s);
    // Initials alone mean little when read aloud, so the spoken name says what they are: for "AB"
    // it is "Baş harfler AB".
    avatar->setAccessibleName(u"Baş harfler "_s + initials);
    return avatar;
}

// Builds one card of the grid: the group's title, then a label and a value for each row. The card
// gets no grid position here; arrange() gives it one.
GlassSurface* employeeProfileGroupCard(const employee_profile_panel_rules::ProfileGroup& group,
                                       QWidget* parent)
{
    auto* card = new GlassSurface(16, 18, parent);
    card->setObjectName(u"employeeProfileGroup"_s);
    card->setAccessibleName(group.title);
    // The line's width decides the columns; a long unbroken value (an e-mail) must not hold the
    // panel wider than its viewport, where the columns would be cut off.
    card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(makeTokenLabel(
        group.title,
        {.role = TokenLabel::Role::Primary, .size = 15, .weight = QFont::Bold, .wrap = true},
        content));
    for (const employee_profile_panel_rules::ProfileRow& row : group.rows) {
        column->addWidget(makeTokenLabel(
            row.label,
            {.role = TokenLabel::Role::Muted, .size = 12, .weight = QFont::Normal, .wrap = true},
            content));
        TokenLabel* value = makeTokenLabel(row.value,
                                           {.role = TokenLabel::Role::Primary,
                                            .size = 14,
                                            .weight = QFont::DemiBold,
                                            .wrap = true},
                                           content);
        value->setObjectName(u"employeeProfileValue"_s);
        // The visible label is a separate widget, so the value carries it as its accessible name;
        // otherwise a screen reader landing on the value would not say what it belongs to.
        value->setAccessibleName(row.label);
        value->setAccessibleDescription(row.value);
        makeSelectableOnDemand(value, Qt::TextSelectableByMouse);
        column->addWidget(value);
    }
    // Cards on one grid line share the height of the tallest. The stretch takes up the spare
    // height at the bottom, so a card with fewer rows keeps them together at the top.
    column->addStretch(1);
    card->setContent(content);
    return card;
}

// Two flags give two separate signals. With both set, the box is amber and the pill warns; with
// mustChangePassword alone, the box is plain but the pill still warns; with
// carriesTemporaryPassword alone, the box is plain and the pill is positive.
QWidget* employeeProfileLoginBox(const EmployeeModel& employee, QWidget* parent)
{
    // A record that came with a temporary password still to be changed is outlined in amber,
    // key and all.
    const bool waiting = employee.carriesTemporaryPassword && employee.mustChangePassword;
    auto* frame = new QFrame(parent);
    frame->setObjectName(u"employeeLoginBox"_s);
    frame->setProperty("attention", waiting);
    auto* frameLayout = new QVBoxLayout(frame);
    // Keeps two pixels free around the glass box, as wide as the amber border, whether or not the
    // border is drawn.
    frameLayout->setContentsMargins(2, 2, 2, 2);
    // The selector names this frame because a style sheet also reaches child widgets, and labels
    // are QFrames too: a bare border rule would outline them as well. The name must stay equal to
    // the object name set above, or the outline disappears.
    if (waiting)
        frame->setStyleSheet(
            u"QFrame#employeeLoginBox { border: 2px solid %1; border-radius: 18px; }"_s.arg(
                QColor(kWarningToneRgb).name()));
    auto* box = new GlassSurface(14, 16, frame);
    frameLayout->addWidget(box);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    // The amber is a fixed colour and not a TokenLabel role, so this key is painted into a pixmap,
    // while the other branch passes a role. Both carry the same object name, so a lookup finds the
    // key in either state.
    if (waiting) {
        auto* key = new QLabel(content);
        key->setPixmap(materialIcon(u"key", QColor(kWarningToneRgb), 20).pixmap(20, 20));
        key->setObjectName(u"employeeLoginKey"_s);
        top->addWidget(key);
    } else {
        auto* key = new MaterialIconView(u"key"_s, 20, TokenLabel::Role::Accent, content);
        key->setObjectName(u"employeeLoginKey"_s);
        top->addWidget(key);
    }
    // A missing e-mail shows as a dash. value_or() replaces only an absent value, so an e-mail
    // that is present but empty leaves nothing after the colon.
    TokenLabel* account = makeTokenLabel(
        u"Panel Giriş Hesabı: "_s + employee.email.value_or(u"—"_s),
        {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::DemiBold, .wrap = true},
        content);
    account->setObjectName(u"employeeLoginAccount"_s);
    // The stretch gives the account text the spare width, which pushes the pill to the right end
    // of the line.
    top->addWidget(account, 1);
    // The pill follows the login alone; the amber box needs the password that came with it.
    const bool firstLogin = employee.mustChangePassword;
    auto* pill =
        new StatusChip(firstLogin ? u"İlk giriş bekleniyor"_s : u"Hesap aktif"_s,
                       firstLogin ? StatusTone::warning : StatusTone::positive, {}, content);
    pill->setObjectName(u"employeeLoginState"_s);
    top->addWidget(pill);
    column->addLayout(top);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    bottom->addWidget(new MaterialIconView(u"lock"_s, 16, TokenLabel::Role::Muted, content));
    bottom->addWidget(makeTokenLabel(u"Kalıcı parola yalnız personele aittir ve görüntülenemez."_s,
                                     {.role = TokenLabel::Role::Secondary,
                                      .size = 13,
                                      .weight = QFont::Normal,
                                      .wrap = true},
                                     content),
                      1);
    column->addLayout(bottom);
    box->setContent(content);
    return frame;
}

} // namespace

// The employee is read during construction and not kept, so a changed record needs a new panel.
// The actions may be null, and each use of them below checks for that.
EmployeeProfilePanel::EmployeeProfilePanel(const EmployeeModel& employee, QWidget* actions,
                                           QWidget* parent)
    : QWidget(parent)
    , m_actions(actions)
{
    setObjectName(u"employeeProfilePanel"_s);
    // Its width comes from the page, never from its contents: the columns follow it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);

    auto* header = new QWidget(this);
    m_headerLayout = new QGridLayout(header);
    m_headerLayout->setContentsMargins(0, 0, 0, 0);
    m_headerLayout->setSpacing(14);
    m_identity = new QWidget(header);
    m_identity->setObjectName(u"employeeProfileIdentity"_s);
    auto* identity = new QHBoxLayout(m_identity);
    identity->setContentsMargins(0, 0, 0, 0);
    identity->setSpacing(14);
    // Aligned to the top so that the avatar stays level with the first line when a long name
    // wraps.
    identity->addWidget(
        employeeProfileAvatar(employee_profile_panel_rules::profileInitials(employee.fullName),
                              m_identity),
        0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    TokenLabel* name = makeTokenLabel(
        employee.fullName,
        {.role = TokenLabel::Role::Primary, .size = 22, .weight = QFont::Bold, .wrap = true},
        m_identity);
    name->setObjectName(u"employeeProfileName"_s);
    names->addWidget(name);
    TokenLabel* role = makeTokenLabel(
        employee_profile_panel_rules::profileRoleLine(employee),
        {.role = TokenLabel::Role::Secondary, .size = 14, .weight = QFont::Normal, .wrap = true},
        m_identity);
    role->setObjectName(u"employeeProfileRole"_s);
    names->addWidget(role);
    TokenLabel* status = makeTokenLabel(
        employee_profile_panel_rules::profileStatusText(employee.status),
        {.role = TokenLabel::Role::Muted, .size = 12, .weight = QFont::DemiBold, .wrap = true},
        m_identity);
    status->setObjectName(u"employeeProfileStatus"_s);
    names->addWidget(status);
    identity->addLayout(names, 1);
    // From here the header owns the actions and deletes them with itself. They, like the identity
    // block, are in no layout until arrange() runs.
    if (m_actions)
        m_actions->setParent(header);
    column->addWidget(header);

    column->addWidget(new FrameDivider(this));

    auto* groups = new QWidget(this);
    m_groupsLayout = new QGridLayout(groups);
    m_groupsLayout->setContentsMargins(0, 0, 0, 0);
    m_groupsLayout->setSpacing(employee_profile_panel_rules::kProfileGroupGap);
    // The order of the groups is the order of the cards in the grid, since arrange() places them
    // by their index in m_groups.
    for (const employee_profile_panel_rules::ProfileGroup& group :
         employee_profile_panel_rules::profileGroups(employee))
        m_groups.append(employeeProfileGroupCard(group, groups));
    column->addWidget(groups);
    column->addWidget(employeeProfileLoginBox(employee, this));
    // Has to come last, as it places the identity, the actions and the cards made above. The width
    // is still a provisional one at this point; the resize event that brings the real width
    // corrects the arrangement.
    arrange(width());
}

void EmployeeProfilePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

// Can be called as often as wanted: it moves existing widgets and creates none. The width is a
// parameter so that the constructor and resizeEvent can each pass their own.
void EmployeeProfilePanel::arrange(int width)
{
    const int perLine = employee_profile_panel_rules::profileGroupsPerLine(width);
    const bool beside = width >= employee_profile_panel_rules::kProfileWideWidth;
    // Both results have to match, because the number of columns and the place of the actions may
    // change at different widths. Dragging the window edge between two such widths therefore costs
    // no new layout.
    if (perLine == m_groupsPerLine && beside == m_actionsBeside)
        return;
    m_groupsPerLine = perLine;
    m_actionsBeside = beside;

    // removeWidget() only takes a widget out of the layout; it stays a child of the header and can
    // be added again. On the first run nothing has been added yet and the calls do nothing.
    m_headerLayout->removeWidget(m_identity);
    if (m_actions)
        m_headerLayout->removeWidget(m_actions);
    if (beside) {
        // A fixed width sets the minimum and the maximum together, so the narrow branch has to
        // undo both. If it reset just one, the identity block could not both shrink and grow with
        // a narrow panel.
        m_identity->setFixedWidth(employee_profile_panel_rules::kProfileHeaderWidth);
        m_headerLayout->addWidget(m_identity, 0, 0);
        if (m_actions)
            m_headerLayout->addWidget(m_actions, 0, 1);
    } else {
        m_identity->setMinimumWidth(0);
        m_identity->setMaximumWidth(QWIDGETSIZE_MAX);
        m_headerLayout->addWidget(m_identity, 0, 0);
        if (m_actions)
            m_headerLayout->addWidget(m_actions, 1, 0);
    }

    // as_const keeps the loop from detaching the Qt list, which would copy it if it were shared.
    for (GlassSurface* group : std::as_const(m_groups))
        m_groupsLayout->removeWidget(group);
    // Goes over four columns and not just perLine, because a grid keeps old stretch factors. Going
    // from 4 to 2, columns 2 and 3 must return to 0, or they would still claim half the width
    // while empty. A perLine above 4 would need a higher bound here.
    for (int column = 0; column < 4; ++column)
        m_groupsLayout->setColumnStretch(column, column < perLine ? 1 : 0);
    // Fills the grid line by line: with perLine 2, the card at index 3 goes to row 1, column 1.
    // perLine divides here, so it must be at least 1.
    for (qsizetype i = 0; i < m_groups.size(); ++i)
        m_groupsLayout->addWidget(m_groups.at(i), int(i / perLine), int(i % perLine));
}

} // namespace velmora

#include "moc_employee_profile_panel.cpp"
