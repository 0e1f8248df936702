#pragma once

#include <QWidget>

class QLabel;

namespace velmora {

// A message in the error colour on a faint error-coloured panel, announced to assistive
// technology when it appears. Hidden while there is no message.
class ErrorPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ErrorPanel)

public:
    explicit ErrorPanel(QWidget* parent = nullptr);

    void setMessage(const QString& message);
    void clear();
    QString message() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_label;
};

} // namespace velmora
