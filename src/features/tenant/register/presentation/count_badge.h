#pragma once

#include <QLabel>

namespace velmora {

// A short text in the accent on a pill of the accent at 11 % ("20 bölüm").
class CountBadge final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CountBadge)

public:
    explicit CountBadge(const QString& text = {}, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace velmora
