# Runs the header tool over a module's headers and compiles what it writes into the module.
#   mossgrave_reflect(<target> MODULE <Name> PACKAGE </Script/Name> API <NAME_API> ROOT <include root> HEADERS <h>...)
# Only headers that include their .generated.h carry reflected types. The tool rewrites only the files whose
# text changes, so a header edit recompiles only its own generated code.
function(mossgrave_reflect target)
  cmake_parse_arguments(R "" "MODULE;PACKAGE;API;ROOT" "HEADERS" ${ARGN})
  set(out_dir ${CMAKE_BINARY_DIR}/Generated/${R_MODULE})
  set(outputs "")
  set(sources "")
  set(reflected "")
  foreach(header IN LISTS R_HEADERS)
    file(STRINGS ${header} marks REGEX "\\.generated\\.h\"")
    if(marks)
      get_filename_component(stem ${header} NAME_WE)
      list(APPEND outputs ${out_dir}/${stem}.generated.h ${out_dir}/${stem}.gen.cpp)
      list(APPEND sources ${out_dir}/${stem}.gen.cpp)
      list(APPEND reflected ${header})
    endif()
  endforeach()
  if(NOT reflected)
    return()
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND MossgraveHeaderTool --module ${R_MODULE} --package ${R_PACKAGE} --api ${R_API}
            --root ${R_ROOT} --output ${out_dir} ${reflected}
    DEPENDS MossgraveHeaderTool ${reflected}
    COMMENT "Reflecting ${R_MODULE}"
    VERBATIM)
  target_sources(${target} PRIVATE ${sources})
  target_include_directories(${target} PUBLIC ${out_dir})
endfunction()

# Links libraries whole: their registration objects are reached only through static initialisation.
function(mossgrave_link_whole target scope)
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()
