target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/portal_load_follower.h
  ${AREA_DIR}/receipt_content_type.h ${AREA_DIR}/receipt_content_type.cpp
  ${AREA_DIR}/resident_page_arguments.h ${AREA_DIR}/resident_page_arguments.cpp
  ${AREA_DIR}/resident_payment_rules.h ${AREA_DIR}/resident_payment_rules.cpp
  ${AREA_DIR}/resident_portal.h ${AREA_DIR}/resident_portal.cpp
  ${AREA_DIR}/resident_portal_rules.h ${AREA_DIR}/resident_portal_rules.cpp
  ${AREA_DIR}/resident_portal_state.h
  ${AREA_DIR}/resident_request_rules.h ${AREA_DIR}/resident_request_rules.cpp)
