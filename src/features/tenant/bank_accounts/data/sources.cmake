target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/bank_account_model.h ${AREA_DIR}/bank_account_model.cpp)
