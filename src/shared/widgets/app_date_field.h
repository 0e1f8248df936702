#pragma once

#include <functional>
#include <optional>
#include <QAbstractButton>
#include <QDate>
#include <QFuture>

namespace velmora {

// A form field that shows a day ("31.03.2026") under its floating label, with a calendar icon;
// a click, Space or Enter opens the day picker within the field's range, and a chosen day becomes
// the field's day (`dateChosen`). A cancelled picker changes nothing.
class AppDateField final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppDateField)

public:
    using Picker = std::function<QFuture<std::optional<QDate>>(QWidget* context, QDate current,
                                                               QDate firstDate, QDate lastDate)>;

    AppDateField(const QString& label, QDate date, QDate firstDate, QDate lastDate,
                 QWidget* parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(QDate date);
    QDate firstDate() const { return m_firstDate; }
    QDate lastDate() const { return m_lastDate; }
    // The day as the field shows it; `emptyText` while it has none.
    QString shownText() const;
    void setEmptyText(const QString& text);
    // Replaces the picker (the default one opens the modal day picker).
    void setPicker(Picker picker);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void dateChosen(QDate date);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void openPicker();

    QString m_label;
    QDate m_date;
    QString m_emptyText;
    QDate m_firstDate;
    QDate m_lastDate;
    Picker m_picker;
};

} // namespace velmora
