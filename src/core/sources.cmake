target_sources(velmora_logic PRIVATE
  ${AREA_DIR}/async/background_pool.h ${AREA_DIR}/async/background_pool.cpp
  ${AREA_DIR}/async/futures.h
  ${AREA_DIR}/async/guarded.h
  ${AREA_DIR}/async/resident_thread.h
  ${AREA_DIR}/async/qt_pool_warmup.h ${AREA_DIR}/async/qt_pool_warmup.cpp
  ${AREA_DIR}/diagnostics/resident_memory.h ${AREA_DIR}/diagnostics/resident_memory.cpp
  ${AREA_DIR}/diagnostics/startup_trace.h ${AREA_DIR}/diagnostics/startup_trace.cpp
  ${AREA_DIR}/json/instant_rules.h ${AREA_DIR}/json/instant_rules.cpp
  ${AREA_DIR}/json/json_reader.h ${AREA_DIR}/json/json_reader.cpp
  ${AREA_DIR}/json/lenient_values.h ${AREA_DIR}/json/lenient_values.cpp
  ${AREA_DIR}/memory/freed_memory.h ${AREA_DIR}/memory/freed_memory.cpp
  ${AREA_DIR}/memory/heap_room.h ${AREA_DIR}/memory/heap_room.cpp
  ${AREA_DIR}/money/money.h ${AREA_DIR}/money/money.cpp
  ${AREA_DIR}/network/api_client.h ${AREA_DIR}/network/api_client.cpp
  ${AREA_DIR}/network/api_interceptor.h
  ${AREA_DIR}/network/api_path.h ${AREA_DIR}/network/api_path.cpp
  ${AREA_DIR}/network/api_request.h ${AREA_DIR}/network/api_request.cpp
  ${AREA_DIR}/network/company_scope.h ${AREA_DIR}/network/company_scope.cpp
  ${AREA_DIR}/network/http_error.h ${AREA_DIR}/network/http_error.cpp
  ${AREA_DIR}/network/http_transport.h
  ${AREA_DIR}/network/loopback_host.h ${AREA_DIR}/network/loopback_host.cpp
  ${AREA_DIR}/network/response_decoding.h
  ${AREA_DIR}/network/request_id_interceptor.h ${AREA_DIR}/network/request_id_interceptor.cpp
  ${AREA_DIR}/network/tenant_interceptor.h ${AREA_DIR}/network/tenant_interceptor.cpp
  ${AREA_DIR}/platform/platform_registry.h
  ${AREA_DIR}/platform/app_support_folder.h
  ${AREA_DIR}/platform/desktop_notifications.h
  ${AREA_DIR}/platform/file_picker_platform.h
  ${AREA_DIR}/platform/pdf_view_factory.h
  ${AREA_DIR}/platform/preferences.h
  ${AREA_DIR}/platform/process_launcher.h
  ${AREA_DIR}/platform/secure_storage.h
  ${AREA_DIR}/platform/signature_verifier.h
  ${AREA_DIR}/platform/version_info.h
  ${AREA_DIR}/security/process_dumping.h ${AREA_DIR}/security/process_dumping.cpp
  ${AREA_DIR}/security/turnstile_service.h ${AREA_DIR}/security/turnstile_service_stub.cpp
  ${AREA_DIR}/state/tenant_id_state.h ${AREA_DIR}/state/tenant_id_state.cpp
  ${AREA_DIR}/storage/token_storage.h ${AREA_DIR}/storage/token_storage.cpp)
