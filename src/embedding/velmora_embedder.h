/*
 * The embedding API between a host program and the application library (data/app.so).
 *
 * The host contains no UI toolkit: it finds the library, fetches this table through the one
 * exported symbol `velmora_embedder_api`, and drives the engine through it. A desktop host on
 * Linux asks for a top-level window; the Windows host instead takes the view's native window
 * and makes it the child of its own window, forwarding top-level messages to the engine.
 *
 * All strings are UTF-8. Every function must be called on the thread that created the engine.
 *
 * Versions only append to the table: a library of version N answers a host asking for any version
 * from 1 to N with its whole table, and `struct_size` tells how much of it there is.
 */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VELMORA_EMBEDDER_API_VERSION 2

typedef struct VelmoraEngine VelmoraEngine;
typedef struct VelmoraViewController VelmoraViewController;
typedef struct VelmoraPluginRegistrar VelmoraPluginRegistrar;

typedef struct VelmoraEngineProperties {
    size_t struct_size;           /* sizeof(VelmoraEngineProperties) */
    const char* data_path;        /* the data folder beside the executable */
    int argument_count;           /* command-line arguments without the program path */
    const char* const* arguments; /* UTF-8 */
} VelmoraEngineProperties;

typedef void (*VelmoraCallback)(void* user_data);

/* A message the host forwards from its top-level window (Win32 on Windows). */
typedef struct VelmoraTopLevelMessage {
    void* window;
    uint32_t message;
    uintptr_t wparam;
    intptr_t lparam;
} VelmoraTopLevelMessage;

typedef struct VelmoraEmbedderApi {
    size_t struct_size;
    uint32_t version;

    /* Creates the engine for a data folder; NULL on failure. */
    VelmoraEngine* (*engine_create)(const VelmoraEngineProperties* properties);
    void (*engine_destroy)(VelmoraEngine* engine);
    /* Runs the event loop until the last view is closed; returns the exit code. */
    int (*engine_run)(VelmoraEngine* engine);
    /* Picks up fonts installed while the engine runs. */
    void (*engine_reload_system_fonts)(VelmoraEngine* engine);
    /* The registrar through which a host offers a native plug-in under a name. */
    VelmoraPluginRegistrar* (*engine_get_registrar)(VelmoraEngine* engine, const char* plugin_name);

    /* Creates the application's view at a size in logical pixels; NULL on failure. */
    VelmoraViewController* (*view_controller_create)(VelmoraEngine* engine, int width, int height);
    void (*view_controller_destroy)(VelmoraViewController* controller);
    /* The view's native window handle (an X11 window or an HWND), for embedding as a child. */
    intptr_t (*view_controller_get_native_window)(VelmoraViewController* controller);
    /* Shows the view as a top-level window; returns 0 when the window cannot be created. */
    int (*view_controller_show_window)(VelmoraViewController* controller, const char* title, int x,
                                       int y);
    /* Calls back once, after the next frame of the view has been painted. */
    void (*view_controller_on_next_frame)(VelmoraViewController* controller,
                                          VelmoraCallback callback, void* user_data);
    void (*view_controller_force_redraw)(VelmoraViewController* controller);
    /* Offers a top-level window message to the engine; returns 1 and sets *result when handled. */
    int (*view_controller_handle_top_level_message)(VelmoraViewController* controller,
                                                    const VelmoraTopLevelMessage* message,
                                                    intptr_t* result);

    /* Version 2: what the Windows host needs besides. */

    /* The DPI of a monitor (an HMONITOR on Windows; hosts without monitor handles pass 0 for the
     * primary screen); 96 when unknown. Needs no engine: a host scales its window before the
     * engine exists. */
    uint32_t (*monitor_get_dpi)(intptr_t monitor);
    /* Points the library's standard output and error streams at the process's ones again, after
     * the host has opened a console of its own. */
    void (*resync_output_streams)(void);
    /* Tells the engine that the host registered the native plug-in behind this registrar. */
    void (*plugin_registrar_register)(VelmoraPluginRegistrar* registrar);
} VelmoraEmbedderApi;

/* The one symbol a host looks up in the application library. */
typedef const VelmoraEmbedderApi* (*VelmoraEmbedderApiGetter)(uint32_t requested_version);
#define VELMORA_EMBEDDER_API_SYMBOL "velmora_embedder_api"

#ifdef __cplusplus
}
#endif
