# Strict warnings, as errors, for the module and the stand-in.
function(mossgrave_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Woverloaded-virtual -Wconversion -Wno-sign-conversion -Werror)
endfunction()
