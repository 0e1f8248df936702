target_sources(velmora_plugins PRIVATE
  ${AREA_DIR}/build_version_info.h ${AREA_DIR}/build_version_info.cpp
  ${AREA_DIR}/detached_process_launcher.h ${AREA_DIR}/detached_process_launcher.cpp
  ${AREA_DIR}/font_configuration_preload.h ${AREA_DIR}/font_configuration_preload.cpp
  ${AREA_DIR}/freedesktop_notifications.h ${AREA_DIR}/freedesktop_notifications.cpp
  ${AREA_DIR}/crypto/session_cipher.h ${AREA_DIR}/crypto/crypto_provider.h
  ${AREA_DIR}/crypto/lazy_crypto_provider.h ${AREA_DIR}/crypto/lazy_crypto_provider.cpp
  ${AREA_DIR}/module_entry.h
  ${AREA_DIR}/network/lazy_http_transport.h ${AREA_DIR}/network/lazy_http_transport.cpp
  ${AREA_DIR}/pdf/lazy_pdf_view_factory.h ${AREA_DIR}/pdf/lazy_pdf_view_factory.cpp
  ${AREA_DIR}/qt_file_dialogs.h ${AREA_DIR}/qt_file_dialogs.cpp
  ${AREA_DIR}/secret_service/secret_service_client.h
  ${AREA_DIR}/secret_service/secret_service_client.cpp
  ${AREA_DIR}/secret_service/secret_service_storage.h
  ${AREA_DIR}/secret_service/secret_service_storage.cpp
  ${AREA_DIR}/settings_preferences.h ${AREA_DIR}/settings_preferences.cpp
  ${AREA_DIR}/standard_app_support_folder.h ${AREA_DIR}/standard_app_support_folder.cpp)
# The version and build number are the build's; only this file needs them.
set_source_files_properties(${AREA_DIR}/build_version_info.cpp PROPERTIES
  COMPILE_DEFINITIONS "VELMORA_VERSION=\"${PROJECT_VERSION}\";VELMORA_BUILD_NUMBER=\"${VELMORA_BUILD_NUMBER}\"")
