target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/employee_file_rules.h ${AREA_DIR}/employee_file_rules.cpp
  ${AREA_DIR}/employee_form_rules.h ${AREA_DIR}/employee_form_rules.cpp
  ${AREA_DIR}/personnel_rules.h ${AREA_DIR}/personnel_rules.cpp
  ${AREA_DIR}/shift_rules.h ${AREA_DIR}/shift_rules.cpp)
