target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/team_rules.h ${AREA_DIR}/team_rules.cpp)
