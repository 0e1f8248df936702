target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/secure_document_data.h ${AREA_DIR}/secure_document_data.cpp)
