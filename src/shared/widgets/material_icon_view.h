#pragma once

#include "shared/widgets/token_label.h"

#include <QWidget>

namespace velmora {

// A Material icon drawn in one of the tokens' colours (or an ink of the caller's), in its shade
// that keeps 3:1 on what lies behind it, at a fixed size.
class MaterialIconView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MaterialIconView)

public:
    MaterialIconView(const QString& name, int size, TokenLabel::Role role = TokenLabel::Role::Muted,
                     QWidget* parent = nullptr);

    void setName(const QString& name);
    QString name() const { return m_name; }
    // A colour of the caller's own in place of the role's, worked out at each paint (a mark on a
    // fill of its own, in the fill's readable ink).
    void setInk(TokenLabel::Ink ink);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    int m_size;
    TokenLabel::Role m_role;
    TokenLabel::Ink m_ink;
};

} // namespace velmora
