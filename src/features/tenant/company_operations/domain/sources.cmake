target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/bulk_planning_rules.h ${AREA_DIR}/bulk_planning_rules.cpp
  ${AREA_DIR}/calendar_event_rules.h ${AREA_DIR}/calendar_event_rules.cpp
  ${AREA_DIR}/calendar_labels.h
  ${AREA_DIR}/employee_file_rules.h ${AREA_DIR}/employee_file_rules.cpp
  ${AREA_DIR}/employee_form_rules.h ${AREA_DIR}/employee_form_rules.cpp
  ${AREA_DIR}/company_operations_labels.h ${AREA_DIR}/company_operations_labels.cpp
  ${AREA_DIR}/company_record_rules.h ${AREA_DIR}/company_record_rules.cpp
  ${AREA_DIR}/office_detail_section.h
  ${AREA_DIR}/office_expense_rules.h ${AREA_DIR}/office_expense_rules.cpp
  ${AREA_DIR}/overtime_rules.h ${AREA_DIR}/overtime_rules.cpp
  ${AREA_DIR}/personnel_rules.h ${AREA_DIR}/personnel_rules.cpp
  ${AREA_DIR}/planner_rules.h ${AREA_DIR}/planner_rules.cpp
  ${AREA_DIR}/shift_rules.h ${AREA_DIR}/shift_rules.cpp
  ${AREA_DIR}/turkey_provider_catalog.h ${AREA_DIR}/turkey_provider_catalog.cpp)
