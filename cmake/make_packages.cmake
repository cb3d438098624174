# Makes the release packages from the two Windows builds: for each, a zip of
# a folder sizer-VERSION-win64 (or -win32) holding the files below, and
# SHA256SUMS beside them. The zips are the same bytes wherever they are made
# from the same commit (see write_zip.py), dated with the release's date in
# SOURCE_DATE_FILE (see source_date.cmake). Run with -P, given VERSION,
# SOURCE_DIR, BUILD_DIR, SOURCE_DATE_FILE and PYTHON.

# What each package holds, in this order, one file a line: its name in the
# package = the file it is made of, in the source tree or in the build of
# the package's architecture (${build}).
set(package_files
  [[sizer.exe=${build}/app/sizer.exe]]
  [[sizer-cli.exe=${build}/cli/win32/sizer-cli.exe]]
  [[sizer-keys.exe=${build}/keys/win32/sizer-keys.exe]]
  [[sizer.ini=${build}/generated/sizer.ini]]
  [[README.txt=${SOURCE_DIR}/docs/user-guide.md]]
  [[LICENSE.txt=${SOURCE_DIR}/LICENSE]])

set(out ${BUILD_DIR}/packages)
file(REMOVE_RECURSE ${out})
file(MAKE_DIRECTORY ${out})
file(READ ${SOURCE_DATE_FILE} date)
set(sums "")
foreach(pair x86_64:win64 i686:win32)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 arch)
  list(GET pair 1 platform)
  set(name sizer-${VERSION}-${platform})
  set(build ${BUILD_DIR}/windows-${arch})
  string(CONFIGURE "${package_files}" files)
  execute_process(
    COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/write_zip.py
      ${out}/${name}.zip ${date} ${name} ${files}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not make ${name}.zip")
  endif()
  file(SHA256 ${out}/${name}.zip hash)
  string(APPEND sums "${hash}  ${name}.zip\n")
endforeach()
file(WRITE ${out}/SHA256SUMS ${sums})
