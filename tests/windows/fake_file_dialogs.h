#pragma once

// Fake common item dialogs behind FileDialogFactory. They answer as a test scripts them and record
// what the dialog routine asked of them: the calls in order, the options, title, filters, file
// name and default extension, and the thread and apartment Show ran in. Every object counts its
// references and stays alive until the fakes go, so a missing or extra Release is seen, not
// crashed on; the paths they hand out are COM strings watched by TaskMemoryWatch.

#include "windows_services/file_dialog_windows.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

// COM interfaces have no virtual destructor by design: an object ends itself in Release (here
// its DialogLog owns it through FakeComObject, whose destructor is virtual).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// Watches the COM task memory the fakes hand out and sees it freed. Installed once per process
// as COM's malloc spy; every CoTaskMemFree passes PreFree.
class TaskMemoryWatch final : public IMallocSpy {
public:
    static TaskMemoryWatch& instance()
    {
        static TaskMemoryWatch watch;
        return watch;
    }
    HRESULT install() { return CoRegisterMallocSpy(this); }

    // A copy of `text` in COM task memory, watched until it is freed.
    PWSTR handOut(const std::wstring& text)
    {
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        auto* copy = static_cast<PWSTR>(CoTaskMemAlloc(bytes));
        if (!copy)
            return nullptr;
        std::copy(text.c_str(), text.c_str() + text.size() + 1, copy);
        const std::lock_guard lock(m_mutex);
        m_outstanding.insert(copy);
        ++m_handedOut;
        return copy;
    }
    int handedOut() const
    {
        const std::lock_guard lock(m_mutex);
        return m_handedOut;
    }
    std::size_t outstanding() const
    {
        const std::lock_guard lock(m_mutex);
        return m_outstanding.size();
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (id == __uuidof(IUnknown) || id == __uuidof(IMallocSpy)) {
            *object = static_cast<IMallocSpy*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // A process-wide object: references do not end it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    void* STDMETHODCALLTYPE PreFree(void* request, WINBOOL) override
    {
        const std::lock_guard lock(m_mutex);
        m_outstanding.erase(request);
        return request;
    }
    SIZE_T STDMETHODCALLTYPE PreAlloc(SIZE_T bytes) override { return bytes; }
    void* STDMETHODCALLTYPE PostAlloc(void* actual) override { return actual; }
    void STDMETHODCALLTYPE PostFree(WINBOOL) override {}
    SIZE_T STDMETHODCALLTYPE PreRealloc(void* request, SIZE_T bytes, void** newRequest,
                                        WINBOOL) override
    {
        *newRequest = request;
        return bytes;
    }
    void* STDMETHODCALLTYPE PostRealloc(void* actual, WINBOOL) override { return actual; }
    void* STDMETHODCALLTYPE PreGetSize(void* request, WINBOOL) override { return request; }
    SIZE_T STDMETHODCALLTYPE PostGetSize(SIZE_T bytes, WINBOOL) override { return bytes; }
    void* STDMETHODCALLTYPE PreDidAlloc(void* request, WINBOOL) override { return request; }
    int STDMETHODCALLTYPE PostDidAlloc(void*, WINBOOL, int actual) override { return actual; }
    void STDMETHODCALLTYPE PreHeapMinimize() override {}
    void STDMETHODCALLTYPE PostHeapMinimize() override {}

private:
    TaskMemoryWatch() = default;
    virtual ~TaskMemoryWatch() = default;

    mutable std::mutex m_mutex;
    std::set<void*> m_outstanding;
    int m_handedOut = 0;
};

// How the fake dialogs answer.
struct DialogScript {
    // What GetOptions gives: options of the dialog's own, one of them among those the routine adds.
    FILEOPENDIALOGOPTIONS initialOptions =
        FOS_STRICTFILETYPES | FOS_PATHMUSTEXIST | FOS_NOCHANGEDIR;
    HRESULT showResult = S_OK;
    // The chosen items, one path each or none for an item the array holds as absent; none at all
    // is a dialog that gives no result object. The save dialog's result is the first.
    std::optional<std::vector<std::optional<std::wstring>>> chosen =
        std::vector<std::optional<std::wstring>>{L"C:\\Raporlar\\a.pdf"};
    // A call (by its method's name, or "CreateOpenDialog"/"CreateSaveDialog") that fails with
    // the given result instead.
    std::map<std::string, HRESULT> failures;
    // The factory answers S_OK but gives no dialog.
    bool noDialog = false;
    // Runs inside Show, before it answers (a user taking their time).
    std::function<void()> whileShown;
};

class DialogLog;

// Every fake object: counts its references, and stays alive when they reach zero.
class FakeComObject {
public:
    explicit FakeComObject(DialogLog& log)
        : m_log(log)
    {
    }
    virtual ~FakeComObject() = default;
    FakeComObject(const FakeComObject&) = delete;
    FakeComObject& operator=(const FakeComObject&) = delete;

    long references() const { return m_references; }
    bool overReleased() const { return m_overReleased; }

protected:
    ULONG addReference() { return ULONG(++m_references); }
    ULONG releaseReference()
    {
        if (m_references <= 0) {
            m_overReleased = true;
            return 0;
        }
        return ULONG(--m_references);
    }
    // A call the routine has no business making: recorded under its name, so the test sees it.
    HRESULT unexpected(const char* call);

    DialogLog& m_log;

private:
    std::atomic<long> m_references{1};
    std::atomic<bool> m_overReleased{false};
};

// What the fake dialogs were asked, and the objects they made.
class DialogLog {
public:
    explicit DialogLog(DialogScript script)
        : m_script(std::move(script))
    {
    }

    const DialogScript& script() const { return m_script; }

    // Records `call` and gives its scripted answer.
    HRESULT answer(const std::string& call)
    {
        const std::lock_guard lock(m_mutex);
        m_calls.push_back(call);
        const auto failure = m_script.failures.find(call);
        return failure == m_script.failures.end() ? S_OK : failure->second;
    }
    template <typename Object, typename... Arguments> Object* make(Arguments&&... arguments)
    {
        auto object = std::make_unique<Object>(*this, std::forward<Arguments>(arguments)...);
        Object* made = object.get();
        const std::lock_guard lock(m_mutex);
        m_objects.push_back(std::move(object));
        return made;
    }
    template <typename Recorder> void record(Recorder recorder)
    {
        const std::lock_guard lock(m_mutex);
        recorder(m_record);
    }

    // What was recorded besides the calls.
    struct Record {
        std::optional<FILEOPENDIALOGOPTIONS> options;
        std::optional<std::wstring> title;
        std::vector<std::pair<std::wstring, std::wstring>> filters;
        std::optional<std::wstring> fileName;
        std::optional<std::wstring> defaultExtension;
        std::optional<HWND> owner;
        std::vector<SIGDN> displayNames;
        DWORD factoryThread = 0;
        DWORD showThread = 0;
        HRESULT showApartmentResult = E_UNEXPECTED;
        APTTYPE showApartment = APTTYPE_CURRENT;
    };

    std::vector<std::string> calls() const
    {
        const std::lock_guard lock(m_mutex);
        return m_calls;
    }
    Record record() const
    {
        const std::lock_guard lock(m_mutex);
        return m_record;
    }
    std::size_t objectCount() const
    {
        const std::lock_guard lock(m_mutex);
        return m_objects.size();
    }
    // References still held on the fakes' objects, and whether any was released once too often.
    long outstandingReferences() const
    {
        const std::lock_guard lock(m_mutex);
        long references = 0;
        for (const auto& object : m_objects)
            references += object->references();
        return references;
    }
    bool anyOverReleased() const
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& object : m_objects)
            if (object->overReleased())
                return true;
        return false;
    }

private:
    const DialogScript m_script;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
    Record m_record;
    std::vector<std::unique_ptr<FakeComObject>> m_objects;
};

