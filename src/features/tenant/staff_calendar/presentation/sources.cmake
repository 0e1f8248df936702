target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/bulk_planning_form.h ${AREA_DIR}/bulk_planning_form.cpp
  ${AREA_DIR}/calendar_day_cell.h ${AREA_DIR}/calendar_day_cell.cpp
  ${AREA_DIR}/calendar_event_form.h ${AREA_DIR}/calendar_event_form.cpp
  ${AREA_DIR}/calendar_palette.h ${AREA_DIR}/calendar_palette.cpp
  ${AREA_DIR}/employee_calendar.h ${AREA_DIR}/employee_calendar.cpp
  ${AREA_DIR}/employee_calendar_agenda.cpp
  ${AREA_DIR}/employee_calendar_grid.cpp
  ${AREA_DIR}/employee_calendar_selector.cpp
  ${AREA_DIR}/employee_selector_row.h ${AREA_DIR}/employee_selector_row.cpp
  ${AREA_DIR}/overtime_form.h ${AREA_DIR}/overtime_form.cpp
  ${AREA_DIR}/planner_widgets.h ${AREA_DIR}/planner_widgets.cpp)
