target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/contract_action_dialog.h ${AREA_DIR}/contract_action_dialog.cpp
  ${AREA_DIR}/contract_details_view.h ${AREA_DIR}/contract_details_view.cpp
  ${AREA_DIR}/contract_dialog.h ${AREA_DIR}/contract_dialog.cpp
  ${AREA_DIR}/service_contract_card.h ${AREA_DIR}/service_contract_card.cpp
  ${AREA_DIR}/service_contracts_page.h ${AREA_DIR}/service_contracts_page.cpp)
