# What keeps a clean build short (CI builds everything from scratch on two cores):
# sources compiled in batches ("unity" builds), precompiled standard library and test
# framework headers, the LLVM linker when there is one and, on request, line-only debug
# information. Each is a cache option, so a developer can turn one off for a build folder.

# Batches share the parsing of their headers and the code of the templates they all use.
# A batch is plain concatenation: two files of one target cannot both define the same name
# in an anonymous namespace. A file that clashes with another is either renamed or listed in
# cmake/unity-build-skips.txt, which compiles it on its own.
option(VT_UNITY_BUILD "Compile each target's sources in batches" ON)
set(VT_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch when VT_UNITY_BUILD is on")
set(CMAKE_UNITY_BUILD ${VT_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${VT_UNITY_BATCH_SIZE})

option(VT_PRECOMPILED_HEADERS "Precompile the standard library and test framework headers" ON)

# Full debug information makes up about a third of the compile time and most of the link
# time; line tables alone still give backtraces with file and line (scripts/test.sh uses them).
set(VT_DEBUG_INFO full CACHE STRING "Debug information: full (-g) or lines (-g1)")
set_property(CACHE VT_DEBUG_INFO PROPERTY STRINGS full lines)
if(VT_DEBUG_INFO STREQUAL "lines")
  add_compile_options(-g1)
endif()

find_program(VT_LLD_LINKER ld.lld)
option(VT_USE_LLD "Link with ld.lld (much faster than the default linker on the test programs)" ON)
if(VT_USE_LLD AND VT_LLD_LINKER)
  add_link_options(-fuse-ld=lld)
endif()

# With precompiled headers ccache needs to see them as includes and to ignore their
# time stamps, or no compile would ever hit the cache.
if(CCACHE_PROGRAM AND VT_PRECOMPILED_HEADERS)
  set(CMAKE_C_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
  add_compile_options(-fpch-preprocess)
endif()

# The standard headers most sources include. A header is reused only by a compile whose
# code-relevant flags match its donor's: libraries (-fPIC) and test programs (-fPIE, with the
# test framework's defines) each get their own.
set(VT_PCH_STANDARD_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream>
  <functional> <list> <map> <memory> <optional> <set> <sstream> <string> <unordered_map>
  <utility> <vector>)

if(VT_PRECOMPILED_HEADERS)
  # The browser and sound libraries compile with -pthread, which only defines _REENTRANT (a
  # no-op for glibc in C++) but would still set their compiles apart from the donors'.
  add_compile_options(-pthread)
  set(vt_pch_source "${CMAKE_BINARY_DIR}/vt_pch_donor.cpp")
  if(NOT EXISTS "${vt_pch_source}")
    file(WRITE "${vt_pch_source}" "// Compiled only to build the shared precompiled headers.\n")
  endif()

  add_library(vt_pch_library OBJECT "${vt_pch_source}")
  set_target_properties(vt_pch_library PROPERTIES UNITY_BUILD OFF)
  target_precompile_headers(vt_pch_library PRIVATE ${VT_PCH_STANDARD_HEADERS})

  add_library(vt_pch_test OBJECT "${vt_pch_source}")
  set_target_properties(vt_pch_test PROPERTIES UNITY_BUILD OFF POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(vt_pch_test PRIVATE -fPIE)
  target_link_libraries(vt_pch_test PRIVATE GTest::gtest)
  target_precompile_headers(vt_pch_test PRIVATE ${VT_PCH_STANDARD_HEADERS} <gtest/gtest.h>)

  # Qt asks every compile that uses it for -fPIC, which overrides an executable's -fPIE: the
  # test programs that see Qt take their headers from a donor compiled the same way.
  add_library(vt_pch_test_pic OBJECT "${vt_pch_source}")
  set_target_properties(vt_pch_test_pic PROPERTIES UNITY_BUILD OFF POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(vt_pch_test_pic PRIVATE -fPIE -fPIC)
  target_link_libraries(vt_pch_test_pic PRIVATE GTest::gtest)
  target_precompile_headers(vt_pch_test_pic PRIVATE ${VT_PCH_STANDARD_HEADERS} <gtest/gtest.h>)
endif()

# vt_reuse_test_pch(<target>): the test program compiles against the shared test headers.
function(vt_reuse_test_pch target)
  if(VT_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM vt_pch_test)
  endif()
endfunction()

# vt_finish_build_speed(<dir>): every static, shared or object library under <dir> (but the
# donors) compiles against the shared standard headers, and every file listed in
# cmake/unity-build-skips.txt stays out of its target's batches. Run once all folders are
# added, so a target added anywhere needs nothing of its own.
function(vt_finish_build_speed dir)
  set(list_file "${PROJECT_SOURCE_DIR}/cmake/unity-build-skips.txt")
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list_file}")
  file(STRINGS "${list_file}" skips REGEX "^[^#]")
  list(TRANSFORM skips PREPEND "${PROJECT_SOURCE_DIR}/")
  vt_finish_targets_in("${dir}" "${skips}")
endfunction()

# vt_sees_qt(<target> <out>): whether <target> links Qt, directly or through its libraries.
function(vt_sees_qt target out)
  set(seen "")
  set(todo ${target})
  set(found FALSE)
  while(todo AND NOT found)
    list(POP_FRONT todo t)
    # Qt's own targets are imported in the folders that find Qt, so they are known here by name.
    if(t MATCHES "^Qt5::")
      set(found TRUE)
      break()
    endif()
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(t_type ${t} TYPE)
    set(links "")
    if(NOT t_type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own ${t} LINK_LIBRARIES)
      if(own)
        list(APPEND links ${own})
      endif()
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND links ${iface})
    endif()
    foreach(l IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
      if(NOT l MATCHES "^\\$<")
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(vt_finish_targets_in dir skips)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(has_own ${target} PRECOMPILE_HEADERS)
    get_target_property(reuses ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(reuses STREQUAL "vt_pch_test")
      vt_sees_qt(${target} qt)
      if(qt)
        set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM vt_pch_test_pic)
      endif()
    endif()
    if(VT_PRECOMPILED_HEADERS AND NOT type STREQUAL "EXECUTABLE" AND NOT has_own AND NOT reuses)
      target_precompile_headers(${target} REUSE_FROM vt_pch_library)
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
      if(path IN_LIST skips)
        set_source_files_properties("${path}" TARGET_DIRECTORY ${target}
          PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    vt_finish_targets_in("${subdir}" "${skips}")
  endforeach()
endfunction()
