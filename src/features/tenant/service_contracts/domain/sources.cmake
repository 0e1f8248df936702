target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/service_contract_labels.h ${AREA_DIR}/service_contract_labels.cpp)
