#pragma once

#include <functional>
#include <QColor>
#include <QWidget>

namespace velmora {

// The square tile cards and dialogs put their icon on: a Material icon in the accent (its shade
// that keeps 3:1 there) over the soft accent, with rounded corners and, where asked, an outline
// in the accent at 28 %. Widened for every leading picture of a card: a circle (a badge, an
// avatar), a person's letter or initials in place of the icon, and a tint of the caller's own (a
// tone, a status colour) over a faint fill of it, or none (a lone coloured icon). The one letter
// avatar of the screens (`avatar`).
class AccentIconTile final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccentIconTile)

public:
    struct Shape {
        int side;
        qreal radius;
        int iconSize;
        bool outlined;
        // A circle in place of the rounded square.
        bool circle = false;
        // The letters' type size; 0 for 42 % of the side.
        qreal letterSize = 0;
    };
    // The colour of a tint, read when the tile is painted so that it follows a theme switch.
    using Ink = std::function<QColor(const QWidget*)>;

    AccentIconTile(const QString& icon, const Shape& shape, QWidget* parent = nullptr);
    // A person's initials, or a short number, on a circle `side` wide in the accent over the soft
    // accent (a letter avatar).
    static AccentIconTile* avatar(const QString& letters, int side, QWidget* parent = nullptr,
                                  qreal letterSize = 0);

    QString iconName() const { return m_icon; }
    void setIcon(const QString& icon);
    // A letter (a person's initial) in heavy type in place of the icon; screen readers read it.
    // Letters wider than the tile are cut with an ellipsis.
    QString letter() const { return m_letter; }
    void setLetter(const QString& letter);
    // The icon (or letter) in `ink` over `ink` at `fillOpacity` (no fill at 0), in place of the
    // accent over the soft accent.
    void setTint(Ink ink, qreal fillOpacity);
    // A fixed colour; an invalid one is the accent of the theme the tile is shown in.
    void setTint(const QColor& color, qreal fillOpacity);
    // The tone the icon or letter is drawn in now: the icon in its shade that keeps 3:1 on the
    // tile, the letter in its shade that keeps 4.5:1.
    QColor color() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    QString m_letter;
    Shape m_shape;
    Ink m_ink;
    qreal m_fillOpacity = 0;
};

} // namespace velmora
