target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/balance_label.h ${AREA_DIR}/balance_label.cpp
  ${AREA_DIR}/date_formats.h ${AREA_DIR}/date_formats.cpp
  ${AREA_DIR}/shown_figure.h ${AREA_DIR}/shown_figure.cpp
  ${AREA_DIR}/status_tone.h
  ${AREA_DIR}/wire_labels.h)
