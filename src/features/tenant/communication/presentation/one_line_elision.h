#pragma once

#include <QObject>
#include <QString>

class QLabel;

namespace velmora {

// Keeps a label's text on one line, ending in "…" when the label is too narrow for it. The whole
// text stays the label's accessible name and tooltip.
class OneLineElision final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OneLineElision)

public:
    // Lives on `label`.
    OneLineElision(QLabel* label, const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_label;
    QString m_full;
};

} // namespace velmora
