target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/console_card_parts.h ${AREA_DIR}/console_card_parts.cpp
  ${AREA_DIR}/console_field_row.h ${AREA_DIR}/console_field_row.cpp
  ${AREA_DIR}/console_icon.h ${AREA_DIR}/console_icon.cpp
  ${AREA_DIR}/console_page_body.h ${AREA_DIR}/console_page_body.cpp
  ${AREA_DIR}/console_palette.h ${AREA_DIR}/console_palette.cpp
  ${AREA_DIR}/console_share_bar.h ${AREA_DIR}/console_share_bar.cpp
  ${AREA_DIR}/console_status_colors.h ${AREA_DIR}/console_status_colors.cpp)
