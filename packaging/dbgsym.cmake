# Run by CPack after it made the package: kemo-dbgsym_VERSION_ARCH.ddeb beside it, with the debug symbols of
# the packaged binaries under /usr/lib/debug/.build-id, where debuggers and crash reporters look them up.
# The files carry SOURCE_DATE_EPOCH's time when it is set, so the same binaries give the same bytes.
set(out "${CPACK_PACKAGE_DIRECTORY}")
set(root "${CPACK_TOPLEVEL_DIRECTORY}/kemo-dbgsym")
file(REMOVE_RECURSE "${root}")
set(ids "")
foreach(binary IN LISTS CPACK_KEMO_DEBUG_BINARIES)
  execute_process(COMMAND readelf -n "${binary}" OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${binary} has no build id")
  endif()
  list(APPEND ids "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
  set(debug "${root}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
  get_filename_component(dir "${debug}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND objcopy --only-keep-debug --compress-debug-sections "${binary}" "${debug}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
list(JOIN ids " " ids)
file(WRITE "${root}/DEBIAN/control"
  "Package: ${CPACK_PACKAGE_NAME}-dbgsym\n"
  "Version: ${CPACK_PACKAGE_VERSION}\n"
  "Architecture: ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}\n"
  "Maintainer: ${CPACK_PACKAGE_CONTACT}\n"
  "Depends: ${CPACK_PACKAGE_NAME} (= ${CPACK_PACKAGE_VERSION})\n"
  "Section: debug\n"
  "Priority: optional\n"
  "Auto-Built-Package: debug-symbols\n"
  "Package-Type: ddeb\n"
  "Build-Ids: ${ids}\n"
  "Description: debug symbols for ${CPACK_PACKAGE_NAME}\n")
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
foreach(entry IN LISTS entries ITEMS "${root}")
  if(IS_DIRECTORY "${entry}")
    file(CHMOD "${entry}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
         WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD "${entry}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${entry}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
set(ddeb "${out}/${CPACK_PACKAGE_NAME}-dbgsym_${CPACK_PACKAGE_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.ddeb")
execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${root}" "${ddeb}" OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)
