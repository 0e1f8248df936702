target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/balance_text.h ${AREA_DIR}/balance_text.cpp
  ${AREA_DIR}/choice_pill.h ${AREA_DIR}/choice_pill.cpp
  ${AREA_DIR}/status_chip.h ${AREA_DIR}/status_chip.cpp
  ${AREA_DIR}/status_tone_color.h ${AREA_DIR}/status_tone_color.cpp
  ${AREA_DIR}/tenant_empty_state.h ${AREA_DIR}/tenant_empty_state.cpp
  ${AREA_DIR}/tenant_error_text.h ${AREA_DIR}/tenant_error_text.cpp
  ${AREA_DIR}/tenant_kit_accessibility.h ${AREA_DIR}/tenant_kit_accessibility.cpp
  ${AREA_DIR}/tenant_metric_card.h ${AREA_DIR}/tenant_metric_card.cpp
  ${AREA_DIR}/tenant_page_frame.h ${AREA_DIR}/tenant_page_frame.cpp
  ${AREA_DIR}/tenant_page_header.h ${AREA_DIR}/tenant_page_header.cpp
  ${AREA_DIR}/tenant_section.h ${AREA_DIR}/tenant_section.cpp
  ${AREA_DIR}/tenant_table.h ${AREA_DIR}/tenant_table.cpp
  ${AREA_DIR}/tenant_table_delegate.h ${AREA_DIR}/tenant_table_delegate.cpp
  ${AREA_DIR}/tenant_table_header.h ${AREA_DIR}/tenant_table_header.cpp
  ${AREA_DIR}/tenant_table_model.h ${AREA_DIR}/tenant_table_model.cpp
  ${AREA_DIR}/tenant_table_view.h ${AREA_DIR}/tenant_table_view.cpp
  ${AREA_DIR}/tenant_ui.h)
