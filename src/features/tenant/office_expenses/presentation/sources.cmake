target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/company_record_dialog.h ${AREA_DIR}/company_record_dialog.cpp
  ${AREA_DIR}/company_record_expense_fields.cpp
  ${AREA_DIR}/company_record_layout.h ${AREA_DIR}/company_record_layout.cpp
  ${AREA_DIR}/company_record_office_fields.cpp
  ${AREA_DIR}/company_record_requests.cpp
  ${AREA_DIR}/company_record_vehicle_fields.cpp
  ${AREA_DIR}/company_record_vendor_fields.cpp
  ${AREA_DIR}/office_expense_detail.cpp
  ${AREA_DIR}/office_expenses_list.cpp
  ${AREA_DIR}/office_expenses_openers.cpp
  ${AREA_DIR}/office_expenses_overview.cpp
  ${AREA_DIR}/office_expenses_page.h ${AREA_DIR}/office_expenses_page.cpp
  ${AREA_DIR}/office_expenses_registers.cpp
  ${AREA_DIR}/office_page_widgets.h ${AREA_DIR}/office_page_widgets.cpp
  ${AREA_DIR}/office_record_detail.h ${AREA_DIR}/office_record_detail.cpp
  ${AREA_DIR}/office_record_tile.h ${AREA_DIR}/office_record_tile.cpp
  ${AREA_DIR}/record_info_panel.h ${AREA_DIR}/record_info_panel.cpp)
