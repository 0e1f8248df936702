target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/service_contract_labels.h ${AREA_DIR}/service_contract_labels.cpp
  ${AREA_DIR}/service_contract_rules.h ${AREA_DIR}/service_contract_rules.cpp
  ${AREA_DIR}/service_contracts_arguments.h ${AREA_DIR}/service_contracts_arguments.cpp)
