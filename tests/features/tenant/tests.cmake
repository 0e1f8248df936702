velmora_add_test(tests_tenant tst_dialog_saves
  SOURCES ${AREA_DIR}/tst_dialog_saves.cpp ${AREA_DIR}/dues/presentation/dues_dialog_support.h)
velmora_add_test(tests_tenant tst_service_counts)
