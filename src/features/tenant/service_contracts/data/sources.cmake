target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/service_contact.h ${AREA_DIR}/service_contact.cpp
  ${AREA_DIR}/service_contract_bodies.h ${AREA_DIR}/service_contract_bodies.cpp
  ${AREA_DIR}/service_contract_inputs.h
  ${AREA_DIR}/service_contract_item.h ${AREA_DIR}/service_contract_item.cpp
  ${AREA_DIR}/service_contract_model.h ${AREA_DIR}/service_contract_model.cpp
  ${AREA_DIR}/service_contract_repository.h ${AREA_DIR}/service_contract_repository.cpp
  ${AREA_DIR}/service_payment.h ${AREA_DIR}/service_payment.cpp
  ${AREA_DIR}/service_receivable.h ${AREA_DIR}/service_receivable.cpp
  ${AREA_DIR}/service_staff.h ${AREA_DIR}/service_staff.cpp)
