# The private PostgreSQL server of the test run (tests/pgserver/pg-test-server): a CTest
# fixture starts it before the first test that needs it and stops it after the last.
# Its folder is fixed for this build folder, so a server left behind by a killed run is
# found and stopped by the next start, and short, so that its socket's path fits.
string(MD5 TOLVANE_PG_BUILD_HASH "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${TOLVANE_PG_BUILD_HASH}" 0 12 TOLVANE_PG_BUILD_HASH)
set(TOLVANE_PG_DIR "/tmp/tolvane-pg-${TOLVANE_PG_BUILD_HASH}")
set(TOLVANE_PG_PORT 54329)
set(TOLVANE_PG_URI "postgresql:///tolvane_test?host=${TOLVANE_PG_DIR}&port=${TOLVANE_PG_PORT}&user=postgres")
set(TOLVANE_PG_SCRIPT "${CMAKE_SOURCE_DIR}/tests/pgserver/pg-test-server")

add_test(NAME pg_server_start COMMAND ${TOLVANE_PG_SCRIPT} start ${TOLVANE_PG_DIR})
add_test(NAME pg_server_stop COMMAND ${TOLVANE_PG_SCRIPT} stop ${TOLVANE_PG_DIR})
set_tests_properties(pg_server_start PROPERTIES FIXTURES_SETUP tolvane_pg TIMEOUT 120)
set_tests_properties(pg_server_stop PROPERTIES FIXTURES_CLEANUP tolvane_pg TIMEOUT 60)

# tolvane_pg_test(<name> SOURCES <files...> LIBS <targets...>)
# A test that runs against the test server, whose URI it reads from TOLVANE_TEST_DATABASE.
function(tolvane_pg_test name)
  tolvane_test(${name} ${ARGN})
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "TOLVANE_TEST_DATABASE=${TOLVANE_PG_URI}")
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED tolvane_pg)
endfunction()

# tolvane_engines_test(<name> SOURCES <files...> LIBS <targets...>)
# A test whose cases run on the file and on the test server alike, as a data row of
# each (tests/db/EngineTestSupport.h).
function(tolvane_engines_test name)
  tolvane_pg_test(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/db ${CMAKE_SOURCE_DIR}/tests/db/postgres)
endfunction()
