target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/report_labels.h ${AREA_DIR}/report_labels.cpp)
