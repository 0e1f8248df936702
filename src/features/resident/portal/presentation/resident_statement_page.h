#pragma once

#include "features/resident/portal/data/resident_repository.h"
#include "features/resident/portal/domain/resident_page_arguments.h"
#include "features/tenant/dues/data/unit_statement_model.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QPointer>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class GlassSurface;
class ResidentPortal;
class TenantPageFrame;

// "Hesap özetim": the statement of one of the resident's units, read by the page itself: the
// balance, the charges still open and every movement in the service's order (newest first). With
// several units a picker chooses which. The page keeps its unit while the portal's units still
// hold it, so a reload of the overview does not read the statement again.
class ResidentStatementPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentStatementPage)

public:
    using Arguments = ResidentStatementArguments;

    ResidentStatementPage(const Arguments& arguments, const PageContext& context,
                          QWidget* parent = nullptr);

    // New units: none clears the statement; a list without the chosen unit chooses its first and
    // loads; a list that still holds it changes nothing.
    void setArguments(const Arguments& arguments);
    // Reads the chosen unit's statement again.
    void reload();
    // The header's refresh and F5: the chosen unit's statement, or, while the units are not known
    // (the portal's load runs or failed), the portal's load.
    void refresh();
    void chooseUnit(const QString& unitId);

    const std::optional<QString>& selectedUnit() const { return m_selected; }
    const PageLoad<UnitStatementModel>& load() const { return m_load; }
    // Whether a statement is on screen.
    bool showsStatement() const { return m_load.hasLoaded(); }
    TenantPageFrame* frame() const { return m_frame; }
    // The unit picker; hidden with fewer than two units.
    AppDropdownFormField* picker() const { return m_picker; }

private:
    void redraw();
    void fillPicker();
    void showStatement(const UnitStatementModel& statement);
    QWidget* openChargesPanel(const UnitStatementModel& statement);
    QWidget* movementsPanel(const UnitStatementModel& statement);

    PageContext m_context;
    ResidentRepository m_repository;
    QList<ResidentUnitModel> m_units;
    std::optional<QString> m_selected;
    // How the portal's load stands, for the refresh while the units are not known.
    bool m_portalLoading = false;
    std::optional<QString> m_portalError;
    // Whose load the refresh asks for while the units are not known.
    QPointer<ResidentPortal> m_portal;
    PageLoad<UnitStatementModel> m_load;
    quint64 m_shownVersion = 0;
    TenantPageFrame* m_frame;
    GlassSurface* m_pickerPanel;
    AppDropdownFormField* m_picker;
    QWidget* m_content;
};

} // namespace velmora
