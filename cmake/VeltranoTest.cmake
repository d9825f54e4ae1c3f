# vt_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [WINDOW])
# One test program per area; each GoogleTest case becomes a CTest test.
# WINDOW marks tests that need an X display (the test command provides Xvfb).
function(vt_add_test)
  cmake_parse_arguments(T "WINDOW" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  vt_reuse_test_pch(${T_NAME})
  # The test framework's checks expand to an if/else built so that a check under a bare if
  # binds as it reads; the compiler still warns at every such use, wrongly for these macros.
  target_compile_options(${T_NAME} PRIVATE -Wno-dangling-else)
  # Test files one by one: nearly every one has its own Fixture and sheet text in an
  # anonymous namespace, which batching would make clash.
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests"
    UNITY_BUILD OFF)
  # Where the built programs and the sources are, for tests that read them.
  target_compile_definitions(${T_NAME} PRIVATE VT_BIN_DIR_PATH="${VT_BIN_DIR}" VT_SOURCE_DIR_PATH="${PROJECT_SOURCE_DIR}")
  set(labels unit)
  set(lock "")
  if(T_WINDOW)
    set(labels window)
    # Window tests share one X server and its one pointer, which some of them move: they
    # take turns, so one test's pointer and frames never land in another's window.
    set(lock RESOURCE_LOCK x_display)
    if(VT_WINDOW_TEST_PRELOAD)
      list(APPEND lock ENVIRONMENT_MODIFICATION "LD_PRELOAD=set:${VT_WINDOW_TEST_PRELOAD}")
    endif()
  endif()
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/tests"
    PROPERTIES LABELS "${labels}" ENVIRONMENT "VT_BIN_DIR=${VT_BIN_DIR}" TIMEOUT 300 ${lock}
    DISCOVERY_TIMEOUT 60)
endfunction()
