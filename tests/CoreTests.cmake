# The core's GoogleTest suites: plain C++, built natively and with em++ for the web version
# (web/CMakeLists.txt), which runs them under node.
set(tests_dir ${PROJECT_SOURCE_DIR}/tests)

add_executable(calc_tests
  ${tests_dir}/calc/ParseNumbersTest.cpp
  ${tests_dir}/calc/CheckInputTest.cpp
  ${tests_dir}/calc/FieldsTest.cpp
  ${tests_dir}/calc/ValuesFragmentTest.cpp
  ${tests_dir}/calc/ParamBlockTest.cpp
  ${tests_dir}/calc/DividerPresetTest.cpp
  ${tests_dir}/calc/CalibrateTest.cpp
  ${tests_dir}/calc/FormulaScaleTest.cpp
  ${tests_dir}/calc/ResistorSeriesTest.cpp
  ${tests_dir}/calc/DividerDesignTest.cpp
  ${tests_dir}/calc/DisplayFormulaTest.cpp
  ${tests_dir}/calc/PartsListTest.cpp
  ${tests_dir}/calc/DisplayModelTest.cpp
  ${tests_dir}/calc/TextLinesTest.cpp
)
target_link_libraries(calc_tests PRIVATE marvesto_calc GTest::gtest_main)
target_include_directories(calc_tests PRIVATE ${tests_dir}/support)
set_target_properties(calc_tests PROPERTIES AUTOMOC OFF AUTOUIC OFF) # no Qt here
include(GoogleTest)
gtest_discover_tests(calc_tests DISCOVERY_TIMEOUT 60) # Wine may take seconds to start a program

add_executable(sheet_tests ${tests_dir}/sheet/PdfWriterTest.cpp ${tests_dir}/sheet/BuildSheetTest.cpp)
target_link_libraries(sheet_tests PRIVATE marvesto_sheet GTest::gtest_main)
target_include_directories(sheet_tests PRIVATE ${tests_dir}/support)
set_target_properties(sheet_tests PROPERTIES AUTOMOC OFF AUTOUIC OFF)
gtest_discover_tests(sheet_tests DISCOVERY_TIMEOUT 60)

# The command line's table is part of its program; the test takes it whole.
add_executable(lang_tests ${tests_dir}/lang/LanguageTest.cpp ${PROJECT_SOURCE_DIR}/cli/CliEnglish.cpp)
target_include_directories(lang_tests PRIVATE ${PROJECT_SOURCE_DIR}/cli ${tests_dir}/support)
target_link_libraries(lang_tests PRIVATE marvesto_english GTest::gtest_main)
target_compile_definitions(lang_tests PRIVATE MARVESTO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
set_target_properties(lang_tests PROPERTIES AUTOMOC OFF AUTOUIC OFF)
gtest_discover_tests(lang_tests DISCOVERY_TIMEOUT 60)

# The firmware fixtures are assembled by gpasm, the reference for PIC16 hex files, at build time.
find_program(GPASM gpasm REQUIRED)
set(fixture_hex)
foreach(fixture voltmeter688 voltmeter676 larger877 eeprom_worked)
  set(hex ${CMAKE_CURRENT_BINARY_DIR}/fixtures/${fixture}.hex)
  add_custom_command(OUTPUT ${hex}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fixtures
    COMMAND ${GPASM} -n -q -o ${hex} ${tests_dir}/firmware/fixtures/${fixture}.asm
    DEPENDS ${tests_dir}/firmware/fixtures/${fixture}.asm
    COMMENT "gpasm ${fixture}.asm")
  list(APPEND fixture_hex ${hex})
endforeach()
add_custom_target(firmware_fixtures DEPENDS ${fixture_hex})

add_executable(firmware_tests
  ${tests_dir}/firmware/HexImageTest.cpp
  ${tests_dir}/firmware/IntelHexTest.cpp
  ${tests_dir}/firmware/PicImageTest.cpp
  ${tests_dir}/firmware/BlockReaderTest.cpp
)
target_link_libraries(firmware_tests PRIVATE marvesto_firmware marvesto_files GTest::gtest_main)
target_compile_definitions(firmware_tests PRIVATE FIXTURE_DIR="${CMAKE_CURRENT_BINARY_DIR}/fixtures")
target_include_directories(firmware_tests PRIVATE ${tests_dir}/support)
set_target_properties(firmware_tests PROPERTIES AUTOMOC OFF AUTOUIC OFF)
add_dependencies(firmware_tests firmware_fixtures)
gtest_discover_tests(firmware_tests DISCOVERY_TIMEOUT 60)

# The file layer's pipes, devices, signals and links are the system's: node's view of the disk has
# none of them, and the page reads and writes no file but through the browser.
if(NOT EMSCRIPTEN)
  add_executable(files_tests ${tests_dir}/files/FilesTest.cpp)
  target_link_libraries(files_tests PRIVATE marvesto_files GTest::gtest_main)
  set_target_properties(files_tests PROPERTIES AUTOMOC OFF AUTOUIC OFF)
  gtest_discover_tests(files_tests DISCOVERY_TIMEOUT 60)
endif()
