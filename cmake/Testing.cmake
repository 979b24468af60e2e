# A GoogleTest suite made of the sources of the calling folder and its Fixtures/ folder; the fixture headers
# are reflected into a package of the suite's own, "/Script/<name>", and may use the reflected types of the
# engine and its widget module, of the reflected modules the suite links (the game module, EnhancedInput,
# Niagara...) and of those USES names (reflected modules that come with the libraries linked).
#   mossgrave_add_test_suite(<name> LINK <libraries>... [USES <modules>...])
function(mossgrave_add_test_suite name)
  cmake_parse_arguments(S "" "" "LINK;USES" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/Fixtures/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${dir}/Fixtures/*.h)
  string(TOUPPER ${name} api)
  set(api ${api}_API)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${dir}/Fixtures ${PROJECT_SOURCE_DIR}/Tests/Core)
  target_compile_definitions(${name} PRIVATE ${api}=)
  set(uses Engine UMG ${S_USES})
  foreach(lib IN LISTS S_LINK)
    get_property(manifest GLOBAL PROPERTY MOSSGRAVE_MANIFEST_${lib})
    if(manifest AND NOT lib STREQUAL "Engine" AND NOT lib STREQUAL "UMG")
      list(APPEND uses ${lib})
    endif()
  endforeach()
  mossgrave_reflect(${name} MODULE ${name} PACKAGE /Script/${name} API ${api} ROOT ${dir}/Fixtures HEADERS ${headers}
    USES ${uses})
  mossgrave_link_whole(${name} PRIVATE ${S_LINK})
  mossgrave_strict_warnings(${name})
  gtest_discover_tests(${name})
endfunction()
