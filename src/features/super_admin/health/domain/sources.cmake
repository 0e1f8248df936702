target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/system_health_display.h ${AREA_DIR}/system_health_display.cpp)
