# Compiles a file that includes HEADER with the layer roots among ROOTS (a
# library's include path, separated by '|'; the roots are the folders under
# LAYERS) and nothing else, and checks that the header is FOUND (ON) or not
# (OFF): the include path alone keeps a layer from the layers it may not
# use, tools/check-layers aside.
#   cmake -DCOMPILER=c++ -DLAYERS=build/layers -DROOTS=a|b -DHEADER=res/Resources.h -DFOUND=OFF
#         -DNAME=probe -DWORK=dir -P LayerRoots.cmake
string(REPLACE "|" ";" roots "${ROOTS}")
set(flags "")
foreach(root IN LISTS roots)
  string(FIND "${root}" "${LAYERS}/" at)
  if(at EQUAL 0)
    list(APPEND flags "-I${root}")
  endif()
endforeach()
if(NOT flags)
  message(FATAL_ERROR "no layer root among ${ROOTS}")
endif()
string(MAKE_C_IDENTIFIER "${NAME}" file)
set(source "${WORK}/${file}.cpp")
file(WRITE "${source}" "#include \"${HEADER}\"\n")
# The compiler's messages in English, to tell a missing header by them.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${COMPILER}" -std=c++20 -fsyntax-only ${flags} "${source}"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
string(FIND "${errors}" "${HEADER}: No such file" missing)
if(FOUND AND NOT result EQUAL 0)
  message(FATAL_ERROR "${HEADER} does not build with the roots ${ROOTS}:\n${errors}")
elseif(NOT FOUND AND result EQUAL 0)
  message(FATAL_ERROR "${HEADER} builds with the roots ${ROOTS}")
elseif(NOT FOUND AND missing EQUAL -1)
  message(FATAL_ERROR "${HEADER} failed to build, but not for want of the header:\n${errors}")
endif()
