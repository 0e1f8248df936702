target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/secure_document_data.h ${AREA_DIR}/secure_document_data.cpp)
target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/picture_decoding.h ${AREA_DIR}/picture_decoding.cpp)
