# Helpers shared by every CMakeLists of the project.

# bexilo_avisos(): every target made from here on in the calling folder (and the
# folders it adds) is compiled with the libraries' warnings, and with
# BEXILO_AVISOS_ERROR a warning stops its build. For the test programs, the test
# support, the tools and the benchmarks.
macro(bexilo_avisos)
    add_compile_options(-Wall -Wextra)
    if(BEXILO_AVISOS_ERROR)
        add_compile_options(-Werror)
    endif()
endmacro()

# bexilo_library(<target> DIRS <dir>... LINKS <lib>... [EXCLUDE <file>...] [SEES <dir>...])
# A static library made of every .cpp/.h/.ui found directly in the given folders
# (relative to the project root). A folder with no sources yet gives an
# interface library, so later floors can be linked before they exist.
#
# Includes are rooted at Codigo/ ("store/guardarBaseDatos.h"). A library of the
# lower floors names with SEES the folders (relative to Codigo/) whose headers
# it may include: it is given a tree of its own holding only those folders'
# headers, so an include of an upper floor does not compile. Without SEES the
# library sees the whole of Codigo/ (the GUI library).
function(bexilo_library target)
    cmake_parse_arguments(ARG "" "" "DIRS;LINKS;EXCLUDE;SEES" ${ARGN})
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
    if(ARG_SEES)
        set(raiz "${PROJECT_BINARY_DIR}/capas/${target}")
        bexilo_arbol_capa("${raiz}" ${ARG_SEES})
    else()
        set(raiz "${PROJECT_SOURCE_DIR}/Codigo")
    endif()
    set(cpp_sources ${sources})
    list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
    if(cpp_sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC "${raiz}")
        target_link_libraries(${target} PUBLIC ${ARG_LINKS})
        set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${includes}")
        target_compile_options(${target} PRIVATE -Wall -Wextra)
        if(ARG_SEES)
            bexilo_cabeceras_precompiladas(${target} pisos)
        else()
            bexilo_cabeceras_precompiladas(${target} interfaz)
        endif()
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE "${raiz}")
        target_link_libraries(${target} INTERFACE ${ARG_LINKS})
    endif()
endfunction()

# Precompiled Qt headers (BEXILO_PCH). Parsing Qt's headers again in every
# source is a large share of the build, most of all for the test programs (each
# includes all of QtCore through QtTest) and in the sanitizer build. The targets
# of a group share one precompiled header: the first target of the group builds
# it and the others reuse it, which needs the same compiler flags and macro
# definitions across the group (see bexilo_un_test for the one macro that
# differs between tests). The lower floors' group holds no widget header: they
# keep seeing no widget module.
set(BEXILO_PCH_pisos <QString> <QStringList> <QList> <QVector> <QMap> <QHash> <QSet> <QPair>
    <QVariant> <QByteArray> <QDate> <QDateTime> <QTime> <QFile> <QDir> <QFileInfo> <QObject>
    <QUrl> <QLocale> <QRegularExpression> <QSqlDatabase> <QSqlQuery> <QSqlError>
    <QXmlStreamReader>)
set(BEXILO_PCH_widgets <QApplication> <QWidget> <QDialog> <QMessageBox> <QPushButton>
    <QLineEdit> <QComboBox> <QCheckBox> <QLabel> <QTableWidget> <QHeaderView> <QDateEdit>
    <QAction> <QShortcut> <QVBoxLayout> <QDesktopServices>)
