#pragma once

#include "shared/kit/tenant_page_frame.h"

#include <functional>
#include <QString>

class QWidget;

namespace velmora {

class AppTextField;
class CardGrid;
class ChoicePill;

// The page recipe for records shown as cards: the kit's frame filling the page, its archive
// switch beside the title and its create action (both usable once the company is known), one
// search row, the empty state, "Yeniden Dene" centred in place of a failed load, and the card
// grid. The page keeps its load, its view and its cards; this holds the widgets they show in.
class ArchiveCardFrame {
public:
    struct Texts {
        QString title;
        QString archiveTitle;
        QString titleIcon;
        QString actionLabel;
        QString actionIcon;
        // The switch's label while the archive shows: the way back.
        QString activeViewChip;
        // Read out without its trailing "...".
        QString searchHint;
        QString emptyIcon;
        QString emptyText;
        QString archiveEmptyText;
    };

    // The page's own names, for its tests and style rules.
    struct Names {
        QString archiveChip;
        QString action;
        QString filters;
        QString search;
        QString retry;
        QString cards;
    };

    struct Handlers {
        std::function<void()> onAction;
        std::function<void()> onArchiveChip;
        std::function<void()> onSearch;
        std::function<void()> onRetry;
    };

    // The cards' columns: two once the page is 720 pixels wide, 16 apart.
    static constexpr int kMinimumColumnWidth = 360;
    static constexpr int kMaximumColumns = 2;
    static constexpr int kCardGap = 16;

    // Builds the widgets into `page`, which must have no layout yet.
    ArchiveCardFrame(Texts texts, const Names& names, const Handlers& handlers, QWidget* page);

    TenantPageFrame* frame() const { return m_frame; }
    CardGrid* cards() const { return m_cards; }
    QString searchText() const;
    int cardCount() const;

    // The title, the switch, the empty text and the create action of the view shown; the create
    // action only outside the archive and for those who may manage.
    void showView(bool archived, bool canManage);

    // The page's load, the empty state standing for a view that shows no card (none loaded, or
    // none the search passes); a failed load makes the body the error and "Yeniden Dene" (the
    // error placed centred): no card of the lists kept stays on screen to be acted on.
    template <typename Load> void showLoad(const Load& load)
    {
        m_frame->showLoadOfPart(load, cardCount() > 0);
    }

private:
    Texts m_texts;
    TenantPageFrame* m_frame;
    ChoicePill* m_archiveChip;
    AppTextField* m_search;
    TenantEmptyState* m_empty;
    CardGrid* m_cards;
};

} // namespace velmora
