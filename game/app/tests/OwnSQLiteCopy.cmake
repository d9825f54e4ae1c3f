# The program keeps its SQLite to itself: were its copy's functions in the program's dynamic
# symbols, the web engine's shared SQLite would have its calls bound into them, mixing two
# copies' state. Run as: cmake -DPROGRAM=<program> -P OwnSQLiteCopy.cmake
execute_process(COMMAND nm -D --defined-only "${PROGRAM}" OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "nm could not read the symbols of ${PROGRAM}")
endif()
string(REGEX MATCHALL "[^\n]* sqlite3_[^\n]*" exported "${symbols}")
if(exported)
  list(LENGTH exported count)
  list(GET exported 0 first)
  message(FATAL_ERROR "${PROGRAM} exports ${count} SQLite functions (${first}): a shared library's SQLite would call them")
endif()
