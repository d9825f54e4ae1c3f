# Copies the authored content folders that exist into the programs' folder.
# Run with -DSRC=<content folder> -DDST=<programs folder>.
foreach(dir media Veltrano configure localization)
  if(EXISTS "${SRC}/${dir}")
    file(COPY "${SRC}/${dir}" DESTINATION "${DST}")
  endif()
endforeach()
