target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/property_labels.h ${AREA_DIR}/property_labels.cpp
  ${AREA_DIR}/register_form_rules.h ${AREA_DIR}/register_form_rules.cpp
  ${AREA_DIR}/unit_edit_rules.h ${AREA_DIR}/unit_edit_rules.cpp)
