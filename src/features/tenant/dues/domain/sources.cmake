target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/charge_run_rules.h ${AREA_DIR}/charge_run_rules.cpp
  ${AREA_DIR}/collection_rules.h ${AREA_DIR}/collection_rules.cpp
  ${AREA_DIR}/dues_amount_rules.h ${AREA_DIR}/dues_amount_rules.cpp
  ${AREA_DIR}/dues_labels.h ${AREA_DIR}/dues_labels.cpp)