inline HRESULT FakeComObject::unexpected(const char* call)
{
    m_log.answer(std::string("unexpected ") + call);
    return E_NOTIMPL;
}

// IUnknown for one interface (and those it builds on) over FakeComObject.
#define VELMORA_FAKE_UNKNOWN(Interface, ...)                                                       \
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override                    \
    {                                                                                              \
        for (const IID& known : {__VA_ARGS__}) {                                                   \
            if (id == known) {                                                                     \
                *object = static_cast<Interface*>(this);                                           \
                AddRef();                                                                          \
                return S_OK;                                                                       \
            }                                                                                      \
        }                                                                                          \
        *object = nullptr;                                                                         \
        return E_NOINTERFACE;                                                                      \
    }                                                                                              \
    ULONG STDMETHODCALLTYPE AddRef() override                                                      \
    {                                                                                              \
        return addReference();                                                                     \
    }                                                                                              \
    ULONG STDMETHODCALLTYPE Release() override                                                     \
    {                                                                                              \
        return releaseReference();                                                                 \
    }

class FakeShellItem final : public IShellItem, public FakeComObject {
public:
    FakeShellItem(DialogLog& log, std::wstring path)
        : FakeComObject(log)
        , m_path(std::move(path))
    {
    }
    VELMORA_FAKE_UNKNOWN(IShellItem, __uuidof(IUnknown), __uuidof(IShellItem))

