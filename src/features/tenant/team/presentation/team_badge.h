#pragma once

#include <QLabel>

namespace velmora {

// The colours the role and account cards mark their states with.
enum class TeamTone { Amber, Blue, Teal, Grey, Green, Red, Orange, Accent };

// The ink of a tone in the theme `context` is shown in: dark enough on the light theme's glass,
// light enough on the dark one's, so a badge's text stays readable on its faint tint.
QColor teamToneColor(const QWidget* context, TeamTone tone);

// A small pill-shaped label: text in one colour on a faint tint of it. A plain label underneath,
// so assistive technology reads its text.
class TeamBadge final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TeamBadge)

public:
    TeamBadge(const QString& text, TeamTone tone, QWidget* parent = nullptr);

    TeamTone tone() const { return m_tone; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyInk();

    TeamTone m_tone;
};

} // namespace velmora
