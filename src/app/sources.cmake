target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/app_services.h ${AREA_DIR}/app_services.cpp
  ${AREA_DIR}/theme/theme_mode_controller.h ${AREA_DIR}/theme/theme_mode_controller.cpp)
target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/velmora_app.h ${AREA_DIR}/velmora_app.cpp
  ${AREA_DIR}/theme/app_fonts.h ${AREA_DIR}/theme/app_fonts.cpp
  ${AREA_DIR}/theme/brand_theme.h ${AREA_DIR}/theme/brand_theme.cpp
  ${AREA_DIR}/theme/velmora_tokens.h ${AREA_DIR}/theme/velmora_tokens.cpp)
