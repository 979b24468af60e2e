# Runs the header tool over a module's headers and compiles what it writes into the module.
#   mossgrave_reflect(<target> MODULE <Name> PACKAGE </Script/Name> API <NAME_API> ROOT <include root>
#                     HEADERS <h>... [USES <Module>...])
# Only headers that include their .generated.h carry reflected types. USES names the reflected modules whose
# types the headers' members may use (besides CoreUObject's, which the tool knows).
#
# Each header has a rule of its own, whose output is a stamp: the tool rewrites only generated files whose
# text changes, so an edit regenerates that header alone, recompiles only what changed, and nothing reruns
# when nothing changed. The module's manifest of reflected types, <Module>.reflected beside its generated
# files, has a rule over all its headers (it also reports markup in a header that lacks its .generated.h
# include, which has no rule of its own); the header rules read the manifests of their own module and of the
# USES modules, which the target-level dependencies bring up to date first.
function(mossgrave_reflect target)
  cmake_parse_arguments(R "" "MODULE;PACKAGE;API;ROOT" "HEADERS;USES" ${ARGN})
  set(out_dir ${CMAKE_BINARY_DIR}/Generated/${R_MODULE})
  set(reflected "")
  foreach(header IN LISTS R_HEADERS)
    file(STRINGS ${header} marks REGEX "\\.generated\\.h\"")
    if(marks)
      list(APPEND reflected ${header})
    endif()
  endforeach()

  set(manifest ${out_dir}/${R_MODULE}.reflected)
  add_custom_command(
    OUTPUT ${manifest}.stamp
    BYPRODUCTS ${manifest}
    COMMAND MossgraveHeaderTool --manifest-only --write-manifest ${manifest} --stamp ${manifest}.stamp ${R_HEADERS}
    DEPENDS MossgraveHeaderTool ${R_HEADERS}
    COMMENT "Listing the reflected types of ${R_MODULE}"
    VERBATIM)
  add_custom_target(${R_MODULE}ReflectedTypes DEPENDS ${manifest}.stamp)
  set_property(GLOBAL PROPERTY MOSSGRAVE_MANIFEST_${R_MODULE} ${manifest})

  set(manifests --manifest ${manifest})
  foreach(used IN LISTS R_USES)
    get_property(used_manifest GLOBAL PROPERTY MOSSGRAVE_MANIFEST_${used})
    if(NOT used_manifest)
      message(FATAL_ERROR "mossgrave_reflect(${target}): USES ${used}, which is not a reflected module declared before it")
    endif()
    list(APPEND manifests --manifest ${used_manifest})
    add_dependencies(${R_MODULE}ReflectedTypes ${used}ReflectedTypes)
  endforeach()
  add_dependencies(${target} ${R_MODULE}ReflectedTypes)

  set(sources "")
  set(stamps "")
  set(seen "")
  foreach(header IN LISTS reflected)
    get_filename_component(stem ${header} NAME_WE)
    # A second header of the same name would write the same files; the manifest rule reports it.
    if(stem IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${stem})
    set(stamp ${out_dir}/${stem}.reflect.stamp)
    add_custom_command(
      OUTPUT ${stamp}
      BYPRODUCTS ${out_dir}/${stem}.generated.h ${out_dir}/${stem}.gen.cpp
      COMMAND MossgraveHeaderTool --module ${R_MODULE} --package ${R_PACKAGE} --api ${R_API}
              --root ${R_ROOT} --output ${out_dir} ${manifests} --stamp ${stamp} ${header}
      DEPENDS MossgraveHeaderTool ${header}
      COMMENT "Reflecting ${header}"
      VERBATIM)
    list(APPEND sources ${out_dir}/${stem}.gen.cpp)
    list(APPEND stamps ${stamp})
  endforeach()
  if(sources)
    target_sources(${target} PRIVATE ${stamps} ${sources})
  endif()
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "UTILITY")
    target_include_directories(${target} PUBLIC ${out_dir})
  endif()
endfunction()

# Links libraries whole: their registration objects are reached only through static initialisation.
function(mossgrave_link_whole target scope)
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()