    HRESULT STDMETHODCALLTYPE GetDisplayName(SIGDN kind, LPWSTR* name) override
    {
        *name = nullptr;
        m_log.record([&](DialogLog::Record& record) { record.displayNames.push_back(kind); });
        const HRESULT result = m_log.answer("GetDisplayName");
        if (FAILED(result))
            return result;
        *name = TaskMemoryWatch::instance().handOut(m_path);
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE BindToHandler(IBindCtx*, REFGUID, REFIID, void**) override
    {
        return unexpected("BindToHandler");
    }
    HRESULT STDMETHODCALLTYPE GetParent(IShellItem**) override { return unexpected("GetParent"); }
    HRESULT STDMETHODCALLTYPE GetAttributes(SFGAOF, SFGAOF*) override
    {
        return unexpected("GetAttributes");
    }
    HRESULT STDMETHODCALLTYPE Compare(IShellItem*, SICHINTF, int*) override
    {
        return unexpected("Compare");
    }

private:
    const std::wstring m_path;
};

class FakeShellItemArray final : public IShellItemArray, public FakeComObject {
public:
    FakeShellItemArray(DialogLog& log, std::vector<std::optional<std::wstring>> items)
        : FakeComObject(log)
        , m_items(std::move(items))
    {
    }
    VELMORA_FAKE_UNKNOWN(IShellItemArray, __uuidof(IUnknown), __uuidof(IShellItemArray))

