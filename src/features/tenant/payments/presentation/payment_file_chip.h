#pragma once

#include <optional>
#include <QAbstractButton>
#include <QColor>

namespace velmora {

struct PaymentMediaModel;

// A file of a payment as a small pill: a PDF or picture icon (or the one given) and the label;
// pressing it opens the file. On one of the review's light boxes it is drawn in light colours
// of its own, elsewhere in the theme's.
class PaymentFileChip final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaymentFileChip)

public:
    enum class Surface { Theme, Light };

    PaymentFileChip(const QString& label, const QString& icon, Surface surface = Surface::Theme,
                    std::optional<QColor> iconColor = std::nullopt, QWidget* parent = nullptr);

    // "picture_as_pdf" for a PDF, "image" otherwise.
    static QString iconFor(const PaymentMediaModel& media);

    QString iconName() const { return m_icon; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFont labelFont() const;

    QString m_icon;
    Surface m_surface;
    std::optional<QColor> m_iconColor;
};

} // namespace velmora
