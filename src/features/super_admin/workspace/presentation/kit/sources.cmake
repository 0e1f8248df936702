target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/console_card_parts.h ${AREA_DIR}/console_card_parts.cpp
  ${AREA_DIR}/console_icon.h ${AREA_DIR}/console_icon.cpp
  ${AREA_DIR}/console_palette.h ${AREA_DIR}/console_palette.cpp
  ${AREA_DIR}/console_share_bar.h ${AREA_DIR}/console_share_bar.cpp
  ${AREA_DIR}/console_state_view.h ${AREA_DIR}/console_state_view.cpp
  ${AREA_DIR}/console_status_colors.h ${AREA_DIR}/console_status_colors.cpp)
