target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/company_record_dialog.h ${AREA_DIR}/company_record_dialog.cpp
  ${AREA_DIR}/record_info_panel.h ${AREA_DIR}/record_info_panel.cpp)
