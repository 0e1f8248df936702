#pragma once

#include "features/tenant/team/presentation/team_tone.h"

#include <QWidget>

namespace velmora {

// A card's leading picture: a Material icon, or a letter for a person, in one tone on a faint
// tint of it, in a rounded square or a circle.
class TeamIconTile final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TeamIconTile)

public:
    enum class Shape { Rounded, Circle };

    // `icon` is a Material icon name; with `letter` set the letter is drawn instead.
    TeamIconTile(const QString& icon, const QString& letter, TeamTone tone, Shape shape, int side,
                 QWidget* parent = nullptr);

    QString letter() const { return m_letter; }
    QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    QString m_letter;
    TeamTone m_tone;
    Shape m_shape;
    int m_side;
};

} // namespace velmora
