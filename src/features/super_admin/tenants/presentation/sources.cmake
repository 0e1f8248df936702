target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/payment_history_card.h ${AREA_DIR}/payment_history_card.cpp
  ${AREA_DIR}/record_payment_form.h ${AREA_DIR}/record_payment_form.cpp
  ${AREA_DIR}/tenant_admin_page.h ${AREA_DIR}/tenant_admin_page.cpp
  ${AREA_DIR}/tenant_card.h ${AREA_DIR}/tenant_card.cpp
  ${AREA_DIR}/tenant_create_form.h ${AREA_DIR}/tenant_create_form.cpp
  ${AREA_DIR}/tenant_created_dialog.h ${AREA_DIR}/tenant_created_dialog.cpp
  ${AREA_DIR}/tenant_detail_page.h ${AREA_DIR}/tenant_detail_page.cpp
  ${AREA_DIR}/white_label_config_form.h ${AREA_DIR}/white_label_config_form.cpp
  ${AREA_DIR}/white_label_fee_card.h ${AREA_DIR}/white_label_fee_card.cpp
  ${AREA_DIR}/white_label_media_edit_dialog.h ${AREA_DIR}/white_label_media_edit_dialog.cpp
  ${AREA_DIR}/white_label_media_parts.h ${AREA_DIR}/white_label_media_parts.cpp
  ${AREA_DIR}/white_label_media_preview_dialog.h ${AREA_DIR}/white_label_media_preview_dialog.cpp
  ${AREA_DIR}/white_label_media_row.h ${AREA_DIR}/white_label_media_row.cpp
  ${AREA_DIR}/white_label_media_section.h ${AREA_DIR}/white_label_media_section.cpp
  ${AREA_DIR}/white_label_service_item.h ${AREA_DIR}/white_label_service_item.cpp
  ${AREA_DIR}/white_label_upload_queue_panel.h ${AREA_DIR}/white_label_upload_queue_panel.cpp
)
