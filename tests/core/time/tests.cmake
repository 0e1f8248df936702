velmora_add_test(tst_timer_factory SOURCES ${AREA_DIR}/tst_timer_factory.cpp)
