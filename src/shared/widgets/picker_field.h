#pragma once

#include <QAbstractButton>

namespace velmora {

// The look of a field whose value comes from a picker (a day, a time of day): the value under its
// floated label in the input decoration, an icon at the end, and the drop-down field's measures so
// that they stand level in a row. A click, Space or Enter emits `clicked`, which opens the picker.
class PickerField : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PickerField)

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    PickerField(const QString& label, const QString& icon, QWidget* parent);

    // Shows `value` and tells assistive technology.
    void showValue(const QString& value);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_label;
    QString m_icon;
};

} // namespace velmora
