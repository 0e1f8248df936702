#pragma once

#include <QWidget>

class QLayout;

namespace velmora {
class TenantPageHeader;
}

namespace velmora::gallery {

// The tenant page kit with realistic content: a page header, figures, a table of units with
// their balances, status pills, property types, an empty state and an error line.
class TenantKitPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantKitPage)

public:
    explicit TenantKitPage(QWidget* parent = nullptr);

private:
    QWidget* header();
    QLayout* metrics();
    QWidget* unitsSection();
    QWidget* chipsSection();
    QWidget* propertyTypesSection();
    QWidget* narrowHeaderSection();
    QLayout* emptyAndErrorColumn();
};

} // namespace velmora::gallery
