#pragma once

#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>
#include <source_location>

namespace velmora::testing {

// The widget of type T named `name` inside `within` (the first of type T where `name` is empty).
// When there is none it fails the running test at the caller's line, naming what it looked for,
// so that a missing widget reads as itself and not as a crash further on. Where a widget's absence
// is the point (an action not offered, a dialog closed) or a test waits for one to come, ask
// Qt's findChild, which answers null quietly.
template <typename T = QWidget>
T* findNamed(const QObject* within, const QString& name,
             std::source_location where = std::source_location::current())
{
    T* found = within ? within->findChild<T*>(name) : nullptr;
    if (!found) {
        QString missing = QString::fromLatin1(T::staticMetaObject.className());
        if (!name.isEmpty())
            missing += QStringLiteral(" named ") + name;
        const QString message =
            within ? QString(QStringLiteral("no ") + missing)
                   : QString(QStringLiteral("nothing to find ") + missing + QStringLiteral(" in"));
        QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
    }
    return found;
}

} // namespace velmora::testing
