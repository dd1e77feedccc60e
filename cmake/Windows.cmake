# The Windows build (cross-compiled with mingw-w64, see docs/HACKING.md): programs that run from any
# folder with nothing installed.

# Qt, libstdc++, libgcc and winpthread all linked in: no DLL beside the programs.
add_link_options(-static)

# mingw's GCC 12 warns of an overlap inside std::string's own code at -O3 (GCC bug 105329),
# never in ours; newer compilers and the other build types are left as they are.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<CONFIG:Release>:-Wno-restrict>)
endif()

# The test programs can only be listed by running them, under Wine at test time.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# Icon, version and manifest of each program, added once every program is defined.
function(marvesto_windows_resources)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(ICOTOOL icotool REQUIRED)
  set(dir ${PROJECT_BINARY_DIR}/windows)
  set(pngs)
  # 20 and 40 pixels: the small (16-pixel) icon at 125 % and at 250 %.
  foreach(size IN ITEMS 16 20 24 32 40 48 64 256)
    add_custom_command(
      OUTPUT ${dir}/icon${size}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${dir}/icon${size}.png ${PROJECT_SOURCE_DIR}/assets/icon.svg
      DEPENDS ${PROJECT_SOURCE_DIR}/assets/icon.svg
      VERBATIM)
    list(APPEND pngs ${dir}/icon${size}.png)
  endforeach()
  set(ICON ${dir}/marvesto.ico)
  add_custom_command(OUTPUT ${ICON} COMMAND ${ICOTOOL} -c -o ${ICON} ${pngs} DEPENDS ${pngs} VERBATIM)
  add_custom_target(marvesto_windows_icon DEPENDS ${ICON})

  string(REPLACE "." "," VERSION_COMMAS "${PROJECT_VERSION},0")
  set(VERSION_DOTS "${PROJECT_VERSION}.0")
  file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE COPYRIGHT REGEX "^Copyright")
  foreach(program IN ITEMS marvesto marvesto-cli)
    if(NOT TARGET ${program})
      continue()
    endif()
    set(NAME ${program})
    if(program STREQUAL "marvesto")
      set(DESCRIPTION "Marvesto: блок параметров вольтметра на PIC16F676/688")
    else()
      set(DESCRIPTION "Marvesto: блок параметров из командной строки")
    endif()
    set(MANIFEST ${dir}/${program}.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.manifest.in ${MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc.in ${dir}/${program}.rc @ONLY)
    # In the folder that defines the program (marvesto-cli's is cli/), or the icon's changes pass it by.
    set_source_files_properties(${dir}/${program}.rc TARGET_DIRECTORY ${program} PROPERTIES OBJECT_DEPENDS
                                "${ICON};${MANIFEST}")
    target_sources(${program} PRIVATE ${dir}/${program}.rc)
    add_dependencies(${program} marvesto_windows_icon)
  endforeach()
  set_target_properties(marvesto PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
