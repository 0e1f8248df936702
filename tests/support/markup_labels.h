#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace velmora::testing {

// What a label under `root` does with texts holding `marker`: how many show it, and the names of
// those that would read it as markup (any format but plain text), where a service text could show
// a local picture or stall the window with a layout of megabytes.
struct MarkupSweep {
    qsizetype showing = 0;
    QStringList readingMarkup;
};

inline MarkupSweep sweepLabels(const QWidget& root, const QString& marker)
{
    MarkupSweep sweep;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->text().contains(marker))
            continue;
        ++sweep.showing;
        if (label->textFormat() != Qt::PlainText)
            sweep.readingMarkup.append(label->objectName().isEmpty()
                                           ? QString::fromLatin1(label->metaObject()->className())
                                           : label->objectName());
    }
    return sweep;
}

} // namespace velmora::testing
