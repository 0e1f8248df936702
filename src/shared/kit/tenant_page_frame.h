#pragma once

#include "shared/kit/tenant_page_header.h"

#include <optional>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace velmora {

class IndeterminateBar;
class TenantEmptyState;
class TenantErrorText;

// The one scrolling column a management page is built in, top to bottom: the header, the page's
// own blocks (an information panel, filters), a thin loading line, the error line, the empty
// state and the content. showLoadState() shows a load the way every page does: the loading line
// (and the header's spinner) while loading, the error line over the data kept from before, the
// empty state only when a load ended with nothing and no error.
class TenantPageFrame final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantPageFrame)

public:
    static constexpr int kPadding = 4;
    static constexpr int kSpacing = 16;

    explicit TenantPageFrame(TenantPageHeaderConfig header, QWidget* parent = nullptr);

    TenantPageHeader* header() const { return m_header; }
    // A block between the header and the loading line; the frame takes ownership.
    void addBlock(QWidget* block);
    // What shows when there is nothing to list; the frame takes ownership.
    void setEmptyState(TenantEmptyState* emptyState);
    // The page's data; the frame takes ownership.
    void setContent(QWidget* content);

    void showLoadState(bool loading, const std::optional<QString>& error, bool empty);
    // The usual call: a page's PageLoad as it stands.
    template <typename Load> void showLoad(const Load& load)
    {
        showLoadState(load.isLoading(), load.error(), load.showsEmptyState());
    }

    bool isLoadingLineShown() const;
    TenantErrorText* errorText() const { return m_error; }
    TenantEmptyState* emptyState() const { return m_empty; }

private:
    QScrollArea* m_scroll;
    QVBoxLayout* m_column;
    TenantPageHeader* m_header;
    IndeterminateBar* m_loadingLine;
    TenantErrorText* m_error;
    TenantEmptyState* m_empty = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace velmora
