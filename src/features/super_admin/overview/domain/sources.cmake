target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/overview_figures.h ${AREA_DIR}/overview_figures.cpp)
