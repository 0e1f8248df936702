target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/basic_input_formatters.h ${AREA_DIR}/basic_input_formatters.cpp
  ${AREA_DIR}/date_range.h
  ${AREA_DIR}/input_rules.h ${AREA_DIR}/input_rules.cpp
  ${AREA_DIR}/text_input_formatter.h
  ${AREA_DIR}/turkish_currency_input_formatter.h ${AREA_DIR}/turkish_currency_input_formatter.cpp
  ${AREA_DIR}/turkish_phone_input_formatter.h ${AREA_DIR}/turkish_phone_input_formatter.cpp)
