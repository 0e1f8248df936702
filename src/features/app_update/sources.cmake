target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/domain/app_release.h
  ${AREA_DIR}/domain/app_update_scope.h
  ${AREA_DIR}/domain/release_rules.h ${AREA_DIR}/domain/release_rules.cpp
  ${AREA_DIR}/domain/update_artifact.h ${AREA_DIR}/domain/update_artifact.cpp
  ${AREA_DIR}/domain/update_errors.h
  ${AREA_DIR}/data/app_update_service.h ${AREA_DIR}/data/app_update_service.cpp
  ${AREA_DIR}/data/app_update_settings.h ${AREA_DIR}/data/app_update_settings.cpp
  ${AREA_DIR}/data/file_sha256.h ${AREA_DIR}/data/file_sha256.cpp
  ${AREA_DIR}/data/update_http_client.h ${AREA_DIR}/data/update_http_client.cpp)
# The update server, its key and key identifier are the build's; only this file needs them.
set(update_settings_definitions
  "VELMORA_UPDATE_MANIFEST_URL=\"${VELMORA_UPDATE_MANIFEST_URL}\""
  "VELMORA_UPDATE_PUBLIC_KEY=\"${VELMORA_UPDATE_PUBLIC_KEY}\""
  "VELMORA_UPDATE_KEY_ID=\"${VELMORA_UPDATE_KEY_ID}\"")
if(VELMORA_UPDATE_STAND_IN)
  list(APPEND update_settings_definitions VELMORA_UPDATE_STAND_IN)
endif()
set_source_files_properties(${AREA_DIR}/data/app_update_settings.cpp PROPERTIES
  COMPILE_DEFINITIONS "${update_settings_definitions}")
target_sources(velmora_ui PRIVATE
  ${AREA_DIR}/presentation/app_update_banner.h ${AREA_DIR}/presentation/app_update_banner.cpp
  ${AREA_DIR}/presentation/app_update_dialog.h ${AREA_DIR}/presentation/app_update_dialog.cpp
  ${AREA_DIR}/presentation/app_update_gate.h ${AREA_DIR}/presentation/app_update_gate.cpp
  ${AREA_DIR}/presentation/update_progress_bar.h ${AREA_DIR}/presentation/update_progress_bar.cpp)
