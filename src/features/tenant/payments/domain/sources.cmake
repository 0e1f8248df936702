target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/declared_payment_rules.h ${AREA_DIR}/declared_payment_rules.cpp)
