# tolvane_library(<name> DEPS <targets...>)
# A static library made of every .cpp/.h in the calling folder.
function(tolvane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# How long one test may run; the instrumented build (make test-sanitize) runs slower.
set(TOLVANE_TEST_TIMEOUT 300 CACHE STRING "Seconds one test executable may run")

# tolvane_test(<name> SOURCES <files...> LIBS <targets...>)
# One Qt Test executable and its CTest entry. Tests run offscreen, with their own
# program folder and settings store so that they never touch the user's.
function(tolvane_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TOLVANE_DATA_DIR=${CMAKE_SOURCE_DIR}/data;TOLVANE_BIN_DIR=${TOLVANE_BIN_DIR}"
    TIMEOUT ${TOLVANE_TEST_TIMEOUT})
endfunction()
