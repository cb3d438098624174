# sizer-cli's icon holds the main icon's 32-bit pictures, each size once,
# every one stored as PNG. Run with -DICOTOOL, -DMAIN_ICON, -DCLI_ICON and
# -DWORK_DIR.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/main ${WORK_DIR}/cli)

# The little-endian number of `bytes` bytes at `offset` of the file's hex.
function(read_number hex offset bytes out)
  set(value 0)
  math(EXPR last "${bytes} - 1")
  foreach(i RANGE ${last} 0 -1)
    math(EXPR at "(${offset} + ${i}) * 2")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

file(READ ${CLI_ICON} hex HEX)
read_number("${hex}" 4 2 count)
set(sizes)
math(EXPR last "${count} - 1")
foreach(entry RANGE ${last})
  math(EXPR at "6 + ${entry} * 16")
  read_number("${hex}" ${at} 1 width)
  math(EXPR at "${at} + 12")
  read_number("${hex}" ${at} 4 offset)
  math(EXPR at "${offset} * 2")
  string(SUBSTRING "${hex}" ${at} 8 signature)
  if(NOT signature STREQUAL "89504e47")
    message(FATAL_ERROR "the ${width}x${width} image is not stored as PNG")
  endif()
  list(APPEND sizes ${width})
endforeach()
if(NOT sizes STREQUAL "16;24;32;48")
  message(FATAL_ERROR "images of ${sizes} pixels, not 16, 24, 32 and 48")
endif()

execute_process(COMMAND ${ICOTOOL} --extract --bit-depth=32
  --output=${WORK_DIR}/main ${MAIN_ICON} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${ICOTOOL} --extract --output=${WORK_DIR}/cli
  ${CLI_ICON} COMMAND_ERROR_IS_FATAL ANY)
foreach(size IN LISTS sizes)
  file(GLOB main ${WORK_DIR}/main/*_${size}x${size}x32.png)
  file(GLOB cli ${WORK_DIR}/cli/*_${size}x${size}x32.png)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${main} ${cli}
    RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "the ${size}x${size} image is not the main icon's")
  endif()
endforeach()
