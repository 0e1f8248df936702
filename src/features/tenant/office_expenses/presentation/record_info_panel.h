#pragma once

#include "shared/widgets/glass_surface.h"

namespace velmora {

class MaterialIconView;
class TokenLabel;

// A framed note across the form: an icon, a heavy title and a small muted text below it. Screen
// readers read the title as its name and the text as its description.
class RecordInfoPanel final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordInfoPanel)

public:
    explicit RecordInfoPanel(QWidget* parent = nullptr);

    void setTexts(const QString& icon, const QString& title, const QString& text);
    QString title() const;
    QString text() const;

private:
    MaterialIconView* m_icon;
    TokenLabel* m_title;
    TokenLabel* m_text;
};

} // namespace velmora
