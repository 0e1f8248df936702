target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/archived_versions_panel.h ${AREA_DIR}/archived_versions_panel.cpp
  ${AREA_DIR}/declaration_summary.h ${AREA_DIR}/declaration_summary.cpp
  ${AREA_DIR}/declared_payments_view.h ${AREA_DIR}/declared_payments_view.cpp
  ${AREA_DIR}/payment_card.h ${AREA_DIR}/payment_card.cpp
  ${AREA_DIR}/payment_detail_dialog.h ${AREA_DIR}/payment_detail_dialog.cpp
  ${AREA_DIR}/payment_documents.h ${AREA_DIR}/payment_documents.cpp
  ${AREA_DIR}/payment_file_chip.h ${AREA_DIR}/payment_file_chip.cpp
  ${AREA_DIR}/payment_review_prompts.h ${AREA_DIR}/payment_review_prompts.cpp
  ${AREA_DIR}/reject_payment_dialog.h ${AREA_DIR}/reject_payment_dialog.cpp
  ${AREA_DIR}/review_colors.h
  ${AREA_DIR}/review_pieces.h ${AREA_DIR}/review_pieces.cpp)
