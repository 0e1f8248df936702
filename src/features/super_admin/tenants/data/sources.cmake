target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/console_enum.h
  ${AREA_DIR}/console_enums.h ${AREA_DIR}/console_enums.cpp
  ${AREA_DIR}/console_json.h ${AREA_DIR}/console_json.cpp
  ${AREA_DIR}/currency_amounts.h ${AREA_DIR}/currency_amounts.cpp
  ${AREA_DIR}/fee_item_ledger_model.h ${AREA_DIR}/fee_item_ledger_model.cpp
  ${AREA_DIR}/installment_item_model.h ${AREA_DIR}/installment_item_model.cpp
  ${AREA_DIR}/installment_plan_model.h ${AREA_DIR}/installment_plan_model.cpp
  ${AREA_DIR}/manual_payment_record_model.h ${AREA_DIR}/manual_payment_record_model.cpp
  ${AREA_DIR}/owner_summary_model.h ${AREA_DIR}/owner_summary_model.cpp
  ${AREA_DIR}/tenant_admin_inputs.h
  ${AREA_DIR}/tenant_admin_model.h ${AREA_DIR}/tenant_admin_model.cpp
  ${AREA_DIR}/tenant_admin_repository.h ${AREA_DIR}/tenant_admin_repository.cpp
  ${AREA_DIR}/tenant_admin_results.h ${AREA_DIR}/tenant_admin_results.cpp
  ${AREA_DIR}/tenants_list_state.h ${AREA_DIR}/tenants_list_state.cpp
  ${AREA_DIR}/white_label_config_model.h ${AREA_DIR}/white_label_config_model.cpp
  ${AREA_DIR}/white_label_media_item_model.h ${AREA_DIR}/white_label_media_item_model.cpp
)
