/*
 * Builds the top of a page from a config and then keeps it in step with the page's state. The
 * constructor puts the title block, action, trailing control and refresh button into one wrapping
 * row, in that order, and makes only the parts the config asks for; the setters test the optional
 * ones for null. The page reports its state through two independent calls: setDataShown offers or
 * withholds the action and the trailing control, and setRefreshing drives the refresh button.
 */
#include "shared/kit/tenant_page_header.h"

#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kRefreshLabel = u"Yenile"_s;

// The title block is 430 wide (narrower only when the page is); its height follows the wrapped
// title and subtitle.
class TitleBlock final : public QWidget {
public:
    explicit TitleBlock(QWidget* parent)
        : QWidget(parent)
    {
        setMaximumWidth(TenantPageHeader::kTitleBlockWidth);
    }

    // Asks the layout for its height at the full 430, so lines gained by wrapping are counted. The
    // block must have its layout before a hint is asked for; the constructor installs the column
    // right after making the block.
    QSize sizeHint() const override
    {
        return {TenantPageHeader::kTitleBlockWidth,
                layout()->heightForWidth(TenantPageHeader::kTitleBlockWidth)};
    }
};

} // namespace

TenantPageHeader::TenantPageHeader(TenantPageHeaderConfig config, QWidget* parent)
    : QWidget(parent)
    , m_actionNeeds(config.actionNeeds)
    , m_trailingNeeds(config.trailingNeeds)
    , m_refreshWhileLoading(config.refreshWhileLoading)
{
    installTenantKitAccessibleRoles();
    setObjectName(u"tenantPageHeader"_s);
    setAccessibleName(config.title);
    auto* row = new WrapLayout(kSpacing, Qt::AlignLeft, this);

    auto* block = new TitleBlock(this);
    block->setObjectName(u"tenantPageHeaderTitleBlock"_s);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kTitleGap);
    m_title = headingLabel(config.title, kTitlePixelSize, block);
    m_title->setObjectName(u"tenantPageHeaderTitle"_s);
    m_title->setWordWrap(true);
    if (config.titleIcon.isEmpty()) {
        column->addWidget(m_title);
    } else {
        auto* titleRow = new QHBoxLayout();
        titleRow->setSpacing(kTitleIconGap);
        auto* icon =
            new MaterialIconView(config.titleIcon, kTitleIconSize, TokenLabel::Role::Accent, block);
        icon->setObjectName(u"tenantPageHeaderIcon"_s);
        titleRow->addWidget(icon, 0, Qt::AlignVCenter);
        // The stretch hands the title all the width the icon leaves, 390 of 430 (30 for the icon,
        // 10 for the gap), so it wraps beside the icon and not under it.
        titleRow->addWidget(m_title, 1);
        column->addLayout(titleRow);
    }
    m_subtitle = new TokenLabel(config.subtitle, TokenLabel::Role::Muted, 14, QFont::Normal, block);
    m_subtitle->setObjectName(u"tenantPageHeaderSubtitle"_s);
    m_subtitle->setWordWrap(true);
    // A hidden widget takes no part in a layout, so without a subtitle neither an empty line nor
    // the gap above it adds to the height.
    m_subtitle->setVisible(!config.subtitle.isEmpty());
    column->addWidget(m_subtitle);
    row->addWidget(block);

    if (config.actionLabel && config.actionIcon) {
        // The header keeps its own copy of the callback because setDataShown takes it off the
        // button and later has to put it back. The button starts with its action, whatever the
        // action needs, until setDataShown(false) is called.
        m_onAction = std::move(config.onAction);
        m_action =
            new AppButton(*config.actionLabel, m_onAction, *config.actionIcon, false, false, this);
        m_action->setObjectName(u"tenantPageHeaderAction"_s);
        row->addWidget(m_action);
    }
    if (config.trailing) {
        m_trailing = config.trailing;
        m_trailing->setParent(this);
        row->addWidget(m_trailing);
    }

    if (config.onRefresh) {
        m_refresh = new ActionButton({}, {}, this);
        m_refresh->setObjectName(u"tenantPageHeaderRefresh"_s);
        m_refresh->setIconName(u"refresh"_s);
        m_refresh->setToolTip(kRefreshLabel);
        m_refresh->setAccessibleName(kRefreshLabel);
        // Listeners of the signal run before the page's callback. The callback moves into the
        // lambda, so the config's own copy must not be used after this.
        m_refresh->setOnPressed([this, onRefresh = std::move(config.onRefresh)] {
            emit refreshRequested();
            onRefresh();
        });
        row->addWidget(m_refresh);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QString TenantPageHeader::title() const
{
    return m_title->text();
}

void TenantPageHeader::setTitle(const QString& title)
{
    m_title->setText(title);
    setAccessibleName(title);
    // The new text may wrap to another number of lines, so the parent layout has to ask for the
    // height again.
    updateGeometry();
}

QString TenantPageHeader::subtitle() const
{
    return m_subtitle->text();
}

void TenantPageHeader::setSubtitle(const QString& subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
    updateGeometry();
}

void TenantPageHeader::setRefreshing(bool refreshing)
{
    // Recorded even when there is no refresh button or it stays pressable during a load, so
    // isRefreshing still tells the page's state.
    m_refreshing = refreshing;
    if (m_refresh && !m_refreshWhileLoading)
        m_refresh->setLoading(refreshing);
}

bool TenantPageHeader::isRefreshing() const
{
    return m_refreshing;
}

void TenantPageHeader::setDataShown(bool shown)
{
    // A button without its action is disabled, and comes back with it.
    if (m_action) {
        // With shown false, a LoadedData action gets an empty function, while a Company action
        // keeps its callback.
        const bool offered = shown || m_actionNeeds == ActionNeeds::Company;
        m_action->setOnPressed(offered ? m_onAction : std::function<void()>());
    }
    if (m_trailing)
        m_trailing->setEnabled(shown || m_trailingNeeds == ActionNeeds::Company);
}

bool TenantPageHeader::isCompanyAction(const QWidget* widget) const
{
    // Climbs from the widget towards the header, so a button nested inside the trailing control
    // counts as that control. The loop stops at null, so an absent action or control, itself null,
    // cannot match. The refresh button, a null widget and one outside the header all end in false.
    for (; widget && widget != this; widget = widget->parentWidget()) {
        if (widget == m_action)
            return m_actionNeeds == ActionNeeds::Company;
        if (widget == m_trailing)
            return m_trailingNeeds == ActionNeeds::Company;
    }
    return false;
}

// A parent layout asks heightForWidth only of widgets that answer true here; otherwise it would
// use the plain size hint and ignore the extra lines of a narrow page.
bool TenantPageHeader::hasHeightForWidth() const
{
    return true;
}

int TenantPageHeader::heightForWidth(int width) const
{
    return layout()->heightForWidth(width);
}

} // namespace velmora

#include "moc_tenant_page_header.cpp"
