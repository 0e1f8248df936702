target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/decode_error.h
  ${AREA_DIR}/message_error.h
  ${AREA_DIR}/state_error.h)
