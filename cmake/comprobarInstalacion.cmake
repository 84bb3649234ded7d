# Test: the development installation's files beside the program (claves.xml,
# config.xml) are made again by the build when they are missing, equal to their
# sources in instalacion/. Run with -DBINARIO=<build folder> -DFUENTE=<sources>.
set(ficheros claves.xml config.xml)
foreach(fichero IN LISTS ficheros)
    file(REMOVE "${BINARIO}/${fichero}")
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARIO}" --target bexilo_instalacion
                RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "La compilación ha fallado:\n${salida}")
endif()
foreach(fichero IN LISTS ficheros)
    if(NOT EXISTS "${BINARIO}/${fichero}")
        message(FATAL_ERROR "La compilación no ha vuelto a copiar ${fichero}:\n${salida}")
    endif()
    file(SHA256 "${FUENTE}/instalacion/${fichero}" original)
    file(SHA256 "${BINARIO}/${fichero}" copia)
    if(NOT original STREQUAL copia)
        message(FATAL_ERROR "${BINARIO}/${fichero} no es igual a instalacion/${fichero}")
    endif()
endforeach()
