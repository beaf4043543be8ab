include(GoogleTest)

# pellimor_add_test(NAME name LABEL unit|integration|e2e [QT] SOURCES ... LIBS ...)
# One GoogleTest executable; every test case becomes a ctest test with the label, run offscreen with the
# dummy audio driver. QT gives the executable a main that creates the Qt application object first.
function(pellimor_add_test)
  cmake_parse_arguments(T "QT" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_QT)
    target_sources(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common/QtTestMain.cpp)
    target_link_libraries(${T_NAME} PRIVATE pellimor_platform Qt6::Widgets GTest::gtest)
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  # Test helpers are named from the root of the test tree ("cards/CardNotation.h"); the code under test
  # is reached only through the libraries the test links.
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 30
    PROPERTIES LABELS ${T_LABEL}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;PELLIMOR_REGISTRY_FILE=${CMAKE_BINARY_DIR}/test-registry.ini")
endfunction()
