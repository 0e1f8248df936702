target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/finance_rules.h ${AREA_DIR}/finance_rules.cpp)
