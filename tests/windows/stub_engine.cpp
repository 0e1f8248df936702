// A stand-in for the application library on Windows, to test the host on its own. It makes a
// child window as the view, writes what the host asks of it, one line each, to the file named by
// VELMORA_STUB_LOG, and reports its first frame. Told by the environment:
//   VELMORA_STUB_DPI=<n>              the DPI it reports for every monitor (else 96)
//   VELMORA_STUB_REFUSE=engine|view   refuses to create the engine or the view
//   VELMORA_STUB_CLOSE=1              closes the top-level window after the first frame
//   VELMORA_STUB_FONT_CHANGE=1        sends the top-level window WM_FONTCHANGE before that
#include "embedding/velmora_embedder.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <windows.h>

struct VelmoraEngine {
    std::map<std::string, std::unique_ptr<VelmoraPluginRegistrar>> registrars;
};
struct VelmoraPluginRegistrar {
    std::string name;
};
struct VelmoraViewController {
    HWND window = nullptr;
    VelmoraCallback nextFrame = nullptr;
    void* nextFrameData = nullptr;
    bool framed = false;
};

namespace {

constexpr UINT kRenderFrame = WM_APP + 1;
constexpr const wchar_t* kViewClass = L"VelmoraStubView";

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

void log(const std::string& line)
{
    const std::string path = environment("VELMORA_STUB_LOG");
    if (path.empty())
        return;
    if (FILE* file = std::fopen(path.c_str(), "ab")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

std::string sizeText(const RECT& rect)
{
    return std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top);
}

// The frame the host waits for: drawn whether or not anything is visible yet, as a real engine
// renders off screen, then reported with what the user can see at that moment.
void renderFrame(VelmoraViewController* view)
{
    HWND topLevel = GetAncestor(view->window, GA_ROOT);
    log("frame visible=" + std::to_string(IsWindowVisible(topLevel) ? 1 : 0));
    if (view->framed)
        return;
    view->framed = true;
    if (VelmoraCallback callback = view->nextFrame) {
        view->nextFrame = nullptr;
        callback(view->nextFrameData);
    }
    RECT frame{};
    RECT client{};
    RECT content{};
    GetWindowRect(topLevel, &frame);
    GetClientRect(topLevel, &client);
    GetClientRect(view->window, &content);
    log("after first frame visible=" + std::to_string(IsWindowVisible(topLevel) ? 1 : 0));
    log("top-level origin=" + std::to_string(frame.left) + "," + std::to_string(frame.top)
        + " client=" + sizeText(client));
    log("content " + sizeText(content));
    if (environment("VELMORA_STUB_FONT_CHANGE") == "1")
        SendMessageW(topLevel, WM_FONTCHANGE, 0, 0);
    if (environment("VELMORA_STUB_CLOSE") == "1")
        PostMessageW(topLevel, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK viewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto* view = reinterpret_cast<VelmoraViewController*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case kRenderFrame:
        if (view)
            renderFrame(view);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT area{};
        GetClientRect(window, &area);
        HBRUSH background = CreateSolidBrush(RGB(0x1F, 0x24, 0x33));
        FillRect(dc, &area, background);
        DeleteObject(background);
        RECT mark{area.left + 40, area.top + 40, area.left + 136, area.top + 136};
        HBRUSH brand = CreateSolidBrush(RGB(0xE0, 0x1E, 0x28));
        FillRect(dc, &mark, brand);
        DeleteObject(brand);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
        RECT text{area.left + 160, area.top + 60, area.right - 40, area.top + 120};
        DrawTextW(dc, L"Stub engine view: the host's child window", -1, &text, DT_LEFT);
        EndPaint(window, &paint);
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

VelmoraEngine* engineCreate(const VelmoraEngineProperties* properties)
{
    log(std::string("engine data=") + properties->data_path);
    for (int i = 0; i < properties->argument_count; ++i)
        log(std::string("arg=") + properties->arguments[i]);
    if (environment("VELMORA_STUB_REFUSE") == "engine") {
        log("engine refused");
        return nullptr;
    }
    return new VelmoraEngine;
}

void engineDestroy(VelmoraEngine* engine)
{
    log("engine destroyed");
    delete engine;
}

int engineRun(VelmoraEngine*)
{
    return 1; // the Windows host runs its own loop
}

void engineReloadSystemFonts(VelmoraEngine*)
{
    log("reload fonts");
}

VelmoraPluginRegistrar* engineGetRegistrar(VelmoraEngine* engine, const char* name)
{
    log(std::string("registrar ") + name);
    auto& slot = engine->registrars[name];
    if (!slot)
        slot = std::make_unique<VelmoraPluginRegistrar>(VelmoraPluginRegistrar{name});
    return slot.get();
}

VelmoraViewController* viewCreate(VelmoraEngine*, int width, int height)
{
    log("view " + std::to_string(width) + "x" + std::to_string(height));
    if (environment("VELMORA_STUB_REFUSE") == "view") {
        log("view refused");
        return nullptr;
    }
    WNDCLASSW viewClass{};
    viewClass.lpfnWndProc = viewProcedure;
    viewClass.hInstance = GetModuleHandleW(nullptr);
    viewClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    viewClass.lpszClassName = kViewClass;
    RegisterClassW(&viewClass); // fails harmlessly once registered
    auto view = std::make_unique<VelmoraViewController>();
    // Parked under the message-only parent until the host adopts it.
    view->window = CreateWindowExW(0, kViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                                   HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!view->window)
        return nullptr;
    SetWindowLongPtrW(view->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view.get()));
    return view.release();
}

void viewDestroy(VelmoraViewController* view)
{
    log("view destroyed");
    DestroyWindow(view->window);
    delete view;
}

intptr_t viewNativeWindow(VelmoraViewController* view)
{
    return reinterpret_cast<intptr_t>(view->window);
}

int viewShowWindow(VelmoraViewController*, const char*, int, int)
{
    return 0; // only the Linux host asks for a top-level window
}

void viewOnNextFrame(VelmoraViewController* view, VelmoraCallback callback, void* data)
{
    log("on next frame");
    view->nextFrame = callback;
    view->nextFrameData = data;
}

void viewForceRedraw(VelmoraViewController* view)
{
    log("force redraw");
    InvalidateRect(view->window, nullptr, TRUE);
    PostMessageW(view->window, kRenderFrame, 0, 0);
}

int viewHandleTopLevelMessage(VelmoraViewController*, const VelmoraTopLevelMessage* message,
                              intptr_t*)
{
    if (message->message == WM_FONTCHANGE)
        log("top-level message WM_FONTCHANGE");
    return 0;
}

uint32_t monitorDpi(intptr_t)
{
    const std::string dpi = environment("VELMORA_STUB_DPI");
    return dpi.empty() ? 96 : static_cast<uint32_t>(std::stoul(dpi));
}

void resyncOutputStreams()
{
    log("resync output streams");
}

void registrarRegister(VelmoraPluginRegistrar* registrar)
{
    log("register " + registrar->name);
}

const VelmoraEmbedderApi kApi = {
    sizeof(VelmoraEmbedderApi),
    VELMORA_EMBEDDER_API_VERSION,
    engineCreate,
    engineDestroy,
    engineRun,
    engineReloadSystemFonts,
    engineGetRegistrar,
    viewCreate,
    viewDestroy,
    viewNativeWindow,
    viewShowWindow,
    viewOnNextFrame,
    viewForceRedraw,
    viewHandleTopLevelMessage,
    monitorDpi,
    resyncOutputStreams,
    registrarRegister,
};

} // namespace

extern "C" __declspec(dllexport) const VelmoraEmbedderApi* velmora_embedder_api(uint32_t version)
{
    return version >= 1 && version <= VELMORA_EMBEDDER_API_VERSION ? &kApi : nullptr;
}
