#pragma once

#include "shared/widgets/glass_surface.h"

#include <QStringList>

class QGridLayout;

namespace velmora {

class TokenLabel;

// One record of an office register: an accent badge, the title over a muted subtitle and neutral
// chips, and the record's controls. The controls sit at the right while the panel has room for
// both, and move under the text, right-aligned, when it is narrower than kSideBySideWidth.
class OfficeRecordTile final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OfficeRecordTile)

public:
    static constexpr int kSideBySideWidth = 620;

    OfficeRecordTile(const QString& icon, const QString& title, const QString& subtitle,
                     const QStringList& details, QWidget* trailing, QWidget* parent = nullptr);

    QString title() const;
    QWidget* trailing() const { return m_trailing; }
    bool isTrailingBeside() const { return m_beside; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeTrailing(int width);

    QGridLayout* m_grid;
    QWidget* m_text;
    QWidget* m_trailing;
    TokenLabel* m_title;
    bool m_beside = true;
};

} // namespace velmora
