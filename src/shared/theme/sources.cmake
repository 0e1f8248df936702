target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/hues.h
  ${AREA_DIR}/theme_mode_controller.h ${AREA_DIR}/theme_mode_controller.cpp)
target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/app_fonts.h ${AREA_DIR}/app_fonts.cpp
  ${AREA_DIR}/brand_theme.h ${AREA_DIR}/brand_theme.cpp
  ${AREA_DIR}/readable_ink.h ${AREA_DIR}/readable_ink.cpp
  ${AREA_DIR}/scroll_bar_style.h ${AREA_DIR}/scroll_bar_style.cpp
  ${AREA_DIR}/stock_widget_styler.h ${AREA_DIR}/stock_widget_styler.cpp
  ${AREA_DIR}/velmora_tokens.h ${AREA_DIR}/velmora_tokens.cpp)
