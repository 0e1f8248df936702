#pragma once

#include "shared/widgets/glass_surface.h"

#include <QStringList>

namespace velmora {

class TokenLabel;

// One row of the personnel page's record lists (a shift, an assignment): the icon in the accent
// colour, the title in the heaviest weight over a muted subtitle, a wrapping row of neutral
// chips under them, and the record's action at the end of the row.
class PersonnelRecordCard final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonnelRecordCard)

public:
    static constexpr int kPadding = 17;
    static constexpr qreal kRadius = 19;
    // The space the list leaves under each card.
    static constexpr int kSpaceBelow = 11;

    PersonnelRecordCard(const QString& icon, const QString& title, const QString& subtitle,
                        const QStringList& chips, QWidget* action, QWidget* parent = nullptr);

    QString title() const;
    QString subtitle() const;
    QStringList chips() const { return m_chips; }
    QWidget* action() const { return m_action; }

private:
    TokenLabel* m_title;
    TokenLabel* m_subtitle;
    QStringList m_chips;
    QWidget* m_action;
};

} // namespace velmora
