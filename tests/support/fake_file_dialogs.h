#pragma once

#include "core/platform/file_picker_platform.h"

#include <exception>
#include <memory>
#include <QList>
#include <QPromise>

namespace velmora::testing {

// File dialogs that show nothing: each request is recorded and stays open until the test
// answers it with paths (`choose`), as cancelled (`cancel`) or with a failure (`fail`).
class FakeFileDialogs final : public FilePickerPlatform {
public:
    QFuture<QStringList> showDialog(const FileDialogRequest& request) override
    {
        requests.append(request);
        m_open = std::make_shared<QPromise<QStringList>>();
        m_open->start();
        return m_open->future();
    }

    bool isOpen() const { return m_open != nullptr; }

    void choose(const QStringList& paths) { settle(paths, nullptr); }
    void cancel() { settle({}, nullptr); }
    void fail(std::exception_ptr error) { settle({}, std::move(error)); }

    QList<FileDialogRequest> requests;

private:
    void settle(const QStringList& paths, std::exception_ptr error)
    {
        const auto open = std::exchange(m_open, nullptr);
        if (!open)
            return;
        if (error)
            open->setException(error);
        else
            open->addResult(paths);
        open->finish();
    }

    std::shared_ptr<QPromise<QStringList>> m_open;
};

} // namespace velmora::testing
