# Strict warnings, as errors, for the stand-in, its tools and the tests.
function(mossgrave_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Woverloaded-virtual -Wconversion -Wno-sign-conversion -Werror)
endfunction()

# The game module's warnings: as strict and as errors, less what the engine's own builds leave off, so
# that code that builds there builds here. Unused parameters are normal in overrides and engine
# signatures, and implicit narrowing (double vectors into float members, say) is off by default there.
function(mossgrave_module_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Woverloaded-virtual -Wno-unused-parameter -Werror)
endfunction()
