# Shared settings for every target of the project's own code.

if(LUMORO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
if(LUMORO_SANITIZE_THREAD)
    if(LUMORO_SANITIZE)
        message(FATAL_ERROR "ThreadSanitizer cannot be combined with AddressSanitizer")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# Fuzzing (clang only): all code is instrumented for libFuzzer's coverage and checked by the
# sanitizers; only the fuzz targets link libFuzzer's main (lumoro_add_fuzz_target in fuzz/).
if(LUMORO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

include(LumoroLayers)

# Warnings are errors in our code; Qt and other imported headers are system headers and stay quiet.
function(lumoro_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-error=deprecated-declarations)
    target_compile_definitions(${target} PRIVATE
        QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_USE_QSTRINGBUILDER
        QT_NO_URL_CAST_FROM_STRING QT_NO_FOREACH)
endfunction()

# Each area (a top-level folder) is seen by code elsewhere only through its include root: a folder
# in the build tree holding a single link named after the area. A library hands its root on to the
# targets that link it, so code reaches the headers of its own area and of the areas below it
# (`#include "content/word_file.h"`), and the build refuses an include of an area above it.
function(lumoro_area_root out)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" area "${relative}")
    set(root ${PROJECT_BINARY_DIR}/include_roots/${area})
    if(NOT EXISTS ${root}/${area})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${area} ${root}/${area} SYMBOLIC)
    endif()
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# lumoro_use_area_root(target): a target that is not one of the area's libraries sees its own area.
function(lumoro_use_area_root target)
    lumoro_area_root(root)
    target_include_directories(${target} PRIVATE ${root})
endfunction()

# lumoro_add_library(name SOURCES ... LIBS ...): a static library of one area.
function(lumoro_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    lumoro_area_root(root)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    lumoro_target_defaults(${name})
    lumoro_area_target(${name})
endfunction()

# lumoro_add_tests(name [GUI] SOURCES ... LIBS ...): one GoogleTest executable registered with CTest.
# GUI tests get a QApplication, the others a QCoreApplication; both run offscreen on the silent
# sound device (tests/support/test_environment.h).
function(lumoro_add_tests name)
    if(NOT LUMORO_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_GUI)
        set(test_main lumoro_test_main_gui)
    else()
        set(test_main lumoro_test_main_core)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${test_main} GTest::gtest GTest::gmock)
    lumoro_use_area_root(${name})
    target_compile_definitions(${name} PRIVATE
        LUMORO_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
    lumoro_target_defaults(${name})
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120)
endfunction()

# lumoro_add_benchmark(name SOURCES ... LIBS ...): a Google Benchmark executable under bench/.
function(lumoro_add_benchmark name)
    if(NOT LUMORO_BUILD_BENCHMARKS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
    lumoro_use_area_root(${name})
    lumoro_target_defaults(${name})
endfunction()
