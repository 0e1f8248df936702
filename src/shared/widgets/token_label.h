#pragma once

#include <QLabel>

namespace velmora {

// A label drawn in one of the design tokens' text colours, kept right when the theme changes. It
// shows its text as plain text; a caller with markup of its own sets Qt::RichText and escapes what
// it did not write.
class TokenLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TokenLabel)

public:
    enum class Role { Primary, Secondary, Muted, Accent, Error, OnPrimary };

    explicit TokenLabel(const QString& text = {}, Role role = Role::Secondary, qreal pixelSize = 14,
                        QFont::Weight weight = QFont::Normal, QWidget* parent = nullptr);

    void setRole(Role role);
    Role role() const { return m_role; }
    QColor roleColor() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColor();

    Role m_role;
    bool m_applying = false;
};

// `font` at a size in logical pixels, fractional sizes included (12.5 px).
QFont fontWithPixelSize(QFont font, qreal pixelSize, QFont::Weight weight = QFont::Normal);

} // namespace velmora