set(BEXILO_PCH_interfaz ${BEXILO_PCH_pisos} ${BEXILO_PCH_widgets})
set(BEXILO_PCH_pruebasReglas <QtTest> ${BEXILO_PCH_pisos})
set(BEXILO_PCH_pruebas <QtTest> <QSignalSpy> ${BEXILO_PCH_pisos} ${BEXILO_PCH_widgets})
function(bexilo_cabeceras_precompiladas target grupo)
    if(NOT BEXILO_PCH)
        return()
    endif()
    # The moc output gathered by AUTOMOC is mostly empty for a test, and loading
    # the precompiled header would cost it more than it saves anywhere.
    get_target_property(dir_binario ${target} BINARY_DIR)
    set_source_files_properties("${dir_binario}/${target}_autogen/mocs_compilation.cpp"
                                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    get_property(donante GLOBAL PROPERTY BEXILO_PCH_DONANTE_${grupo})
    if(donante)
        target_precompile_headers(${target} REUSE_FROM ${donante})
    else()
        target_precompile_headers(${target} PRIVATE ${BEXILO_PCH_${grupo}})
        set_property(GLOBAL PROPERTY BEXILO_PCH_DONANTE_${grupo} ${target})
    endif()
endfunction()

# Fills <raiz> with links to the headers found directly in each folder (relative
# to Codigo/), under the same relative path. Only the folder's own headers are
# linked, never its subfolders: core/ventanas stays out of a tree that sees core.
function(bexilo_arbol_capa raiz)
    file(REMOVE_RECURSE "${raiz}")
    foreach(dir IN LISTS ARGN)
        file(GLOB cabeceras CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/Codigo/${dir}/*.h")
        file(MAKE_DIRECTORY "${raiz}/${dir}")
        foreach(h IN LISTS cabeceras)
            get_filename_component(nombre "${h}" NAME)
            file(CREATE_LINK "${h}" "${raiz}/${dir}/${nombre}" SYMBOLIC)
        endforeach()
    endforeach()
endfunction()

# Fails the configuration when a library, or anything it links, brings in a
# widget module: the floors below the GUI stay free of QtWidgets.
function(bexilo_sin_widgets)
    foreach(t IN LISTS ARGN)
        set(pendientes ${t})
        set(vistos)
        while(pendientes)
            list(POP_FRONT pendientes actual)
            if(actual IN_LIST vistos)
                continue()
            endif()
            list(APPEND vistos ${actual})
            if(actual MATCHES "^Qt5::(Widgets|PrintSupport)$")
                message(FATAL_ERROR "${t} enlaza ${actual}: las capas bajo la interfaz no usan widgets.")
            endif()
            if(TARGET ${actual})
                get_target_property(tipo ${actual} TYPE)
                if(tipo STREQUAL "INTERFACE_LIBRARY")
                    get_target_property(enlaces ${actual} INTERFACE_LINK_LIBRARIES)
                else()
                    get_target_property(enlaces ${actual} LINK_LIBRARIES)
                endif()
                if(enlaces)
                    list(APPEND pendientes ${enlaces})
                endif()
            endif()
        endwhile()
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
# A test file with a line "// Installation kinds: 0 3" (or the older
# "// Tipos de instalacion: 0 3") is registered once more
# for each kind listed, as <folder>.<name>.tipo<k>, with BEXILO_TIPO_INSTALACION=<k>
# in its environment (kinds 0, 2, 3 run through ODBC, see tests/support/base/odbcPrueba.h).
# The tests of a folder's rules, tests/<folder>/reglas/tst_*.cpp, are registered as
# <folder>.reglas.<name> and link only the rules library and the widget-free part
# of the test support: they build and run without any widget module.
function(bexilo_tests folder)
    file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tst_*.cpp")
    file(GLOB extra CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h"
        "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.ui")
    foreach(t IN LISTS tests)
        bexilo_un_test("${folder}" "${folder}" "${t}" "${extra}"
                       bexilo_pruebas bexilo_resources Qt5::Test)
        get_filename_component(name "${t}" NAME_WE)
        bexilo_cabeceras_precompiladas_prueba("${folder}_${name}" "${t}" pruebas)
    endforeach()
    file(GLOB tests_reglas CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/reglas/tst_*.cpp")
    file(GLOB extra_reglas CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/reglas/*.h")
    foreach(t IN LISTS tests_reglas)
        bexilo_un_test("${folder}.reglas" "${folder}/reglas" "${t}" "${extra_reglas}"
                       bexilo_testsupport_base bexilo_reglas bexilo_resources Qt5::Test)
        get_filename_component(name "${t}" NAME_WE)
        bexilo_cabeceras_precompiladas_prueba("${folder}.reglas_${name}" "${t}" pruebasReglas)
        set_property(GLOBAL APPEND PROPERTY BEXILO_TESTS_REGLAS "${folder}.reglas_${name}")
    endforeach()
endfunction()

# A test shares its group's precompiled header, except one that defines its own
# folder's macro (it would be refused): that one is compiled without.
function(bexilo_cabeceras_precompiladas_prueba exe fuente grupo)
    file(STRINGS "${fuente}" usa_carpeta REGEX "BEXILO_TEST_DIR" LIMIT_COUNT 1)
    if(NOT usa_carpeta)
        bexilo_cabeceras_precompiladas(${exe} ${grupo})
    endif()
endfunction()

# One test executable <prefijo>_<name> from <fuente>, registered as <prefijo>.<name>.
function(bexilo_un_test prefijo carpeta fuente extra)
    get_filename_component(name "${fuente}" NAME_WE)
    set(exe "${prefijo}_${name}")
    add_executable(${exe} "${fuente}" ${extra})
    target_link_libraries(${exe} PRIVATE ${ARGN})
    target_include_directories(${exe} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${carpeta}")
    # A window test may set a form up on its own (ui_<Clase>.h): its forms are
    # beside the classes of the same folder under Codigo/.
    set_target_properties(${exe} PROPERTIES AUTOUIC_SEARCH_PATHS "${PROJECT_SOURCE_DIR}/Codigo/${carpeta}")
    target_compile_definitions(${exe} PRIVATE
        BEXILO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        BEXILO_BINARY_DIR="${PROJECT_BINARY_DIR}")
    # The test's own folder differs from one test folder to another, and a macro
    # that differs makes the compiler refuse the shared precompiled header: it is
    # defined only for the tests that use it.
    file(STRINGS "${fuente}" usa_carpeta REGEX "BEXILO_TEST_DIR" LIMIT_COUNT 1)
    if(usa_carpeta)
        target_compile_definitions(${exe} PRIVATE BEXILO_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${carpeta}")
    endif()
    add_test(NAME "${prefijo}.${name}" COMMAND ${exe})
    # Each test gets a home of its own, so the standard folders (test mode
    # included) of tests running in parallel never meet.
    set(home "${CMAKE_CURRENT_BINARY_DIR}/hogares/${prefijo}.${name}")
    file(MAKE_DIRECTORY "${home}")
    set(entorno "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=Europe/Madrid;HOME=${home};XDG_DATA_HOME=${home}/.local/share;XDG_CONFIG_HOME=${home}/.config;XDG_CACHE_HOME=${home}/.cache")
    set_tests_properties("${prefijo}.${name}" PROPERTIES ENVIRONMENT "${entorno}" TIMEOUT 600)
    file(STRINGS "${fuente}" linea_tipos REGEX "^// (Installation kinds|Tipos de instalacion):" LIMIT_COUNT 1)
    if(linea_tipos)
        string(REGEX REPLACE "^// (Installation kinds|Tipos de instalacion):[ ]*" "" tipos "${linea_tipos}")
        string(REGEX MATCHALL "[0-9]+" tipos "${tipos}")
        foreach(tipo IN LISTS tipos)
            set(home_tipo "${home}.tipo${tipo}")
            file(MAKE_DIRECTORY "${home_tipo}")
            add_test(NAME "${prefijo}.${name}.tipo${tipo}" COMMAND ${exe})
            set_tests_properties("${prefijo}.${name}.tipo${tipo}" PROPERTIES
                ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=Europe/Madrid;BEXILO_TIPO_INSTALACION=${tipo};HOME=${home_tipo};XDG_DATA_HOME=${home_tipo}/.local/share;XDG_CONFIG_HOME=${home_tipo}/.config;XDG_CACHE_HOME=${home_tipo}/.cache"
                TIMEOUT 600)
        endforeach()
    endif()
endfunction()
