# Test: building the program alone (what run.sh does) builds what it runs and
# nothing of the test suite. Asks ninja for every input the target Bexilo needs,
# directly or through other targets, and fails when one of them belongs to the
# tests, the benchmarks or the fuzz targets, or when the development
# installation's files beside the program are not among them.
# Run with -DBINARIO=<build folder> -DNINJA=<ninja> -DFUENTE=<sources>.
execute_process(COMMAND "${NINJA}" -C "${BINARIO}" -t inputs Bexilo
                RESULT_VARIABLE resultado OUTPUT_VARIABLE entradas ERROR_VARIABLE error)
if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "ninja no ha listado las entradas de Bexilo:\n${error}")
endif()
string(REPLACE "\n" ";" lista "${entradas}")
set(ajenas)
foreach(entrada IN LISTS lista)
    string(REPLACE "${FUENTE}/" "" relativa "${entrada}")
    string(REPLACE "'" "" relativa "${relativa}")
    if(relativa MATCHES "^(tests|bench|fuzz)/|/(tests|bench|fuzz)/|bexilo_testsupport|bexilo_pruebas|odbcPrueba")
        list(APPEND ajenas "${relativa}")
    endif()
endforeach()
if(ajenas)
    string(REPLACE ";" "\n  " ajenas "${ajenas}")
    message(FATAL_ERROR "Compilar Bexilo compila también lo que solo usan las pruebas:\n  ${ajenas}")
endif()
foreach(necesaria instalacion/claves.xml instalacion/config.xml Codigo/main.cpp)
    string(FIND "${entradas}" "${FUENTE}/${necesaria}" posicion)
    if(posicion EQUAL -1)
        message(FATAL_ERROR "Compilar Bexilo no usa ${necesaria}")
    endif()
endforeach()
