target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/announcement_rules.h ${AREA_DIR}/announcement_rules.cpp)
