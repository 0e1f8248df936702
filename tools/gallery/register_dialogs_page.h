#pragma once

#include "core/network/api_client.h"

#include <QWidget>

namespace velmora::gallery {

// The register's dialogs with sample records, each opened by its button (or `--open NAME` on
// the command line). They talk to no service: their answers are not what is looked at here.
class RegisterDialogsPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegisterDialogsPage)

public:
    explicit RegisterDialogsPage(QWidget* parent = nullptr);

    // property-new, property-site, property-edit, quota, delete, trash, trash-empty, unit,
    // resident-owner, resident-tenant, credential, person, role.
    static QStringList dialogNames();
    void open(const QString& name);

private:
    ApiClient m_client;
};

} // namespace velmora::gallery
