target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/record_centre_rules.h ${AREA_DIR}/record_centre_rules.cpp)
