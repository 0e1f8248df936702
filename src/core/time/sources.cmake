target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/clock.h
  ${AREA_DIR}/local_zone_lookup.h ${AREA_DIR}/local_zone_lookup.cpp
  ${AREA_DIR}/timer_factory.h
  ${AREA_DIR}/system_timer_factory.h ${AREA_DIR}/system_timer_factory.cpp
  ${AREA_DIR}/manual_timer_factory.h ${AREA_DIR}/manual_timer_factory.cpp)
