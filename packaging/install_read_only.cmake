# The install test's prefix: cmake -DBUILD=<build> -DPREFIX=<prefix> -P install_read_only.cmake
# installs the build into a fresh prefix and takes every write permission off its Data/ folder, as
# a package installed by the administrator has it; with -DREMOVE=ON it removes the prefix again.
# Permissions are what the program goes by (it runs as root in CI, and root writes anyway).
if(EXISTS ${PREFIX})
    execute_process(COMMAND chmod -R u+w ${PREFIX} COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${PREFIX})
endif()
if(REMOVE)
    return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
if(NOT IS_DIRECTORY ${PREFIX}/share/lumoro/Data)
    message(FATAL_ERROR "the install left no share/lumoro/Data in ${PREFIX}")
endif()
execute_process(COMMAND chmod -R a-w ${PREFIX}/share/lumoro/Data COMMAND_ERROR_IS_FATAL ANY)
