target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/system_health_page.h ${AREA_DIR}/system_health_page.cpp)
