target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/open_charge_model.h ${AREA_DIR}/open_charge_model.cpp
  ${AREA_DIR}/payment_allocation_item_model.h ${AREA_DIR}/payment_allocation_item_model.cpp
  ${AREA_DIR}/payment_declaration_summary_model.h ${AREA_DIR}/payment_declaration_summary_model.cpp
  ${AREA_DIR}/payment_edit_request_model.h ${AREA_DIR}/payment_edit_request_model.cpp
  ${AREA_DIR}/payment_history_item_model.h ${AREA_DIR}/payment_history_item_model.cpp
  ${AREA_DIR}/payment_media_model.h ${AREA_DIR}/payment_media_model.cpp
  ${AREA_DIR}/payment_review_detail_model.h ${AREA_DIR}/payment_review_detail_model.cpp
  ${AREA_DIR}/payment_review_inputs.h
  ${AREA_DIR}/payment_review_model.h ${AREA_DIR}/payment_review_model.cpp
  ${AREA_DIR}/payment_version_archive_model.h ${AREA_DIR}/payment_version_archive_model.cpp)
