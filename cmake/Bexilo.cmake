# Helpers shared by every CMakeLists of the project.

# bexilo_library(<target> DIRS <dir>... LINKS <lib>... [EXCLUDE <file>...])
# A static library made of every .cpp/.h/.ui found directly in the given folders
# (relative to the project root). A folder with no sources yet gives an
# interface library, so later subsystems can be linked before they exist.
function(bexilo_library target)
    cmake_parse_arguments(ARG "" "" "DIRS;LINKS;EXCLUDE" ${ARGN})
    set(sources)
    set(includes)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS
            "${PROJECT_SOURCE_DIR}/${dir}/*.cpp"
            "${PROJECT_SOURCE_DIR}/${dir}/*.h"
            "${PROJECT_SOURCE_DIR}/${dir}/*.ui")
        list(APPEND sources ${found})
        list(APPEND includes "${PROJECT_SOURCE_DIR}/${dir}")
    endforeach()
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/${ex}")
    endforeach()
    set(cpp_sources ${sources})
    list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
    if(cpp_sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${includes} "${PROJECT_SOURCE_DIR}/Codigo")
        target_link_libraries(${target} PUBLIC ${ARG_LINKS})
        set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${includes}")
        target_compile_options(${target} PRIVATE -Wall -Wextra)
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${includes} "${PROJECT_SOURCE_DIR}/Codigo")
        target_link_libraries(${target} INTERFACE ${ARG_LINKS})
    endif()
endfunction()

# Makes every static library in the list link the others, for the mutual uses
# between the shell and the windows it opens.
function(bexilo_link_cycle)
    set(static_libs)
    foreach(t IN LISTS ARGN)
        get_target_property(kind ${t} TYPE)
        if(kind STREQUAL "STATIC_LIBRARY")
            list(APPEND static_libs ${t})
        endif()
    endforeach()
    foreach(a IN LISTS static_libs)
        foreach(b IN LISTS static_libs)
            if(NOT a STREQUAL b)
                target_link_libraries(${a} PUBLIC ${b})
            endif()
        endforeach()
    endforeach()
    foreach(t IN LISTS static_libs)
        set_property(TARGET ${t} PROPERTY LINK_INTERFACE_MULTIPLICITY 3)
    endforeach()
endfunction()

# bexilo_generated_resource(<alias> <file> [DEPENDS <target>...])
# Adds a file produced at build time (a template database, a packed Office
# template) to the program's resources under ":/<alias>".
function(bexilo_generated_resource alias file)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY BEXILO_GEN_ALIASES "${alias}")
    set_property(GLOBAL APPEND PROPERTY BEXILO_GEN_FILES "${file}")
    if(ARG_DEPENDS)
        set_property(GLOBAL APPEND PROPERTY BEXILO_GEN_TARGETS ${ARG_DEPENDS})
    endif()
endfunction()

# Writes one .qrc with every static file under datos/ and Imagenes/ (except
# the sources of generated resources, kept under datos/fuentes/) and every
# generated resource, and compiles it into the object library bexilo_resources.
# Executables and tests link that object library directly so the resources
# are always registered at start.
function(bexilo_finish_resources)
    set(qrc "${PROJECT_BINARY_DIR}/bexilo_resources.qrc")
    set(content "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
    set(deps)
    foreach(top datos Imagenes)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${top}/*")
        foreach(f IN LISTS found)
            file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${f}")
            if(rel MATCHES "^datos/fuentes/" OR rel MATCHES "CMakeLists\\.txt$" OR rel MATCHES "\\.md$")
                continue()
            endif()
            string(APPEND content "  <file alias=\"${rel}\">${f}</file>\n")
            list(APPEND deps "${f}")
        endforeach()
    endforeach()
    get_property(aliases GLOBAL PROPERTY BEXILO_GEN_ALIASES)
    get_property(files GLOBAL PROPERTY BEXILO_GEN_FILES)
    get_property(targets GLOBAL PROPERTY BEXILO_GEN_TARGETS)
    list(LENGTH aliases n)
    if(n GREATER 0)
        math(EXPR last "${n} - 1")
        foreach(i RANGE ${last})
            list(GET aliases ${i} a)
            list(GET files ${i} f)
            string(APPEND content "  <file alias=\"${a}\">${f}</file>\n")
            list(APPEND deps "${f}")
        endforeach()
    endif()
    string(APPEND content "</qresource>\n</RCC>\n")
    file(GENERATE OUTPUT "${qrc}" CONTENT "${content}")
    set(out "${PROJECT_BINARY_DIR}/qrc_bexilo_resources.cpp")
    add_custom_command(OUTPUT "${out}"
        COMMAND Qt5::rcc --name bexilo_resources --output "${out}" "${qrc}"
        DEPENDS "${qrc}" ${deps} ${targets}
        COMMENT "Compilando los recursos del programa")
    add_library(bexilo_resources OBJECT "${out}")
    set_target_properties(bexilo_resources PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(bexilo_resources PRIVATE Qt5::Core)
endfunction()

# bexilo_tests(<folder>): every tst_*.cpp in tests/<folder> becomes one Qt Test
# executable registered with CTest as <folder>.<name>, run headless.
# A test file with a line "// Tipos de instalacion: 0 3" is registered once more
# for each kind listed, as <folder>.<name>.tipo<k>, with BEXILO_TIPO_INSTALACION=<k>
# in its environment (kinds 0, 2, 3 run through ODBC, see tests/support/odbcPrueba.h).
function(bexilo_tests folder)
    file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tst_*.cpp")
    file(GLOB extra CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h"
        "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.ui")
    foreach(t IN LISTS tests)
        get_filename_component(name "${t}" NAME_WE)
        set(exe "${folder}_${name}")
        add_executable(${exe} "${t}" ${extra})
        target_link_libraries(${exe} PRIVATE bexilo_testsupport bexilo_all bexilo_resources Qt5::Test)
        target_include_directories(${exe} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" "${CMAKE_CURRENT_SOURCE_DIR}/support")
        target_compile_definitions(${exe} PRIVATE
            BEXILO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
            BEXILO_BINARY_DIR="${PROJECT_BINARY_DIR}"
            BEXILO_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
        add_test(NAME "${folder}.${name}" COMMAND ${exe})
        # Each test gets a home of its own, so the standard folders (test mode
        # included) of tests running in parallel never meet.
        set(home "${CMAKE_CURRENT_BINARY_DIR}/hogares/${folder}.${name}")
        file(MAKE_DIRECTORY "${home}")
        set_tests_properties("${folder}.${name}" PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=Europe/Madrid;HOME=${home};XDG_DATA_HOME=${home}/.local/share;XDG_CONFIG_HOME=${home}/.config;XDG_CACHE_HOME=${home}/.cache"
            TIMEOUT 600)
        file(STRINGS "${t}" linea_tipos REGEX "^// Tipos de instalacion:" LIMIT_COUNT 1)
        if(linea_tipos)
            string(REGEX REPLACE "^// Tipos de instalacion:[ ]*" "" tipos "${linea_tipos}")
            string(REGEX MATCHALL "[0-9]+" tipos "${tipos}")
            foreach(tipo IN LISTS tipos)
                add_test(NAME "${folder}.${name}.tipo${tipo}" COMMAND ${exe})
                set_tests_properties("${folder}.${name}.tipo${tipo}" PROPERTIES
                    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=Europe/Madrid;BEXILO_TIPO_INSTALACION=${tipo}"
                    TIMEOUT 600)
            endforeach()
        endif()
    endforeach()
endfunction()
