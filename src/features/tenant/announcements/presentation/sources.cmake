target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/announcement_card.h ${AREA_DIR}/announcement_card.cpp
  ${AREA_DIR}/announcement_form.h ${AREA_DIR}/announcement_form.cpp
  ${AREA_DIR}/announcements_page.h ${AREA_DIR}/announcements_page.cpp)
