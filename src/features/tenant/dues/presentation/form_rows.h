#pragma once

#include <QHBoxLayout>

namespace velmora {

// Two fields of a dues form side by side, sharing the row equally.
inline QHBoxLayout* sideBySide(QWidget* first, QWidget* second)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(12);
    row->addWidget(first, 1);
    row->addWidget(second, 1);
    return row;
}

} // namespace velmora
