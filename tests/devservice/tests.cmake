velmora_add_test(tst_demo_service SOURCES ${AREA_DIR}/tst_demo_service.cpp LIBS devservice_demo)
target_compile_definitions(tst_demo_service PRIVATE DEVSERVICE_SEED_DIR="${DEVSERVICE_SEED_DIR}")
add_dependencies(tst_demo_service devservice_seed)
velmora_add_test(tst_record_routes SOURCES ${AREA_DIR}/tst_record_routes.cpp LIBS devservice_demo)
