#pragma once

#include "shared/widgets/keyboard_focus.h"

#include <QAbstractButton>

namespace velmora {

// One entry of the narrow window's bottom bar: the icon over a short label. The marked entry
// carries a soft accent pill behind its icon; only the bar changes which entry is marked.
class BottomBarEntry final : public KeyboardFocusRing<QAbstractButton> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BottomBarEntry)

public:
    BottomBarEntry(const QString& label, const QString& icon, QWidget* parent = nullptr);

    void setMarked(bool marked);
    bool isMarked() const { return m_marked; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_icon;
    bool m_marked = false;
};

} // namespace velmora
