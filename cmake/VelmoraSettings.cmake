# One interface target carries the compiler settings every target of ours uses, the Qt-free host
# included (the Qt definitions are inert there).
add_library(velmora_settings INTERFACE)
target_compile_features(velmora_settings INTERFACE cxx_std_20)
target_compile_options(velmora_settings INTERFACE
  -Wall -Wextra -Wpedantic
  $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast -Woverloaded-virtual -Wnon-virtual-dtor>)
if(VELMORA_UNITY_BUILD)
  # GCC takes a class defined in a batched source for one defined in a header, and warns that a
  # member of a type from that source's anonymous namespace would break the ODR across sources.
  target_compile_options(velmora_settings INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endif()
if(VELMORA_DEBUG_INFO STREQUAL "lines")
  target_compile_options(velmora_settings INTERFACE $<$<CONFIG:Debug>:-g1>)
elseif(NOT VELMORA_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "VELMORA_DEBUG_INFO is \"${VELMORA_DEBUG_INFO}\": full or lines")
endif()
if(VELMORA_WARNINGS_AS_ERRORS)
  target_compile_options(velmora_settings INTERFACE -Werror)
endif()
target_compile_definitions(velmora_settings INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_STRICT_ITERATORS
  QT_USE_QSTRINGBUILDER)
# lld links our many executables several times faster than the default linker; used when present.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VELMORA_HAVE_LLD)
# A target that sets VELMORA_GNU_LD keeps the default linker outside Debug builds (app.so: see
# src/CMakeLists.txt).
if(VELMORA_HAVE_LLD)
  target_link_options(velmora_settings INTERFACE
    "$<$<NOT:$<AND:$<BOOL:$<TARGET_PROPERTY:VELMORA_GNU_LD>>,$<NOT:$<CONFIG:Debug>>>>:-fuse-ld=lld>")
endif()
if(VELMORA_SANITIZE)
  target_compile_options(velmora_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(velmora_settings INTERFACE -fsanitize=address,undefined)
endif()
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Sources include their own moc output, so moc's collection file of a target is all but empty:
# loading the precompiled header for it would cost more than the file. Call in the directory that
# made the targets (source properties belong to a directory).
function(velmora_skip_moc_collection_pch)
  foreach(target IN LISTS ARGN)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
