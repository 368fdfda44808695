# Build helpers shared by every folder.
#
# flagstone_library(NAME [DEPS targets...] [EXCLUDE regex] [NO_GUARD] [UNITY [ALONE sources...]]
#                   [OPTIONS flags...])
#   One static library from every .cpp below the folder, except tests
#   (*_test.cpp), fuzz targets (*_fuzz.cpp), program entries (*_main.cpp) and
#   paths matching EXCLUDE. Tests beside the code become NAME_tests, one ctest
#   entry per test case; fuzz targets get a seed-replay test (see below).
#   Unless NO_GUARD is given, the sources see host_guard.h first, which keeps
#   code above the platform layer off the C library's files, clock, random
#   numbers, environment and process exit. OPTIONS are compile options of the
#   library's own sources (not of its tests). UNITY: the library's sources
#   may be compiled in groups (see flagstone_unity_groups), except those
#   named after ALONE, which define an internal name that another source of
#   the library defines too.

# Warnings are errors only where asked for (FLAGSTONE_WERROR, which make test
# turns on): a player's or a distribution's build with a newer compiler must
# not fail on a warning that compiler has newly learnt.
set(FLAGSTONE_WARNINGS -Wall -Wextra)
if(FLAGSTONE_WERROR)
  list(APPEND FLAGSTONE_WARNINGS -Werror)
endif()
set(FLAGSTONE_GUARD ${CMAKE_SOURCE_DIR}/platform/host_guard.h)
# What nearly every test includes. Every target of a tree is compiled with the
# same flags, so each tree precompiles the guard once and the test headers once
# (in the first target that needs them) and the other targets reuse those: a
# precompiled header is some 100 MB, one per target filled the disk.
set(FLAGSTONE_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h> <cstdint> <cstring> <functional>
    <memory> <string> <vector> <filesystem> <fstream>)

# Precompiles HEADERS for TARGET, or reuses them from the first target that
# precompiled them (remembered in the global property HOST_PROPERTY).
function(flagstone_shared_precompiled_headers target host_property)
  get_property(host GLOBAL PROPERTY ${host_property})
  if(host)
    target_precompile_headers(${target} REUSE_FROM ${host})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ${host_property} ${target})
  endif()
endfunction()

# With FLAGSTONE_UNITY on, the sources of a library that allows it (UNITY)
# are compiled a group at a time (a unity build): the precompiled standard
# headers every source starts with are then loaded once per group instead of
# once per file, which was most of the build's time. A source's group is
# chosen by a hash of its path, so adding or removing a file never moves the
# others into other company: a clash of two files' internal names can only
# appear where a file is new, in the build of whoever adds it. A source that
# must stay alone is named after ALONE in its library's flagstone_library.
function(flagstone_unity_groups target alone)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  foreach(source ${ARGN})
    if(source IN_LIST alone)
      continue()
    endif()
    string(MD5 hash ${source})
    string(SUBSTRING ${hash} 0 6 head)
    math(EXPR group "0x${head} % ${FLAGSTONE_UNITY_GROUPS}")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

function(flagstone_library name)
  cmake_parse_arguments(ARG "NO_GUARD;UNITY" "EXCLUDE" "DEPS;OPTIONS;ALONE" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(sources "")
  set(tests "")
  set(fuzzers "")
  foreach(f ${all})
    if(ARG_EXCLUDE AND f MATCHES "${ARG_EXCLUDE}")
      continue()
    endif()
    if(f MATCHES "_test\\.cpp$")
      list(APPEND tests ${f})
    elseif(f MATCHES "_fuzz\\.cpp$")
      list(APPEND fuzzers ${f})
    elseif(f MATCHES "_main\\.cpp$")
    else()
      list(APPEND sources ${f})
    endif()
  endforeach()

  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} ${scope} ${ARG_DEPS})
  if(sources)
    target_compile_options(${name} PRIVATE ${FLAGSTONE_WARNINGS} ${ARG_OPTIONS})
    if(FLAGSTONE_UNITY AND ARG_UNITY)
      flagstone_unity_groups(${name} "${ARG_ALONE}" ${sources})
    endif()
    if(NOT ARG_NO_GUARD)
      # Precompiled, since every source of the library starts with it; shared
      # only with libraries of the same options (optimisation is part of it).
      string(MAKE_C_IDENTIFIER "FLAGSTONE_GUARD_PCH_HOST${ARG_OPTIONS}" host_property)
      flagstone_shared_precompiled_headers(${name} ${host_property} ${FLAGSTONE_GUARD})
    endif()
  endif()

  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gtest_main GTest::gmock)
    flagstone_shared_precompiled_headers(${name}_tests FLAGSTONE_TEST_PCH_HOST ${FLAGSTONE_TEST_HEADERS})
    # Test code is built without optimisation in every tree: it is compiled
    # twice by make test and its own speed does not matter; the library under
    # test keeps the tree's optimisation.
    target_compile_options(${name}_tests PRIVATE ${FLAGSTONE_WARNINGS} -O0)
    target_compile_definitions(${name}_tests PRIVATE
      FLAGSTONE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" FLAGSTONE_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${name}_tests
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "PLATFORM_FRONTEND=null" TIMEOUT 120)
  endif()

  foreach(f ${fuzzers})
    get_filename_component(base ${f} NAME_WE)
    flagstone_fuzzer(${base} ${CMAKE_CURRENT_SOURCE_DIR}/${f} ${name})
  endforeach()
endfunction()

# A fuzz target defines LLVMFuzzerTestOneInput. With FLAGSTONE_FUZZ (clang)
# it becomes a libFuzzer program; otherwise it is linked with a driver that
# replays its seed folder (NAME_seeds beside the source, in whichever
# subfolder that lies) as a test. In a sanitizer tree the replay stops at
# the first report of either sanitizer, so that a seed with undefined
# behaviour fails its test.
function(flagstone_fuzzer name source lib)
  get_filename_component(source_dir ${source} DIRECTORY)
  set(seeds ${source_dir}/${name}_seeds)
  if(FLAGSTONE_FUZZ)
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${lib})
    set_property(GLOBAL APPEND PROPERTY FLAGSTONE_FUZZERS "${name}|${seeds}")
  else()
    add_executable(${name}_replay ${source} ${CMAKE_SOURCE_DIR}/tools/fuzz/replay_main.cpp)
    target_link_libraries(${name}_replay PRIVATE ${lib})
    target_compile_options(${name}_replay PRIVATE ${FLAGSTONE_WARNINGS})
    add_test(NAME ${name}.seeds COMMAND ${name}_replay ${seeds})
    set_tests_properties(${name}.seeds PROPERTIES TIMEOUT 300 ENVIRONMENT
      "PLATFORM_FRONTEND=null;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;ASAN_OPTIONS=halt_on_error=1")
  endif()
endfunction()

# flagstone_program(NAME SOURCE... LIBS targets...)
function(flagstone_program name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_compile_options(${name} PRIVATE ${FLAGSTONE_WARNINGS} -include ${FLAGSTONE_GUARD})
endfunction()

# flagstone_benchmark(NAME SOURCE LIBS targets...): built always, run by make bench.
function(flagstone_benchmark name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  if(NOT FLAGSTONE_BENCH)
    return()
  endif()
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  target_compile_options(${name} PRIVATE ${FLAGSTONE_WARNINGS})
endfunction()
