target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/message_error.h)
