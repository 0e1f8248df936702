target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/resident_page_arguments.h ${AREA_DIR}/resident_page_arguments.cpp
  ${AREA_DIR}/resident_portal_rules.h ${AREA_DIR}/resident_portal_rules.cpp)
