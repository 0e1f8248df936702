target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/page_load.h)
