/*
 * Builds the switcher's widgets once and turns each State snapshot into what is visible. setState
 * first picks between nothing, the spinner and the row, then fills the row from the same snapshot,
 * with fillDropdown rebuilding the items when the list changed. A choice or a refresh leaves as a
 * signal; nothing here loads a list or records the chosen company, so the owner has to answer with
 * another setState.
 */
#include "features/tenant/workspace/presentation/tenant_switcher.h"

#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/progress_spinner.h"
#include "shared/widgets/token_label.h"
#include "shared/workspace/frame_icon_button.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
const QString kPreviewLabel = u"İncelenen tenant:"_s;
const QString kCompanyLabel = u"Firma / Site Seçimi:"_s;
} // namespace

TenantSwitcher::TenantSwitcher(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"tenantSwitcher"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_spinner = new ProgressSpinner(28, 3, this);
    m_spinner->setObjectName(u"tenantSwitcherSpinner"_s);
    outer->addWidget(m_spinner, 0, Qt::AlignLeft);

    auto* panel = new GlassSurface(0, 18, this);
    m_row = panel;
    auto* row = new QHBoxLayout();
    row->setContentsMargins(16, 6, 10, 6);
    row->setSpacing(12);
    // The cast is unchecked and relies on GlassSurface having a QVBoxLayout as its layout.
    static_cast<QVBoxLayout*>(panel->layout())->addLayout(row);
    m_icon = new MaterialIconView(u"business"_s, 22, TokenLabel::Role::Accent, panel);
    m_label = new TokenLabel(kCompanyLabel, TokenLabel::Role::Primary, 14, QFont::Bold, panel);
    m_label->setObjectName(u"tenantSwitcherLabel"_s);
    m_dropdown = new AppDropdownFormField(QString(), panel);
    m_dropdown->setObjectName(u"tenantSwitcherDropdown"_s);
    connect(m_dropdown, &AppDropdownFormField::valueChosen, this, [this](const QVariant& value) {
        // An option whose value is not a string is not passed on as a company.
        if (value.metaType() == QMetaType::fromType<QString>())
            emit companyChosen(value.toString());
    });
    m_refresh = new FrameIconButton(u"Firma listesini yenile"_s, u"refresh"_s, {}, panel);
    m_refresh->setObjectName(u"tenantSwitcherRefresh"_s);
    connect(m_refresh, &FrameIconButton::clicked, this, &TenantSwitcher::refreshRequested);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(m_label, 0, Qt::AlignVCenter);
    row->addWidget(m_dropdown, 1);
    row->addWidget(m_refresh, 0, Qt::AlignVCenter);
    outer->addWidget(panel);

    // The default State is not loading and has no companies, so a new switcher stays hidden until
    // its owner sets another state.
    setState({});
}

void TenantSwitcher::setState(const State& state)
{
    // A reload over a list already held keeps the row. Outside preview one company hides it and
    // two show it; in preview even an empty loaded list shows it, with the refresh button.
    const bool spinnerOnly = state.loading && state.tenants.isEmpty();
    const bool showsRow = !spinnerOnly && (state.isPreview || state.tenants.size() > 1);
    m_spinner->setVisible(spinnerOnly && state.isPreview);
    m_row->setVisible(showsRow);
    setVisible(showsRow || (spinnerOnly && state.isPreview));
    if (!showsRow)
        return;

    m_icon->setName(state.isPreview ? u"visibility"_s : u"business"_s);
    const QString label = state.isPreview ? kPreviewLabel : kCompanyLabel;
    m_label->setText(label);
    fillDropdown(state.tenants);
    // The value is the shown company when the list has it; otherwise none, with the hint.
    int current = -1;
    // The items were added in m_listed's order, so a position here serves as the drop-down's
    // index.
    for (qsizetype i = 0; i < m_listed.size(); ++i) {
        if (state.shownCompany && m_listed.at(i).first == *state.shownCompany)
            current = int(i);
    }
    m_dropdown->setCurrentIndex(current);
    m_dropdown->setLabel(current < 0 ? kHint.toString() : QString());
    // Drops the closing colon: "Firma / Site Seçimi:" is announced without it.
    m_dropdown->setAccessibleName(label.chopped(1));
    m_dropdown->setEnabled(!state.loading);
}

void TenantSwitcher::fillDropdown(const QList<TenantOption>& tenants)
{
    QList<QPair<QString, QString>> listed;
    listed.reserve(tenants.size());
    for (const TenantOption& tenant : tenants)
        listed.append({tenant.id, tenant.name});
    // Equal means the same ids and names in the same order; the existing items then stay.
    if (listed == m_listed)
        return;
    m_listed = listed;
    // Emptying and refilling must not come out as a user's choice, which the constructor's
    // connection would pass on as companyChosen.
    const QSignalBlocker quiet(m_dropdown);
    m_dropdown->clear();
    for (const auto& [id, name] : std::as_const(m_listed))
        m_dropdown->addOption(name, id);
}

} // namespace velmora

#include "moc_tenant_switcher.cpp"
