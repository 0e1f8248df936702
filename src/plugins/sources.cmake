target_sources(velmora_plugins PRIVATE
  ${AREA_DIR}/freedesktop_notifications.h ${AREA_DIR}/freedesktop_notifications.cpp
  ${AREA_DIR}/pdf/lazy_pdf_view_factory.h ${AREA_DIR}/pdf/lazy_pdf_view_factory.cpp
  ${AREA_DIR}/secret_service/secret_session_cipher.h
  ${AREA_DIR}/secret_service/secret_session_cipher.cpp
  ${AREA_DIR}/secret_service/secret_service_client.h
  ${AREA_DIR}/secret_service/secret_service_client.cpp
  ${AREA_DIR}/secret_service/secret_service_storage.h
  ${AREA_DIR}/secret_service/secret_service_storage.cpp
  ${AREA_DIR}/settings_preferences.h ${AREA_DIR}/settings_preferences.cpp)
