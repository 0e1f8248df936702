target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/bank_account_rules.h ${AREA_DIR}/bank_account_rules.cpp)
