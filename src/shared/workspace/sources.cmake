target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/bottom_bar_entry.h ${AREA_DIR}/bottom_bar_entry.cpp
  ${AREA_DIR}/destination_registry.h ${AREA_DIR}/destination_registry.cpp
  ${AREA_DIR}/frame_icon_button.h ${AREA_DIR}/frame_icon_button.cpp
  ${AREA_DIR}/lazy_indexed_stack.h ${AREA_DIR}/lazy_indexed_stack.cpp
  ${AREA_DIR}/mobile_menu_sheet.h ${AREA_DIR}/mobile_menu_sheet.cpp
  ${AREA_DIR}/mobile_navigation_bar.h ${AREA_DIR}/mobile_navigation_bar.cpp
  ${AREA_DIR}/nav_tile.h ${AREA_DIR}/nav_tile.cpp
  ${AREA_DIR}/page_context.h ${AREA_DIR}/page_context.cpp
  ${AREA_DIR}/shell_preview_choice.h
  ${AREA_DIR}/shell_preview_menu.h ${AREA_DIR}/shell_preview_menu.cpp
  ${AREA_DIR}/shell_preview_selector.h ${AREA_DIR}/shell_preview_selector.cpp
  ${AREA_DIR}/theme_button.h ${AREA_DIR}/theme_button.cpp
  ${AREA_DIR}/velmora_app_shell.h ${AREA_DIR}/velmora_app_shell.cpp
  ${AREA_DIR}/workspace_sidebar.h ${AREA_DIR}/workspace_sidebar.cpp)
