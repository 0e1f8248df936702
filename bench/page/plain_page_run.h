#pragma once

#include <QString>

class QApplication;

namespace bench {

// The yardstick: a plain Qt program that sends the reads a page sent (read from `readsFile`)
// with QNetworkAccessManager, reads the answers as JSON and shows one row per record in a
// QListView. With `readsBefore`, what the workspace had read before the page's click (a list
// another page read first, say) it reads before its own click and shows with the rest. Prints its
// PageSample once the rows are on screen.
int measurePlainPage(QApplication& application, const QString& readsFile, bool readsBefore);

} // namespace bench
