target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/bank_account_rules.h ${AREA_DIR}/bank_account_rules.cpp
  ${AREA_DIR}/declared_payment_rules.h ${AREA_DIR}/declared_payment_rules.cpp
  ${AREA_DIR}/dues_labels.h ${AREA_DIR}/dues_labels.cpp
  ${AREA_DIR}/management_overview_rules.h ${AREA_DIR}/management_overview_rules.cpp
  ${AREA_DIR}/property_labels.h ${AREA_DIR}/property_labels.cpp
  ${AREA_DIR}/register_form_rules.h ${AREA_DIR}/register_form_rules.cpp
  ${AREA_DIR}/unit_edit_rules.h ${AREA_DIR}/unit_edit_rules.cpp)
