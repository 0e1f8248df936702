target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/property_hub_rules.h ${AREA_DIR}/property_hub_rules.cpp
  ${AREA_DIR}/unit_detail_rules.h ${AREA_DIR}/unit_detail_rules.cpp)
