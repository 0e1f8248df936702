target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/health_json.h ${AREA_DIR}/health_json.cpp
  ${AREA_DIR}/health_component_model.h ${AREA_DIR}/health_component_model.cpp
  ${AREA_DIR}/notification_failure_model.h ${AREA_DIR}/notification_failure_model.cpp
  ${AREA_DIR}/system_health_model.h ${AREA_DIR}/system_health_model.cpp
  ${AREA_DIR}/system_health_repository.h ${AREA_DIR}/system_health_repository.cpp
  ${AREA_DIR}/system_health_state.h ${AREA_DIR}/system_health_state.cpp)
