target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/calendar_labels.h
  ${AREA_DIR}/company_operations_labels.h ${AREA_DIR}/company_operations_labels.cpp
  ${AREA_DIR}/turkey_provider_catalog.h ${AREA_DIR}/turkey_provider_catalog.cpp)
