target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/company_operations_labels.h ${AREA_DIR}/company_operations_labels.cpp
  ${AREA_DIR}/company_record_drafts.h ${AREA_DIR}/company_record_drafts.cpp
  ${AREA_DIR}/company_record_fields.h ${AREA_DIR}/company_record_fields.cpp
  ${AREA_DIR}/company_record_vehicle_figures.h ${AREA_DIR}/company_record_vehicle_figures.cpp
  ${AREA_DIR}/maintenance_kind_labels.h ${AREA_DIR}/maintenance_kind_labels.cpp
  ${AREA_DIR}/office_detail_section.h
  ${AREA_DIR}/office_expense_rules.h ${AREA_DIR}/office_expense_rules.cpp
  ${AREA_DIR}/turkey_provider_catalog.h ${AREA_DIR}/turkey_provider_catalog.cpp)
