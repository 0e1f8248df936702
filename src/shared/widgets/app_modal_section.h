#pragma once

#include <QWidget>

namespace velmora {

// A titled group inside a dialog: a softly tinted panel of radius 20 with the icon and title in a
// row, the description below and then the body.
class AppModalSection final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppModalSection)

public:
    AppModalSection(const QString& icon, const QString& title, const QString& description,
                    QWidget* body, QWidget* parent = nullptr);

    QWidget* body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    QWidget* m_body;
};

} // namespace velmora
