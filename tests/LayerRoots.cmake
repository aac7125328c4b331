# Compiles a file that includes HEADER with the include roots ROOTS (a
# library's include path, separated by '|') and nothing else, and checks
# that the header is FOUND (ON) or not (OFF): the include path alone keeps
# a layer from the layers it may not use, tools/check-layers aside.
#   cmake -DCOMPILER=c++ -DROOTS=a|b -DHEADER=res/Resources.h -DFOUND=OFF -DWORK=dir -P LayerRoots.cmake
string(REPLACE "|" ";" roots "${ROOTS}")
set(flags "")
foreach(root IN LISTS roots)
  list(APPEND flags "-I${root}")
endforeach()
string(MAKE_C_IDENTIFIER "${NAME}" file)
set(source "${WORK}/${file}.cpp")
file(WRITE "${source}" "#include \"${HEADER}\"\n")
execute_process(COMMAND "${COMPILER}" -std=c++20 -fsyntax-only ${flags} "${source}"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
string(FIND "${errors}" "${HEADER}: No such file" missing)
if(FOUND AND NOT result EQUAL 0)
  message(FATAL_ERROR "${HEADER} does not build with the roots ${ROOTS}:\n${errors}")
elseif(NOT FOUND AND result EQUAL 0)
  message(FATAL_ERROR "${HEADER} builds with the roots ${ROOTS}")
elseif(NOT FOUND AND missing EQUAL -1)
  message(FATAL_ERROR "${HEADER} failed to build, but not for want of the header:\n${errors}")
endif()
