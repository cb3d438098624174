# sizer-cli and sizer-keys catch nothing: whatever is thrown ends them. Their
# code needs no cleanups on the way out nor unwind tables (a fault in it ends
# the program, as it would), and is made as small as the compiler can:
# together a fifth of it. Each runs its code on one thread, so their statics
# need no lock (the lock's failure path links the exception machinery,
# 14 KB). The main window keeps the shared libraries as they are, since its
# handlers' errors are shown and it goes on.
set(SIZER_NO_CLEANUPS_OPTIONS -fno-exceptions -fno-asynchronous-unwind-tables
  -Oz -fno-threadsafe-statics)

# The library TARGET compiled as one translation unit: the compiler sees all
# of it at once, as -flto would (which this gcc's mingw build fails on), and
# keeps one copy of each inline function and string: a tenth of sizer-cli.
function(sizer_compile_as_one target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE 0)
endfunction()

# NAME_no_cleanups: a copy of the library NAME of the current folder, with
# the same sources, include folders, definitions and links, built so.
function(sizer_add_no_cleanups_copy name)
  set(copy ${name}_no_cleanups)
  get_target_property(sources ${name} SOURCES)
  add_library(${copy} STATIC ${sources})
  foreach(property INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS
      INTERFACE_LINK_LIBRARIES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS
      LINK_LIBRARIES)
    get_target_property(value ${name} ${property})
    if(value)
      set_target_properties(${copy} PROPERTIES ${property} "${value}")
    endif()
  endforeach()
  target_compile_options(${copy} PRIVATE ${SIZER_NO_CLEANUPS_OPTIONS})
  sizer_compile_as_one(${copy})
endfunction()
