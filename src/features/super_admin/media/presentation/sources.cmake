target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/white_label_media_section.h ${AREA_DIR}/white_label_media_section.cpp)
