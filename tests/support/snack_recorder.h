#pragma once

#include "shared/widgets/snack_bar.h"

#include <QChildEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>

namespace velmora::testing {

// The texts of every snack bar shown over `window`, in the order they showed. A bar is seen when
// it is first polished, so one replaced before the test looks is still recorded.
class SnackRecorder final : public QObject {
    Q_DISABLE_COPY_MOVE(SnackRecorder)

public:
    explicit SnackRecorder(QWidget& window) { window.installEventFilter(this); }

    const QStringList& texts() const { return m_texts; }
    // The last one shown; empty while none has.
    QString last() const { return m_texts.isEmpty() ? QString() : m_texts.constLast(); }
    // The kind of each one shown, in the same order.
    const QList<SnackBarKind>& kinds() const { return m_kinds; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            if (auto* bar = qobject_cast<SnackBar*>(static_cast<QChildEvent*>(event)->child())) {
                m_texts.append(bar->text());
                m_kinds.append(bar->kind());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QStringList m_texts;
    QList<SnackBarKind> m_kinds;
};

} // namespace velmora::testing
