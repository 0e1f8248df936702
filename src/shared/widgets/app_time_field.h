#pragma once

#include <QTime>
#include <QWidget>

class QTimeEdit;

namespace velmora {

class TokenLabel;

// A form field for a time of day ("09:42", hours and minutes) under its label; the arrows, the
// wheel and typing change it.
class AppTimeField final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppTimeField)

public:
    AppTimeField(const QString& label, QTime time, QWidget* parent = nullptr);

    QTime time() const;
    void setTime(QTime time);
    // "HH:mm".
    QString shownText() const;
    QTimeEdit* editor() const { return m_editor; }

signals:
    void timeChanged(QTime time);

protected:
    void changeEvent(QEvent* event) override;

private:
    TokenLabel* m_label;
    QTimeEdit* m_editor;
};

} // namespace velmora
