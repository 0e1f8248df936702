target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/installment_preview.h ${AREA_DIR}/installment_preview.cpp
  ${AREA_DIR}/manual_payment_rules.h ${AREA_DIR}/manual_payment_rules.cpp
  ${AREA_DIR}/saas_sale_total.h ${AREA_DIR}/saas_sale_total.cpp
  ${AREA_DIR}/temporary_password_generator.h ${AREA_DIR}/temporary_password_generator.cpp
  ${AREA_DIR}/tenant_list_rules.h ${AREA_DIR}/tenant_list_rules.cpp
  ${AREA_DIR}/white_label_config_draft.h ${AREA_DIR}/white_label_config_draft.cpp
  ${AREA_DIR}/white_label_sale.h ${AREA_DIR}/white_label_sale.cpp)
