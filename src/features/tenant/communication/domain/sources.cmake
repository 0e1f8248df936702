target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/communication_rules.h ${AREA_DIR}/communication_rules.cpp
  ${AREA_DIR}/communication_tab_rules.h ${AREA_DIR}/communication_tab_rules.cpp)
