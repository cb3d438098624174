# Makes the release packages from the two Windows builds: for each, a zip of
# a folder sizer-VERSION-win64 (or -win32) with both programs, the README and
# the licence, and SHA256SUMS beside them. Run with -P, given VERSION,
# SOURCE_DIR and BUILD_DIR.
set(out ${BUILD_DIR}/packages)
file(REMOVE_RECURSE ${out})
file(MAKE_DIRECTORY ${out})
set(sums "")
foreach(pair x86_64:win64 i686:win32)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 arch)
  list(GET pair 1 platform)
  set(name sizer-${VERSION}-${platform})
  set(build ${BUILD_DIR}/windows-${arch})
  file(MAKE_DIRECTORY ${out}/${name})
  file(COPY ${build}/app/sizer.exe ${build}/cli/win32/sizer-cli.exe
    ${SOURCE_DIR}/README.md ${SOURCE_DIR}/LICENSE DESTINATION ${out}/${name})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar cf ${name}.zip --format=zip ${name}
    WORKING_DIRECTORY ${out}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not make ${name}.zip")
  endif()
  file(REMOVE_RECURSE ${out}/${name})
  file(SHA256 ${out}/${name}.zip hash)
  string(APPEND sums "${hash}  ${name}.zip\n")
endforeach()
file(WRITE ${out}/SHA256SUMS ${sums})
