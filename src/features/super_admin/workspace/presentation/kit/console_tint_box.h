#pragma once

#include <functional>
#include <QColor>
#include <QFrame>

namespace velmora {

struct VelmoraTokens;

// A console box painted with a tint and an outline, both read from the theme's tokens at each
// paint. It carries no style sheet, so the palette its children inherit stays the theme's and a
// live theme switch recolours their texts as everywhere else.
class ConsoleTintBox final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsoleTintBox)

public:
    struct Tint {
        QColor fill;
        QColor border = {}; // none: no outline
    };
    using Tints = std::function<Tint(const VelmoraTokens& tokens)>;

    explicit ConsoleTintBox(const QString& name, Tints tints, qreal radius = 12,
                            QWidget* parent = nullptr);

    Tint tint() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tints m_tints;
    qreal m_radius;
};

} // namespace velmora
