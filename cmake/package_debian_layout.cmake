# Run by CPack after installing into its staging folder: lays the files out as Debian keeps a
# game. The program goes under games/ (policy puts games there, and Debian's PATH has it), the
# manual pages are compressed, and the copyright file and the changelog join the documents.
# Everything compressed with gzip -9n (no name or time stamp), so the package is reproducible.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

function(compress file)
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Cannot compress ${file}")
  endif()
endfunction()

file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/tossaroo" "${usr}/games/tossaroo")
file(GLOB left_in_bin "${usr}/bin/*")
if(NOT left_in_bin)
  file(REMOVE_RECURSE "${usr}/bin")
endif()

file(GLOB_RECURSE pages "${usr}/share/man/man*/*.[0-9]")
foreach(page IN LISTS pages)
  compress("${page}")
endforeach()

set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
file(COPY "${CPACK_TOSSAROO_DOC_FILES}/copyright" "${CPACK_TOSSAROO_DOC_FILES}/changelog"
  DESTINATION "${doc}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
compress("${doc}/changelog")
