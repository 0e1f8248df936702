#pragma once

#include "features/tenant/register/data/managed_property_model.h"
#include "features/tenant/register/data/property_repository.h"

#include <memory>
#include <optional>
#include <QFuture>
#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

class AppButton;
class AppTextField;
class BlockDraftRow;
class BreakpointRow;
class CompactFormPanel;
class FormSubmission;
class PropertyTypeCard;
class TextButton;

// The property form: a new apartment building with its unit count, or a new site with its
// blocks and their unit counts, set up in one step; or the name and address of an existing
// property (never its type or blocks). The save goes through FormSubmission; a create the service
// flags as over the unit quota shows the quota notice before the dialog closes.
class PropertyForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PropertyForm)

public:
    PropertyForm(PropertyRepository properties, std::optional<ManagedPropertyModel> property,
                 QWidget* parent = nullptr);

    bool isEditing() const { return m_property.has_value(); }
    // The chosen type's wire value ("APARTMENT", "SITE" or, when editing, the property's own).
    QString type() const { return m_type; }
    void setType(const QString& type);
    int siteUnitCount() const;
    QList<BlockDraftRow*> blockRows() const { return m_blocks; }
    void addBlockRow();
    bool isSaving() const;
    // Set once the service has taken the property; the dialog reports a change from then on,
    // however it is closed.
    std::shared_ptr<const bool> savedFlag() const { return m_saved; }

    FormSubmission* submission() const { return m_submission; }
    TextButton* cancelButton() const;
    AppButton* saveButton() const;
    void save();

private:
    QWidget* buildTypeSelector();
    QWidget* buildBasicsPanel();
    QWidget* buildBlocksPanel();
    QWidget* buildAddressPanel();
    void removeBlockRow(BlockDraftRow* row);
    void updateBlocks();
    bool validate();
    // The request of a press of the primary action, or nothing when a field is wrong.
    std::optional<QFuture<QVariant>> request();

    PropertyRepository m_properties;
    std::optional<ManagedPropertyModel> m_property;
    QString m_type;
    QList<PropertyTypeCard*> m_typeCards;
    AppTextField* m_name = nullptr;
    AppTextField* m_unitCount = nullptr;
    CompactFormPanel* m_blocksPanel = nullptr;
    QVBoxLayout* m_blockList = nullptr;
    QList<BlockDraftRow*> m_blocks;
    AppTextField* m_city = nullptr;
    AppTextField* m_district = nullptr;
    AppTextField* m_addressLine = nullptr;
    FormSubmission* m_submission;
    std::shared_ptr<bool> m_saved = std::make_shared<bool>(false);
};

// Opens the property form over `context`: a new property without `property`, else the name and
// address of that one. True once the service took the change, false when the form was left.
QFuture<bool> showPropertyForm(QWidget* context, PropertyRepository properties,
                               std::optional<ManagedPropertyModel> property = std::nullopt);

// "Kota Uyarısı": the company has passed its unit limit. Only "Anladım" closes it.
QFuture<void> showQuotaNotice(QWidget* context);

} // namespace velmora
