#pragma once

#include "shared/widgets/dropdown_menu.h"

#include <optional>
#include <QComboBox>
#include <QPointer>

namespace velmora {

// The shared drop-down field: an input decoration with a floating label, the chosen item's text
// and an accent arrow, opening a menu of radius 16 (at most 340 high) over the window. Values of
// any type ride on the items (`addOption`); `valueChosen` reports the user's choice.
//
// The value changes only by an explicit choice: the mouse wheel scrolls the page under the field,
// and keys count only while the field has the focus (arrows and letters step, Space, Enter and
// Alt+Down open the menu).
class AppDropdownFormField final : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppDropdownFormField)

public:
    static constexpr int kMenuMaxHeight = 340;
    static constexpr int kMenuRadius = 16;

    explicit AppDropdownFormField(const QString& label = {}, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    QString label() const { return m_label; }
    // A refused choice: the outline in the error colour and the message given to assistive
    // technology (the form shows its text under the field). None clears it.
    void setError(const std::optional<QString>& message);
    bool hasError() const { return m_hasError; }

    template <typename T> void addOption(const QString& text, const T& value)
    {
        addItem(text, QVariant::fromValue(value));
    }
    template <typename T> std::optional<T> value() const
    {
        const QVariant data = currentData();
        if (currentIndex() < 0 || data.metaType() != QMetaType::fromType<T>())
            return std::nullopt;
        return data.value<T>();
    }
    // Selects the item holding `value`, or nothing when none does.
    template <typename T> void setValue(const std::optional<T>& value)
    {
        setCurrentIndex(value ? findData(QVariant::fromValue(*value)) : -1);
    }

    // The open menu, if any.
    DropdownMenu* menu() const { return m_menu; }

    void showPopup() override;
    void hidePopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChosen(const QVariant& value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(int index);

    QString m_label;
    bool m_hasError = false;
    QPointer<DropdownMenu> m_menu;
};

} // namespace velmora
