target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/announcement_model.h ${AREA_DIR}/announcement_model.cpp
  ${AREA_DIR}/bank_account_model.h ${AREA_DIR}/bank_account_model.cpp
  ${AREA_DIR}/cash_account_model.h ${AREA_DIR}/cash_account_model.cpp
  ${AREA_DIR}/cashbook_summary_model.h ${AREA_DIR}/cashbook_summary_model.cpp
  ${AREA_DIR}/operations_inputs.h
  ${AREA_DIR}/operations_repository.h ${AREA_DIR}/operations_repository.cpp
  ${AREA_DIR}/operations_summary_model.h ${AREA_DIR}/operations_summary_model.cpp
  ${AREA_DIR}/request_message_model.h ${AREA_DIR}/request_message_model.cpp
  ${AREA_DIR}/service_request_model.h ${AREA_DIR}/service_request_model.cpp)
