#pragma once

#include "shared/widgets/token_label.h"

#include <QWidget>

namespace velmora {

class AccentIconTile;

// A line of a relation list: a round icon (a person, a unit), a title over a subtitle and, where
// given, an action at the end.
class PersonRelationRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonRelationRow)

public:
    PersonRelationRow(const QString& title, const QString& subtitle, QWidget* parent = nullptr);

    void setIcon(const QString& icon, TokenLabel::Role role);
    // Puts `action` at the end of the row; the row takes ownership.
    void setAction(QWidget* action);
    QString title() const;
    QString subtitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AccentIconTile* m_avatar;
    TokenLabel* m_title;
    TokenLabel* m_subtitle;
};

} // namespace velmora
