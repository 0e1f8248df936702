target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/charge_batch_model.h ${AREA_DIR}/charge_batch_model.cpp
  ${AREA_DIR}/charge_run_details.h ${AREA_DIR}/charge_run_details.cpp
  ${AREA_DIR}/charge_run_line_model.h ${AREA_DIR}/charge_run_line_model.cpp
  ${AREA_DIR}/charge_run_preview_model.h ${AREA_DIR}/charge_run_preview_model.cpp
  ${AREA_DIR}/collection_result_model.h ${AREA_DIR}/collection_result_model.cpp
  ${AREA_DIR}/dues_inputs.h
  ${AREA_DIR}/dues_repository.h ${AREA_DIR}/dues_repository.cpp
  ${AREA_DIR}/dues_summary_model.h ${AREA_DIR}/dues_summary_model.cpp
  ${AREA_DIR}/statement_line_model.h ${AREA_DIR}/statement_line_model.cpp
  ${AREA_DIR}/unit_balance_model.h ${AREA_DIR}/unit_balance_model.cpp
  ${AREA_DIR}/unit_statement_model.h ${AREA_DIR}/unit_statement_model.cpp)
