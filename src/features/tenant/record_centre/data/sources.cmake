target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/debt_reminder_preview_model.h ${AREA_DIR}/debt_reminder_preview_model.cpp
  ${AREA_DIR}/debt_reminder_result_model.h ${AREA_DIR}/debt_reminder_result_model.cpp
  ${AREA_DIR}/decision_item.h ${AREA_DIR}/decision_item.cpp
  ${AREA_DIR}/payroll_period_item.h ${AREA_DIR}/payroll_period_item.cpp
  ${AREA_DIR}/support_document.h ${AREA_DIR}/support_document.cpp
  ${AREA_DIR}/support_tools_inputs.h
  ${AREA_DIR}/support_tools_repository.h ${AREA_DIR}/support_tools_repository.cpp)
