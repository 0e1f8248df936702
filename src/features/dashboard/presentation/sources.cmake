target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/lazy_indexed_stack.h ${AREA_DIR}/lazy_indexed_stack.cpp)
