# Sanitizer and fuzzing builds.
#
# PELLIMOR_SANITIZE=address  builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (any
#                            report stops the program);
# PELLIMOR_SANITIZE=thread   builds everything with ThreadSanitizer (scripts/sanitize builds only the test
#                            programs that run threads);
# PELLIMOR_FUZZ=ON           adds the libFuzzer targets of fuzz/ (clang). With PELLIMOR_SANITIZE=address the
#                            libraries also carry the fuzzer's coverage, so one build folder serves the
#                            sanitized tests and the fuzz targets.
set(PELLIMOR_SANITIZE "" CACHE STRING "Sanitizers for the whole build: empty, address (with undefined) or thread")
set_property(CACHE PELLIMOR_SANITIZE PROPERTY STRINGS "" address thread)
option(PELLIMOR_FUZZ "Build the libFuzzer targets of fuzz/ (needs clang)" OFF)

if(PELLIMOR_SANITIZE STREQUAL "address")
  set(PELLIMOR_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all)
elseif(PELLIMOR_SANITIZE STREQUAL "thread")
  set(PELLIMOR_SANITIZER_FLAGS -fsanitize=thread)
elseif(NOT PELLIMOR_SANITIZE STREQUAL "")
  message(FATAL_ERROR "PELLIMOR_SANITIZE must be empty, address or thread, not '${PELLIMOR_SANITIZE}'")
endif()

if(PELLIMOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PELLIMOR_FUZZ needs clang (configure with CC=clang CXX=clang++)")
  endif()
  if(PELLIMOR_SANITIZE STREQUAL "thread")
    message(FATAL_ERROR "PELLIMOR_FUZZ goes with PELLIMOR_SANITIZE=address or none, not thread")
  endif()
  list(APPEND PELLIMOR_SANITIZER_FLAGS -fsanitize=fuzzer-no-link)
endif()

if(PELLIMOR_SANITIZER_FLAGS)
  add_compile_options(${PELLIMOR_SANITIZER_FLAGS} -fno-omit-frame-pointer)
  add_link_options(${PELLIMOR_SANITIZER_FLAGS})
endif()
