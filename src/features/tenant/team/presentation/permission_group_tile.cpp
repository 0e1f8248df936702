/*
 * Shows one permission group as a header, a count line and a body of tick boxes that can be folded
 * away. A box the user ticks is only reported through codeToggled; the selection itself is kept
 * outside the tile and comes back through showSelection, which sets the boxes and the count. The
 * count line stays empty until that first call.
 */
#include "features/tenant/team/presentation/permission_group_tile.h"

#include "shared/widgets/check_row.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

PermissionGroupTile::PermissionGroupTile(team_rules::PermissionGroup group, QWidget* parent)
    : GlassSurface(12, 16, parent)
    , m_group(std::move(group))
{
    // Read from m_group, since the parameter has been moved from by now.
    setObjectName(u"permissionGroup-"_s + m_group.name);
    // The cast is unchecked and relies on GlassSurface having installed a vertical box layout in
    // its constructor.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(2);

    auto* header = new QHBoxLayout();
    header->setSpacing(8);
    m_toggle = new TextButton(m_group.name, TextButton::Tone::Accent, this);
    m_toggle->setObjectName(u"permissionGroupToggle"_s);
    m_toggle->setIconName(u"expand_more"_s);
    m_toggle->setPixelSize(15);
    connect(m_toggle, &TextButton::clicked, this, [this] { setExpanded(!isExpanded()); });
    header->addWidget(m_toggle);
    header->addStretch(1);
    column->addLayout(header);
    m_subtitle = new TokenLabel({}, TokenLabel::Role::Muted, 12, QFont::Normal, this);
    m_subtitle->setObjectName(u"permissionGroupCount"_s);
    m_subtitle->setContentsMargins(8, 0, 0, 0);
    column->addWidget(m_subtitle);

    m_entries = new QWidget(this);
    m_entries->setObjectName(u"permissionGroupEntries"_s);
    auto* entries = new QVBoxLayout(m_entries);
    entries->setContentsMargins(8, 4, 0, 4);
    entries->setSpacing(2);
    for (const PermissionCatalogItem& item : m_group.items) {
        auto* entry = new QWidget(m_entries);
        auto* lines = new QVBoxLayout(entry);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(0);
        auto* row = new CheckRow(item.label(), entry);
        row->setObjectName(u"permission-"_s + item.code);
        // The code is copied into the lambda, because the slot runs long after the loop's
        // reference has ended.
        connect(row->box(), &QCheckBox::toggled, this,
                [this, code = item.code](bool on) { emit codeToggled(code, on); });
        lines->addWidget(row);
        if (!item.description.isEmpty()) {
            auto* about =
                new TokenLabel(item.description, TokenLabel::Role::Muted, 12, QFont::Normal, entry);
            about->setObjectName(u"permissionDescription"_s);
            about->setTextFormat(Qt::PlainText);
            about->setWordWrap(true);
            about->setContentsMargins(28, 0, 0, 2);
            lines->addWidget(about);
        }
        entries->addWidget(entry);
        // One row per item in the same order; showSelection pairs the two lists by index.
        m_rows.append(row);
    }
    column->addWidget(m_entries);
    m_entries->setVisible(false);
}

// isHidden tells whether the body itself was hidden. isVisible would also be false while the
// dialog around it is not shown yet, and the toggle would then read an open group as closed.
bool PermissionGroupTile::isExpanded() const
{
    return !m_entries->isHidden();
}

void PermissionGroupTile::setExpanded(bool expanded)
{
    m_entries->setVisible(expanded);
    m_toggle->setIconName(expanded ? u"expand_less"_s : u"expand_more"_s);
}

void PermissionGroupTile::showSelection(const QStringList& selection)
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        // setChecked emits toggled when the state changes. Without the blocker, showing a
        // selection would come back as codeToggled, as if the user had ticked the box.
        const QSignalBlocker quiet(m_rows[i]->box());
        m_rows[i]->box()->setChecked(selection.contains(m_group.items[i].code));
    }
    m_subtitle->setText(team_rules::groupSelectionText(m_group, selection));
}

QString PermissionGroupTile::subtitle() const
{
    return m_subtitle->text();
}

} // namespace velmora

#include "moc_permission_group_tile.cpp"
