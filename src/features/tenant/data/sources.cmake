target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/announcement_model.h ${AREA_DIR}/announcement_model.cpp
  ${AREA_DIR}/bank_account_model.h ${AREA_DIR}/bank_account_model.cpp
  ${AREA_DIR}/cash_account_model.h ${AREA_DIR}/cash_account_model.cpp
  ${AREA_DIR}/cashbook_summary_model.h ${AREA_DIR}/cashbook_summary_model.cpp
  ${AREA_DIR}/charge_batch_model.h ${AREA_DIR}/charge_batch_model.cpp
  ${AREA_DIR}/charge_run_line_model.h ${AREA_DIR}/charge_run_line_model.cpp
  ${AREA_DIR}/charge_run_preview_model.h ${AREA_DIR}/charge_run_preview_model.cpp
  ${AREA_DIR}/collection_result_model.h ${AREA_DIR}/collection_result_model.cpp
  ${AREA_DIR}/debt_reminder_preview_model.h ${AREA_DIR}/debt_reminder_preview_model.cpp
  ${AREA_DIR}/debt_reminder_result_model.h ${AREA_DIR}/debt_reminder_result_model.cpp
  ${AREA_DIR}/deleted_property_model.h ${AREA_DIR}/deleted_property_model.cpp
  ${AREA_DIR}/dues_inputs.h
  ${AREA_DIR}/dues_repository.h ${AREA_DIR}/dues_repository.cpp
  ${AREA_DIR}/dues_summary_model.h ${AREA_DIR}/dues_summary_model.cpp
  ${AREA_DIR}/finance_aging_model.h ${AREA_DIR}/finance_aging_model.cpp
  ${AREA_DIR}/finance_analytics_model.h ${AREA_DIR}/finance_analytics_model.cpp
  ${AREA_DIR}/finance_metric_model.h ${AREA_DIR}/finance_metric_model.cpp
  ${AREA_DIR}/finance_monthly_trend_model.h ${AREA_DIR}/finance_monthly_trend_model.cpp
  ${AREA_DIR}/finance_number.h ${AREA_DIR}/finance_number.cpp
  ${AREA_DIR}/finance_repository.h ${AREA_DIR}/finance_repository.cpp
  ${AREA_DIR}/independent_unit_model.h ${AREA_DIR}/independent_unit_model.cpp
  ${AREA_DIR}/instant_rules.h ${AREA_DIR}/instant_rules.cpp
  ${AREA_DIR}/managed_property_model.h ${AREA_DIR}/managed_property_model.cpp
  ${AREA_DIR}/open_charge_model.h ${AREA_DIR}/open_charge_model.cpp
  ${AREA_DIR}/operations_inputs.h
  ${AREA_DIR}/operations_repository.h ${AREA_DIR}/operations_repository.cpp
  ${AREA_DIR}/operations_summary_model.h ${AREA_DIR}/operations_summary_model.cpp
  ${AREA_DIR}/payment_allocation_item_model.h ${AREA_DIR}/payment_allocation_item_model.cpp
  ${AREA_DIR}/payment_declaration_summary_model.h ${AREA_DIR}/payment_declaration_summary_model.cpp
  ${AREA_DIR}/payment_edit_request_model.h ${AREA_DIR}/payment_edit_request_model.cpp
  ${AREA_DIR}/payment_history_item_model.h ${AREA_DIR}/payment_history_item_model.cpp
  ${AREA_DIR}/payment_media_model.h ${AREA_DIR}/payment_media_model.cpp
  ${AREA_DIR}/payment_review_detail_model.h ${AREA_DIR}/payment_review_detail_model.cpp
  ${AREA_DIR}/payment_review_model.h ${AREA_DIR}/payment_review_model.cpp
  ${AREA_DIR}/payment_version_archive_model.h ${AREA_DIR}/payment_version_archive_model.cpp
  ${AREA_DIR}/person_model.h ${AREA_DIR}/person_model.cpp
  ${AREA_DIR}/property_inputs.h
  ${AREA_DIR}/property_repository.h ${AREA_DIR}/property_repository.cpp
  ${AREA_DIR}/report_branding_model.h ${AREA_DIR}/report_branding_model.cpp
  ${AREA_DIR}/report_file_data.h
  ${AREA_DIR}/report_job_model.h ${AREA_DIR}/report_job_model.cpp
  ${AREA_DIR}/reporting_inputs.h
  ${AREA_DIR}/reporting_repository.h ${AREA_DIR}/reporting_repository.cpp
  ${AREA_DIR}/request_message_model.h ${AREA_DIR}/request_message_model.cpp
  ${AREA_DIR}/resident_created.h ${AREA_DIR}/resident_created.cpp
  ${AREA_DIR}/response_decoding.h
  ${AREA_DIR}/service_request_model.h ${AREA_DIR}/service_request_model.cpp
  ${AREA_DIR}/support_tools_repository.h ${AREA_DIR}/support_tools_repository.cpp
  ${AREA_DIR}/statement_line_model.h ${AREA_DIR}/statement_line_model.cpp
  ${AREA_DIR}/tenant_option.h ${AREA_DIR}/tenant_option.cpp
  ${AREA_DIR}/unit_balance_model.h ${AREA_DIR}/unit_balance_model.cpp
  ${AREA_DIR}/unit_directory_model.h ${AREA_DIR}/unit_directory_model.cpp
  ${AREA_DIR}/unit_relation_model.h ${AREA_DIR}/unit_relation_model.cpp
  ${AREA_DIR}/unit_statement_model.h ${AREA_DIR}/unit_statement_model.cpp)
