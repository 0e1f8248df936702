#pragma once

#include "features/tenant/office_expenses/domain/office_detail_section.h"

#include <functional>
#include <QFuture>
#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

class TextButton;

// The read-only detail of an office register record: the blocks its load delivers, in order.
// While the first load runs a progress bar shows; a failure shows the error with "Tekrar dene",
// which keeps the error in place until the next answer replaces it.
class OfficeRecordDetail final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OfficeRecordDetail)

public:
    using Load = std::function<QFuture<QList<OfficeDetailSection>>()>;

    // Below this width a row's label stands above its value instead of in a column beside it.
    static constexpr int kColumnsWidth = 420;
    static constexpr int kLabelWidth = 175;

    explicit OfficeRecordDetail(Load load, QWidget* parent = nullptr);

    void start();
    bool isLoading() const { return m_loading; }
    // The body's texts as shown, for the tests: titles, "label: value" lines, messages.
    QStringList shownTexts() const;
    TextButton* retryButton() const { return m_retry; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showProgress();
    void showError(const QString& message);
    void showSections(const QList<OfficeDetailSection>& sections);
    void clear();
    void arrangeRows();

    Load m_load;
    QVBoxLayout* m_column;
    TextButton* m_retry = nullptr;
    bool m_loading = false;
    bool m_loadedOnce = false;
    QList<QWidget*> m_rows;
};

// Opens the detail titled `title` over `context`; the future ends when it is closed.
QFuture<void> showOfficeRecordDetail(QWidget* context, const QString& title,
                                     OfficeRecordDetail::Load load);

} // namespace velmora
