target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/bulk_planning_answer.h ${AREA_DIR}/bulk_planning_answer.cpp
  ${AREA_DIR}/employee_calendar_bodies.h ${AREA_DIR}/employee_calendar_bodies.cpp
  ${AREA_DIR}/employee_calendar_event.h ${AREA_DIR}/employee_calendar_event.cpp
  ${AREA_DIR}/employee_calendar_inputs.h
  ${AREA_DIR}/employee_calendar_repository.h ${AREA_DIR}/employee_calendar_repository.cpp
  ${AREA_DIR}/overtime_details.h ${AREA_DIR}/overtime_details.cpp)
