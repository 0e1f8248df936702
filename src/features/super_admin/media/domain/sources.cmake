target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/white_label_media_rules.h ${AREA_DIR}/white_label_media_rules.cpp)
