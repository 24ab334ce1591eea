# Copies the level files and the starting save into the data directory.
file(GLOB levels ${SRC}/*.xml)
file(MAKE_DIRECTORY ${DEST})
foreach(f ${levels})
  file(COPY ${f} DESTINATION ${DEST})
endforeach()
