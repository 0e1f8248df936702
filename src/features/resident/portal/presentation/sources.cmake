target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/create_request_form.h ${AREA_DIR}/create_request_form.cpp
  ${AREA_DIR}/declare_payment_form.h ${AREA_DIR}/declare_payment_form.cpp
  ${AREA_DIR}/portal_card_column.h ${AREA_DIR}/portal_card_column.cpp
  ${AREA_DIR}/resident_announcements_page.h ${AREA_DIR}/resident_announcements_page.cpp
  ${AREA_DIR}/resident_balance_card.h ${AREA_DIR}/resident_balance_card.cpp
  ${AREA_DIR}/resident_building_info_page.h ${AREA_DIR}/resident_building_info_page.cpp
  ${AREA_DIR}/resident_header.h
  ${AREA_DIR}/resident_iban_card.h ${AREA_DIR}/resident_iban_card.cpp
  ${AREA_DIR}/resident_layouts.h
  ${AREA_DIR}/resident_overview_page.h ${AREA_DIR}/resident_overview_page.cpp
  ${AREA_DIR}/resident_payment_page.h ${AREA_DIR}/resident_payment_page.cpp
  ${AREA_DIR}/resident_payment_tile.h ${AREA_DIR}/resident_payment_tile.cpp
  ${AREA_DIR}/resident_request_card.h ${AREA_DIR}/resident_request_card.cpp
  ${AREA_DIR}/resident_request_detail.h ${AREA_DIR}/resident_request_detail.cpp
  ${AREA_DIR}/resident_requests_page.h ${AREA_DIR}/resident_requests_page.cpp
  ${AREA_DIR}/resident_statement_page.h ${AREA_DIR}/resident_statement_page.cpp
  ${AREA_DIR}/shortcut_tile.h ${AREA_DIR}/shortcut_tile.cpp)
