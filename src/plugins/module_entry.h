#pragma once

#include <QLibrary>
#include <QString>

namespace velmora {

// The entry point `symbol` of the library at `path`, which then stays loaded for the life of the
// application; or nothing, with a warning that `what` is unavailable and why.
template <typename Entry>
Entry moduleEntry(const QString& path, const char* symbol, const char* what)
{
    QLibrary library(path);
    if (auto entry = reinterpret_cast<Entry>(library.resolve(symbol)))
        return entry;
    qWarning("velmora: %s unavailable: %s", what, qPrintable(library.errorString()));
    return nullptr;
}

} // namespace velmora
