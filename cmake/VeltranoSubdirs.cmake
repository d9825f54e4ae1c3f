# Adds each listed folder that has a CMakeLists.txt, so an area can be added by
# creating its folder without touching its parent.
function(vt_add_subdirs)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory("${dir}")
    endif()
  endforeach()
endfunction()
