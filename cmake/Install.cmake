# What `cmake --install` puts in place, the .deb, and the test of both. Included last from the top
# CMakeLists.txt, so that every program is already defined here.
include(GNUInstallDirs)

# Never changes once published: software centres know the program by it.
set(MARVESTO_APP_ID "io.github.marvesto.marvesto")

set(programs marvesto)
if(TARGET marvesto-cli)
  list(APPEND programs marvesto-cli)
endif()
# qt_standard_project_setup() gives installed programs an $ORIGIN library path; ours link only
# system libraries, and a Debian package keeps no private search path.
set_target_properties(${programs} PROPERTIES INSTALL_RPATH "")
install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/marvesto RENAME copyright)

add_subdirectory(data)
include(${CMAKE_CURRENT_LIST_DIR}/Packaging.cmake)
add_subdirectory(tests/install)