    HRESULT STDMETHODCALLTYPE GetCount(DWORD* count) override
    {
        *count = 0;
        const HRESULT result = m_log.answer("GetCount");
        if (SUCCEEDED(result))
            *count = DWORD(m_items.size());
        return result;
    }
    HRESULT STDMETHODCALLTYPE GetItemAt(DWORD index, IShellItem** item) override
    {
        *item = nullptr;
        const HRESULT result = m_log.answer("GetItemAt");
        if (FAILED(result))
            return result;
        if (index >= m_items.size())
            return E_INVALIDARG;
        if (m_items[index])
            *item = m_log.make<FakeShellItem>(*m_items[index]);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE BindToHandler(IBindCtx*, REFGUID, REFIID, void**) override
    {
        return unexpected("BindToHandler");
    }
    HRESULT STDMETHODCALLTYPE GetPropertyStore(GETPROPERTYSTOREFLAGS, REFIID, void**) override
    {
        return unexpected("GetPropertyStore");
    }
    HRESULT STDMETHODCALLTYPE GetPropertyDescriptionList(REFPROPERTYKEY, REFIID, void**) override
    {
        return unexpected("GetPropertyDescriptionList");
    }
    HRESULT STDMETHODCALLTYPE GetAttributes(SIATTRIBFLAGS, SFGAOF, SFGAOF*) override
    {
        return unexpected("GetAttributes");
    }
    HRESULT STDMETHODCALLTYPE EnumItems(IEnumShellItems**) override
    {
        return unexpected("EnumItems");
    }

private:
    const std::vector<std::optional<std::wstring>> m_items;
};

// What both dialogs share: IModalWindow and IFileDialog.
template <typename Interface> class FakeFileDialog : public Interface, public FakeComObject {
public:
    explicit FakeFileDialog(DialogLog& log)
        : FakeComObject(log)
    {
    }
    VELMORA_FAKE_UNKNOWN(Interface, __uuidof(IUnknown), __uuidof(IModalWindow),
                         __uuidof(IFileDialog), __uuidof(Interface))

    HRESULT STDMETHODCALLTYPE Show(HWND owner) override
    {
        APTTYPE apartment = APTTYPE_CURRENT;
        APTTYPEQUALIFIER qualifier = APTTYPEQUALIFIER_NONE;
        const HRESULT apartmentResult = CoGetApartmentType(&apartment, &qualifier);
        m_log.record([&](DialogLog::Record& record) {
            record.owner = owner;
            record.showThread = GetCurrentThreadId();
            record.showApartmentResult = apartmentResult;
            record.showApartment = apartment;
        });
        if (m_log.script().whileShown)
            m_log.script().whileShown();
        const HRESULT result = m_log.answer("Show");
        return FAILED(result) ? result : m_log.script().showResult;
    }
    HRESULT STDMETHODCALLTYPE GetOptions(FILEOPENDIALOGOPTIONS* options) override
    {
        *options = 0;
        const HRESULT result = m_log.answer("GetOptions");
        if (SUCCEEDED(result))
            *options = m_log.script().initialOptions;
        return result;
    }
    HRESULT STDMETHODCALLTYPE SetOptions(FILEOPENDIALOGOPTIONS options) override
    {
        m_log.record([&](DialogLog::Record& record) { record.options = options; });
        return m_log.answer("SetOptions");
    }
    HRESULT STDMETHODCALLTYPE SetTitle(LPCWSTR title) override
    {
        m_log.record([&](DialogLog::Record& record) { record.title = title; });
        return m_log.answer("SetTitle");
    }
    HRESULT STDMETHODCALLTYPE SetFileTypes(UINT count, const COMDLG_FILTERSPEC* specs) override
    {
        m_log.record([&](DialogLog::Record& record) {
            record.filters.clear();
            for (UINT index = 0; index < count; ++index)
                record.filters.emplace_back(specs[index].pszName, specs[index].pszSpec);
        });
        return m_log.answer("SetFileTypes");
    }
    HRESULT STDMETHODCALLTYPE SetFileName(LPCWSTR name) override
    {
        m_log.record([&](DialogLog::Record& record) { record.fileName = name; });
        return m_log.answer("SetFileName");
    }
    HRESULT STDMETHODCALLTYPE SetDefaultExtension(LPCWSTR extension) override
    {
        m_log.record([&](DialogLog::Record& record) { record.defaultExtension = extension; });
        return m_log.answer("SetDefaultExtension");
    }
    HRESULT STDMETHODCALLTYPE GetResult(IShellItem** item) override
    {
        *item = nullptr;
        const HRESULT result = m_log.answer("GetResult");
        if (FAILED(result))
            return result;
        const auto& chosen = m_log.script().chosen;
        if (chosen && !chosen->empty() && chosen->front())
            *item = m_log.make<FakeShellItem>(*chosen->front());
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE SetFileTypeIndex(UINT) override
    {
        return unexpected("SetFileTypeIndex");
    }
    HRESULT STDMETHODCALLTYPE GetFileTypeIndex(UINT*) override
    {
        return unexpected("GetFileTypeIndex");
    }
    HRESULT STDMETHODCALLTYPE Advise(IFileDialogEvents*, DWORD*) override
    {
        return unexpected("Advise");
    }
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override { return unexpected("Unadvise"); }
    HRESULT STDMETHODCALLTYPE SetDefaultFolder(IShellItem*) override
    {
        return unexpected("SetDefaultFolder");
    }
    HRESULT STDMETHODCALLTYPE SetFolder(IShellItem*) override { return unexpected("SetFolder"); }
    HRESULT STDMETHODCALLTYPE GetFolder(IShellItem**) override { return unexpected("GetFolder"); }
    HRESULT STDMETHODCALLTYPE GetCurrentSelection(IShellItem**) override
    {
        return unexpected("GetCurrentSelection");
    }
    HRESULT STDMETHODCALLTYPE GetFileName(LPWSTR*) override { return unexpected("GetFileName"); }
    HRESULT STDMETHODCALLTYPE SetOkButtonLabel(LPCWSTR) override
    {
        return unexpected("SetOkButtonLabel");
    }
    HRESULT STDMETHODCALLTYPE SetFileNameLabel(LPCWSTR) override
    {
        return unexpected("SetFileNameLabel");
    }
    HRESULT STDMETHODCALLTYPE AddPlace(IShellItem*, FDAP) override
    {
        return unexpected("AddPlace");
    }
    HRESULT STDMETHODCALLTYPE Close(HRESULT) override { return unexpected("Close"); }
    HRESULT STDMETHODCALLTYPE SetClientGuid(REFGUID) override
    {
        return unexpected("SetClientGuid");
    }
    HRESULT STDMETHODCALLTYPE ClearClientData() override { return unexpected("ClearClientData"); }
    HRESULT STDMETHODCALLTYPE SetFilter(IShellItemFilter*) override
    {
        return unexpected("SetFilter");
    }
};

class FakeOpenDialog final : public FakeFileDialog<IFileOpenDialog> {
public:
    using FakeFileDialog::FakeFileDialog;

    HRESULT STDMETHODCALLTYPE GetResults(IShellItemArray** items) override
    {
        *items = nullptr;
        const HRESULT result = m_log.answer("GetResults");
        if (FAILED(result))
            return result;
        if (m_log.script().chosen)
            *items = m_log.make<FakeShellItemArray>(*m_log.script().chosen);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetSelectedItems(IShellItemArray**) override
    {
        return unexpected("GetSelectedItems");
    }
};

class FakeSaveDialog final : public FakeFileDialog<IFileSaveDialog> {
public:
    using FakeFileDialog::FakeFileDialog;

    HRESULT STDMETHODCALLTYPE SetSaveAsItem(IShellItem*) override
    {
        return unexpected("SetSaveAsItem");
    }
    HRESULT STDMETHODCALLTYPE SetProperties(IPropertyStore*) override
    {
        return unexpected("SetProperties");
    }
    HRESULT STDMETHODCALLTYPE SetCollectedProperties(IPropertyDescriptionList*, WINBOOL) override
    {
        return unexpected("SetCollectedProperties");
    }
    HRESULT STDMETHODCALLTYPE GetProperties(IPropertyStore**) override
    {
        return unexpected("GetProperties");
    }
    HRESULT STDMETHODCALLTYPE ApplyProperties(IShellItem*, IPropertyStore*, HWND,
                                              IFileOperationProgressSink*) override
    {
        return unexpected("ApplyProperties");
    }
};

// The factory of fake dialogs: one DialogLog for everything one routine made.
class FakeFileDialogFactory final : public windows_services::FileDialogFactory {
public:
    explicit FakeFileDialogFactory(DialogScript script = {})
        : m_log(std::move(script))
    {
    }
    DialogLog& log() { return m_log; }

    HRESULT createOpenDialog(IFileOpenDialog** dialog) override
    {
        return create<FakeOpenDialog>("CreateOpenDialog", dialog);
    }
    HRESULT createSaveDialog(IFileSaveDialog** dialog) override
    {
        return create<FakeSaveDialog>("CreateSaveDialog", dialog);
    }

private:
    template <typename Fake, typename Interface>
    HRESULT create(const char* call, Interface** dialog)
    {
        *dialog = nullptr;
        m_log.record(
            [](DialogLog::Record& record) { record.factoryThread = GetCurrentThreadId(); });
        const HRESULT result = m_log.answer(call);
        if (FAILED(result) || m_log.script().noDialog)
            return result;
        *dialog = m_log.make<Fake>();
        return S_OK;
    }

    DialogLog m_log;
};

#undef VELMORA_FAKE_UNKNOWN
#pragma GCC diagnostic pop

} // namespace velmora::test
