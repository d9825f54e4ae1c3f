# Copies the authored content folders that exist into the programs' folder.
# Run with -DSRC=<content folder> -DDST=<programs folder>. Mesh sources (*.mesh.xml) stay
# behind: the build writes the engine's binary meshes from them (content/CMakeLists.txt).
foreach(dir media Veltrano configure localization)
  if(EXISTS "${SRC}/${dir}")
    file(COPY "${SRC}/${dir}" DESTINATION "${DST}" PATTERN "*.mesh.xml" EXCLUDE)
  endif()
endforeach()
# The player's folder as shipped, apart from the player's own: the game lays down from it
# what a player's folder lacks.
file(COPY "${SRC}/Veltrano/" DESTINATION "${DST}/media/PlayerFolder")
