target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/reject_request_dialog.h ${AREA_DIR}/reject_request_dialog.cpp
  ${AREA_DIR}/request_detail_dialog.h ${AREA_DIR}/request_detail_dialog.cpp
  ${AREA_DIR}/service_request_card.h ${AREA_DIR}/service_request_card.cpp
  ${AREA_DIR}/service_requests_page.h ${AREA_DIR}/service_requests_page.cpp)
