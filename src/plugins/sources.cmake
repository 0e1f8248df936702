target_sources(velmora_plugins PRIVATE
  ${AREA_DIR}/freedesktop_notifications.h ${AREA_DIR}/freedesktop_notifications.cpp
  ${AREA_DIR}/pdf/lazy_pdf_view_factory.h ${AREA_DIR}/pdf/lazy_pdf_view_factory.cpp
  ${AREA_DIR}/keychain_secure_storage.h ${AREA_DIR}/keychain_secure_storage.cpp
  ${AREA_DIR}/settings_preferences.h ${AREA_DIR}/settings_preferences.cpp)
