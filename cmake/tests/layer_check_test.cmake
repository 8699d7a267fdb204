# Configures two small projects of three areas (low, mid, high) with the layer check: one whose
# links follow the order, which must configure, and one whose lowest area links the highest, which
# must fail and name the link. Run with -DLUMORO_CMAKE_DIR=<cmake folder> -DWORK_DIR=<scratch>.
file(REMOVE_RECURSE ${WORK_DIR})

function(configure name lowLinks expectFailure)
    set(source ${WORK_DIR}/${name})
    file(MAKE_DIRECTORY ${source})
    file(WRITE ${source}/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(layers LANGUAGES NONE)
include(${LUMORO_CMAKE_DIR}/LumoroLayers.cmake)
add_library(mid_lib INTERFACE)
lumoro_area_target(mid_lib mid)
add_library(high_lib INTERFACE)
target_link_libraries(high_lib INTERFACE mid_lib)
lumoro_area_target(high_lib high)
add_library(low_lib INTERFACE)
target_link_libraries(low_lib INTERFACE ${lowLinks})
lumoro_area_target(low_lib low)
lumoro_check_layers(low mid high)
")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${source}/build
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(expectFailure)
        if(result EQUAL 0)
            message(FATAL_ERROR "${name}: configured although low_lib links high_lib")
        endif()
        if(NOT errors MATCHES "low_lib \\(low\\) links high_lib \\(high\\), an area above it")
            message(FATAL_ERROR "${name}: failed without naming the link:\n${errors}")
        endif()
    elseif(NOT result EQUAL 0)
        message(FATAL_ERROR "${name}: a link down the layers was refused:\n${errors}")
    endif()
endfunction()

configure(downward "" FALSE)
configure(upward "high_lib" TRUE)
message(STATUS "layer check: a lower area linking a higher one fails the configuration")
