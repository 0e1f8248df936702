target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/management_overview_rules.h ${AREA_DIR}/management_overview_rules.cpp)
