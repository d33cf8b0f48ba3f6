# Configures the outside build of this folder against the Zelvaran project,
# builds its program (and with it only the libraries it links) and runs it.
# Run with cmake -P and these definitions:
#   ZELVARAN_DIR  the project's source folder
#   BINARY_DIR    the outside build's folder
#   GENERATOR, C_COMPILER, CXX_COMPILER, BUILD_TYPE, WERROR  as the project's build has them,
#                 so that the compiler cache serves the objects that build made
#   JOBS          parallel build jobs
foreach(v ZELVARAN_DIR BINARY_DIR GENERATOR C_COMPILER CXX_COMPILER BUILD_TYPE WERROR JOBS)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "BuildAndRun.cmake needs -D${v}=...")
  endif()
endforeach()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run("Configuring the outside build" ${CMAKE_COMMAND} -S ${ZELVARAN_DIR}/tests/subproject -B ${BINARY_DIR}
  -G ${GENERATOR} -DZELVARAN_DIR=${ZELVARAN_DIR} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
  -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DZV_WERROR=${WERROR})
run("Building the outside program" ${CMAKE_COMMAND} --build ${BINARY_DIR} --parallel ${JOBS}
  --target draw_one_dialog)
run("Running the outside program" ${BINARY_DIR}/draw_one_dialog)
if(NOT output MATCHES "one dialog drawn")
  message(FATAL_ERROR "The outside program did not report its dialog:\n${output}")
endif()
message(STATUS "${output}")
