#pragma once

#include "features/tenant/team/domain/team_rules.h"
#include "shared/widgets/glass_surface.h"

#include <QList>
#include <QStringList>

namespace velmora {

class CheckRow;
class TextButton;
class TokenLabel;

// One group of the permission catalogue in the role dialog: a header that opens and closes it
// (collapsed at first) with how many of its permissions are chosen, and a tick box per entry.
class PermissionGroupTile final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PermissionGroupTile)

public:
    PermissionGroupTile(team_rules::PermissionGroup group, QWidget* parent = nullptr);

    const team_rules::PermissionGroup& group() const { return m_group; }
    bool isExpanded() const;
    void setExpanded(bool expanded);
    // Ticks the entries and counts them as the selection says.
    void showSelection(const QStringList& selection);
    QString subtitle() const;

signals:
    void codeToggled(const QString& code, bool selected);

private:
    team_rules::PermissionGroup m_group;
    TextButton* m_toggle;
    TokenLabel* m_subtitle;
    QWidget* m_entries;
    QList<CheckRow*> m_rows;
};

} // namespace velmora
