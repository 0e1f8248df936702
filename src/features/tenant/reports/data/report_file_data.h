#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

// A downloaded report file and the name to save it under (always a valid file name).
struct ReportFileData {
    QByteArray bytes;
    QString fileName;
};

} // namespace velmora
