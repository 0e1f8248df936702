target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/platform_overview_figures.h ${AREA_DIR}/platform_overview_figures.cpp)
