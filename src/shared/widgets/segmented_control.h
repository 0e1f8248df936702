#pragma once

#include <QWidget>

class QAbstractButton;
class QButtonGroup;

namespace velmora {

// A row of mutually exclusive choices in one pill ("Yeni kişi" / "Kayıtlı kişi"): the chosen
// segment filled in the accent (or a colour of its own), its label in the fill's ink, the others
// plain. Each segment is a checkable button named
// "segment-<index>" that screen readers read by its text, checked or not.
class SegmentedControl final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SegmentedControl)

public:
    explicit SegmentedControl(const QStringList& segments, QWidget* parent = nullptr);
    // `icons` holds a Material icon name per segment, drawn before its label.
    SegmentedControl(const QStringList& segments, const QStringList& icons,
                     QWidget* parent = nullptr);

    int currentIndex() const;
    // The program's own choice: no `chosen`.
    void setCurrentIndex(int index);
    QAbstractButton* segment(int index) const;
    // The Material icon drawn before the label of the segment at `index`; empty for none.
    QString iconName(int index) const { return m_icons.value(index); }
    // The colour the segment at `index` is filled with while chosen, in place of the accent (a
    // choice whose colour says what it is); its label and icon in that fill's ink.
    void setChosenFill(int index, const QColor& fill);

signals:
    // The user chose the segment at `index` (also when it was already chosen).
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QButtonGroup* m_group;
    QStringList m_icons;
};

} // namespace velmora
