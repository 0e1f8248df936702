target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/finance_aging_model.h ${AREA_DIR}/finance_aging_model.cpp
  ${AREA_DIR}/finance_analytics_model.h ${AREA_DIR}/finance_analytics_model.cpp
  ${AREA_DIR}/finance_metric_model.h ${AREA_DIR}/finance_metric_model.cpp
  ${AREA_DIR}/finance_monthly_trend_model.h ${AREA_DIR}/finance_monthly_trend_model.cpp
  ${AREA_DIR}/finance_number.h ${AREA_DIR}/finance_number.cpp
  ${AREA_DIR}/finance_repository.h ${AREA_DIR}/finance_repository.cpp)
