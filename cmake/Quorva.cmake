# Shared build helpers: every folder declares its targets through these so
# warnings, sanitizers and test registration stay uniform.

set(QUORVA_WARNINGS -Wall -Wextra -Wpedantic)

if(QUORVA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Shared libraries: every executable links only its own objects and names the
# libraries, instead of carrying a copy of each (with the sanitizers, some
# hundred megabytes per test binary). They all sit in one folder, so the
# loader searches one place. An executable or library is relinked when its
# own objects change, not each time a library it loads does.
if(QUORVA_SHARED_LIBS)
  set(QUORVA_LIBRARY_KIND SHARED)
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Calls within a library stay direct and can be inlined, as in a static one.
    set(QUORVA_LIBRARY_OPTIONS -fno-semantic-interposition)
  endif()
else()
  set(QUORVA_LIBRARY_KIND STATIC)
endif()

# Adds every listed subdirectory of the current source dir that has a
# CMakeLists.txt.
function(quorva_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Adds every immediate subdirectory that has a CMakeLists.txt, in name order.
function(quorva_add_all_subdirectories)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(dir IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# quorva_library(<name> SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# Creates target quorva_<name> with alias quorva::<name>. Headers are included
# by their path from the repository root, e.g. #include "platform/engine/Scene.h".
function(quorva_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  set(target quorva_${name})
  if(ARG_SOURCES)
    add_library(${target} ${QUORVA_LIBRARY_KIND} ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${QUORVA_WARNINGS} ${QUORVA_LIBRARY_OPTIONS})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_DEPS} ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_DEPS} ${ARG_DEPS})
  endif()
  add_library(quorva::${name} ALIAS ${target})
endfunction()

# quorva_executable(<name> SOURCES ... [DEPS ...])
function(quorva_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${QUORVA_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

# The tests' framework only where tests are built (scripts/run builds the client alone).
if(BUILD_TESTING OR NOT DEFINED BUILD_TESTING)
  find_package(GTest REQUIRED)
endif()
find_package(nlohmann_json REQUIRED)

# The headers nearly every test object reads, precompiled once for all test
# binaries. None of ours: a change to our headers never rebuilds it.
set(QUORVA_TEST_PCH_HEADERS
    <gtest/gtest.h> <nlohmann/json.hpp> <algorithm> <any> <array> <chrono> <cstdint>
    <filesystem> <fstream> <functional> <map> <memory> <optional> <set> <sstream> <string>
    <string_view> <unordered_map> <utility> <variant> <vector>)

# The target holding that header; made with the first test binary. Its flags
# are the test binaries' own, so they can all use its precompiled form.
function(quorva_test_pch)
  if(TARGET quorva_test_pch)
    return()
  endif()
  set(source ${PROJECT_BINARY_DIR}/quorva_test_pch.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(quorva_test_pch OBJECT ${source})
  # Threaded, like every test binary (a precompiled header is read only with
  # the same macros defined).
  target_compile_options(quorva_test_pch PRIVATE ${QUORVA_WARNINGS} -pthread)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # The compiler cache can store what reads it only without a time stamp in it.
    target_compile_options(quorva_test_pch PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  target_link_libraries(quorva_test_pch PRIVATE GTest::gtest nlohmann_json::nlohmann_json)
  target_precompile_headers(quorva_test_pch PRIVATE ${QUORVA_TEST_PCH_HEADERS})
endfunction()

# quorva_test_library(<name> SOURCES ... DEPS ...)
# A fixture's code shared by several test binaries of an area (tests_<name>),
# static and built like the binaries, which link gtest once themselves.
function(quorva_test_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  set(target tests_${name})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${QUORVA_WARNINGS} -pthread)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} quorva::test_support GTest::gtest
                                         nlohmann_json::nlohmann_json)
  quorva_test_pch()
  target_precompile_headers(${target} REUSE_FROM quorva_test_pch)
endfunction()

# quorva_test(<area> SOURCES ... DEPS ... [LABELS ...] [EACH_CASE [PARAM_LABEL l]])
# One GoogleTest binary per area (tests_<area>), registered with CTest; each
# links quorva::test_support (the doubles' code kept out of tests/support's
# headers).
# EACH_CASE: every case is a test of its own, side by side, named as the
# binary lists it; a value-parameterised case is named <prefix>/<its value>
# and also labelled PARAM_LABEL. The list is read from the binary when ctest
# starts (cmake/QuorvaTestCases.cmake), never while configuring or building.
function(quorva_test area)
  cmake_parse_arguments(ARG "EACH_CASE" "PARAM_LABEL" "SOURCES;DEPS;LABELS" ${ARGN})
  set(target tests_${area})
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${QUORVA_WARNINGS} -pthread)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} quorva::test_support GTest::gtest
                                          GTest::gtest_main GTest::gmock nlohmann_json::nlohmann_json)
  quorva_test_pch()
  target_precompile_headers(${target} REUSE_FROM quorva_test_pch)
  if(NOT ARG_EACH_CASE)
    add_test(NAME ${area} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${area} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT 600)
    return()
  endif()
  set(cases ${CMAKE_CURRENT_BINARY_DIR}/${target}_cases.cmake)
  file(GENERATE OUTPUT ${cases} CONTENT
"set(QUORVA_CASES_BINARY [==[$<TARGET_FILE:${target}>]==])
set(QUORVA_CASES_AREA ${area})
set(QUORVA_CASES_LABELS [==[${ARG_LABELS}]==])
set(QUORVA_CASES_PARAM_LABEL [==[${ARG_PARAM_LABEL}]==])
set(QUORVA_CASES_LIST [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_cases.txt]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/QuorvaTestCases.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${cases})
endfunction()

# quorva_fuzzer(<name> SOURCES ... DEPS ... [SECONDS n] [CORPUS dir])
# Built only with QUORVA_FUZZ (clang); registered as a CTest test labelled
# "fuzz" that runs for a fixed time over its seed corpus.
function(quorva_fuzzer name)
  cmake_parse_arguments(ARG "" "SECONDS;CORPUS" "SOURCES;DEPS" ${ARGN})
  if(NOT QUORVA_FUZZ)
    return()
  endif()
  if(NOT ARG_SECONDS)
    set(ARG_SECONDS 30)
  endif()
  set(target fuzz_${name})
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${QUORVA_WARNINGS} -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}_corpus)
  add_test(NAME fuzz_${name}
           COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
                   sh -c "mkdir -p '${work}' && exec '$<TARGET_FILE:${target}>' -max_total_time=${ARG_SECONDS} -timeout=10 -rss_limit_mb=2048 '${work}' '${ARG_CORPUS}'")
  set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()

# quorva_benchmark(<name> SOURCES ... DEPS ...)
# Also registered as a CTest test labelled "bench" that runs every case once,
# briefly, so a case that crashes, no longer builds its input or fails its own
# check (bench/support/Checks.h) fails; no timing is judged.
function(quorva_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  set(target bench_${name})
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${QUORVA_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  add_test(NAME ${target} COMMAND ${target} --benchmark_min_time=0.001 --benchmark_repetitions=1)
  set_tests_properties(${target} PROPERTIES LABELS bench TIMEOUT 600
    FAIL_REGULAR_EXPRESSION "check failed: ")
endfunction()
