target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/bulk_planning_rules.h ${AREA_DIR}/bulk_planning_rules.cpp
  ${AREA_DIR}/calendar_event_rules.h ${AREA_DIR}/calendar_event_rules.cpp
  ${AREA_DIR}/calendar_labels.h
  ${AREA_DIR}/overtime_rules.h ${AREA_DIR}/overtime_rules.cpp
  ${AREA_DIR}/planner_rules.h ${AREA_DIR}/planner_rules.cpp)
