# Configures a tiny project that reflects two headers through cmake/HeaderTool.cmake with the built tool,
# builds it, touches one header and builds twice: that header's reflection must run once and then not at
# all, and the other header's never.
#   cmake -DTOOL=<tool> -DSOURCE_ROOT=<project> -DWORK=<dir> -DGENERATOR=<generator> -P IncrementalBuild.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/src)
foreach(name Alpha Beta)
  file(WRITE ${WORK}/src/${name}.h "#pragma once\n#include \"CoreMinimal.h\"\n#include \"${name}.generated.h\"\n\nUSTRUCT()\nstruct F${name}\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 Value = 0;\n};\n")
endforeach()
file(WRITE ${WORK}/src/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(Incremental NONE)
add_executable(MossgraveHeaderTool IMPORTED)
set_property(TARGET MossgraveHeaderTool PROPERTY IMPORTED_LOCATION \"${TOOL}\")
include(\"${SOURCE_ROOT}/cmake/HeaderTool.cmake\")
add_custom_target(Tiny ALL)
mossgrave_reflect(Tiny MODULE Tiny PACKAGE /Script/Tiny API TINY_API ROOT \${CMAKE_CURRENT_SOURCE_DIR}
  HEADERS \${CMAKE_CURRENT_SOURCE_DIR}/Alpha.h \${CMAKE_CURRENT_SOURCE_DIR}/Beta.h)
")

function(build label out)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${label}: the build failed:\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

function(expect_runs label output header expected)
  string(REGEX MATCHALL "Reflecting [^\n]*/${header}" runs "${output}")
  list(LENGTH runs count)
  if(NOT count EQUAL expected)
    message(FATAL_ERROR "${label}: ${header} was reflected ${count} times, expected ${expected}:\n${output}")
  endif()
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/build -G ${GENERATOR}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring with ${GENERATOR} failed:\n${output}")
endif()
build("first build" output)
expect_runs("first build" "${output}" Alpha.h 1)
expect_runs("first build" "${output}" Beta.h 1)
if(NOT EXISTS ${WORK}/build/Generated/Tiny/Alpha.gen.cpp OR NOT EXISTS ${WORK}/build/Generated/Tiny/Tiny.reflected)
  message(FATAL_ERROR "first build: no generated files or manifest in ${WORK}/build/Generated/Tiny")
endif()

# Past the file system's time resolution, so that the touch makes the header newer than its stamp.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
file(TOUCH ${WORK}/src/Alpha.h)
build("after the touch" output)
expect_runs("after the touch" "${output}" Alpha.h 1)
expect_runs("after the touch" "${output}" Beta.h 0)
build("once more" output)
expect_runs("once more" "${output}" Alpha.h 0)
expect_runs("once more" "${output}" Beta.h 0)
file(REMOVE_RECURSE ${WORK})
