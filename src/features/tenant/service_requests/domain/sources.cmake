target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/request_actions.h ${AREA_DIR}/request_actions.cpp
  ${AREA_DIR}/request_filter.h ${AREA_DIR}/request_filter.cpp
  ${AREA_DIR}/request_labels.h ${AREA_DIR}/request_labels.cpp)
