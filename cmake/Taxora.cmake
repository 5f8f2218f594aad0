# Helpers shared by every subsystem folder.

# Offscreen screen configurations of the window tests (Qt's offscreen platform reads them).
set(TAXORA_SCREENS_DIR ${CMAKE_CURRENT_LIST_DIR}/../tests/screens)

# The folder and every folder added below it.
function(taxora_added_folders dir out)
  set(folders ${dir})
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    taxora_added_folders(${sub} below)
    list(APPEND folders ${below})
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Every target of the folders added so far.
function(taxora_added_targets out)
  taxora_added_folders(${PROJECT_SOURCE_DIR} folders)
  set(all)
  foreach(folder ${folders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND all ${targets})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Qt headers that nearly every unit includes, precompiled once for the whole build: every library
# reuses the header of taxora_pch, every test binary that of taxora_test_pch (it adds GoogleTest).
# One shared header instead of one per target keeps a build directory a few GB smaller.
set(TAXORA_PCH_HEADERS <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QList> <QHash>
    <memory> <vector> <string> <stdexcept>)
# Targets that link the widgets (cmake/WidgetPch.cmake) reuse taxora_widgets_pch or
# taxora_test_widgets_pch instead, which add the widget headers most of their units include.
set(TAXORA_WIDGETS_PCH_HEADERS <QApplication> <QWidget> <QDialog> <QLabel> <QLineEdit> <QTextEdit>
    <QToolButton> <QComboBox> <QHeaderView> <QMenu> <QAction> <QKeyEvent> <QPainter> <QScreen>
    <QTimer> <QPointer>)

# taxora_add_pch_targets(): the targets whose precompiled headers the others reuse; called once
# the packages are found.
function(taxora_add_pch_targets)
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/taxora_pch_stub.cpp)
  file(WRITE ${stub} "// Precompiled headers only.\n")
  add_library(taxora_pch STATIC ${stub})
  target_link_libraries(taxora_pch PUBLIC Qt6::Core)
  target_precompile_headers(taxora_pch PRIVATE ${TAXORA_PCH_HEADERS})
  add_library(taxora_widgets_pch STATIC ${stub})
  target_link_libraries(taxora_widgets_pch PUBLIC Qt6::Widgets)
  target_precompile_headers(taxora_widgets_pch PRIVATE ${TAXORA_PCH_HEADERS} ${TAXORA_WIDGETS_PCH_HEADERS})
  if(TAXORA_BUILD_TESTS)
    set(main ${CMAKE_CURRENT_BINARY_DIR}/taxora_test_pch_main.cpp)
    file(WRITE ${main} "int main() { return 0; }\n")
    add_executable(taxora_test_pch ${main})
    target_link_libraries(taxora_test_pch PRIVATE Qt6::Core GTest::gtest)
    target_precompile_headers(taxora_test_pch PRIVATE ${TAXORA_PCH_HEADERS} <gtest/gtest.h>)
    taxora_test_compile_options(taxora_test_pch)
    add_executable(taxora_test_widgets_pch ${main})
    target_link_libraries(taxora_test_widgets_pch PRIVATE Qt6::Widgets GTest::gtest)
    target_precompile_headers(taxora_test_widgets_pch PRIVATE ${TAXORA_PCH_HEADERS} <gtest/gtest.h>
                              ${TAXORA_WIDGETS_PCH_HEADERS})
    taxora_test_compile_options(taxora_test_widgets_pch)
    # Window tests that link Qt Test add <QTest> (about a second of parsing in each unit). A
    # precompiled header is used only where the macros it tests are defined alike: <QTest> tests
    # QT_NETWORK_LIB, so there is one with Qt Network and one without; and Qt Test defines
    # QT_TESTCASE_BUILDDIR and QT_TESTCASE_SOURCEDIR as each target's own folders, which serve
    # QFINDTESTDATA's search and QTEST_MAIN only (no test uses them), so they are left out.
    find_package(Qt6 REQUIRED COMPONENTS Test Network)
    get_target_property(qttest_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
    list(FILTER qttest_definitions EXCLUDE REGEX "^QT_TESTCASE_")
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${qttest_definitions}")
    foreach(variant qtest qtest_network)
      add_executable(taxora_test_${variant}_pch ${main})
      target_link_libraries(taxora_test_${variant}_pch PRIVATE Qt6::Widgets Qt6::Test GTest::gtest)
      target_precompile_headers(taxora_test_${variant}_pch PRIVATE ${TAXORA_PCH_HEADERS} <gtest/gtest.h>
                                ${TAXORA_WIDGETS_PCH_HEADERS} <QTest>)
      taxora_test_compile_options(taxora_test_${variant}_pch)
    endforeach()
    target_link_libraries(taxora_test_qtest_network_pch PRIVATE Qt6::Network)
  endif()
endfunction()

# Tests and benchmarks keep line tables only (enough for a backtrace with files and lines): nobody
# steps through them often enough to pay for their full debug information on every build. Tests are
# not optimised: their code is glue around the libraries' (which keep -O2), and -O0 compiles in about
# a quarter less time than -O1. Benchmarks keep -O2, as what they measure is built.
function(taxora_test_debug_info target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Debug>:-g1>)
endfunction()
function(taxora_test_compile_options target)
  taxora_test_debug_info(${target})
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O0>)
  # GoogleTest's assertion macros expand to an if/else of their own, so one under a plain if reads to
  # GCC as an ambiguous else although it binds as written.
  target_compile_options(${target} PRIVATE -Wno-dangling-else)
endfunction()

# taxora_add_library(<target> LINKS <libs...>)
# One library per subsystem folder: every .cpp of the folder itself (tests/ and
# benchmarks/ are left out) is a source of the target.
function(taxora_add_library target)
  cmake_parse_arguments(ARG "" "" "LINKS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  if(NOT sources MATCHES "\\.cpp")
    # A folder whose units are not written yet: a header-only stand-in.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  target_precompile_headers(${target} REUSE_FROM taxora_pch)
endfunction()

# The test <name>: a screen case list naming a case the binary lacks fails the run instead of
# leaving that case off the second screen; <target> runs with one real case (<suite.case>) and one
# that is not there (<suite>.NoSuchCase).
function(taxora_add_layout_names_test name target real_case)
  if(NOT TARGET ${target})
    return()
  endif()
  string(REGEX REPLACE "[.].*$" "" suite ${real_case})
  add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TAXORA_LAYOUT_CASES=${real_case}:${suite}.NoSuchCase"
    PASS_REGULAR_EXPRESSION "TAXORA_LAYOUT_CASES names no case of this binary: ${suite}[.]NoSuchCase\n")
endfunction()

# The GoogleTest patterns of a layout cases file (one a line, "#" lines left out) joined by ":",
# into <outvar>; the file is a configure dependency.
function(taxora_layout_cases file outvar)
  get_filename_component(layout_file ${file} ABSOLUTE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${layout_file})
  file(STRINGS ${layout_file} layout_lines REGEX "^[^#]")
  list(JOIN layout_lines ":" joined)
  set(${outvar} "${joined}" PARENT_SCOPE)
endfunction()

# taxora_add_test(<name> SOURCES <files...> LINKS <libs...> [LABELS <labels...>] [GUI]
#                  [SCREENS <configurations...>] [PARTS <part>=<gtest filter>...])
# One GoogleTest binary = one CTest test, so a binary creates its databases once.
# PARTS: a long binary runs as several CTest tests of its own cases each (<name>_<part>, after the
# screen configuration when there is one), so that they run side by side; so does a binary that
# holds the cases of several groups, each its own process as it was in a binary of its own.
# GUI: the binary's main() creates the framework's widget application (offscreen), for tests of
# widgets. SCREENS: the binary runs once per screen configuration of tests/screens (1024x768,
# 1280x1024, dual), as the test <name>_<configuration>.
# LAYOUT <file>: the cases whose checks depend on the screen (sizes, places, what fits, grabs),
# one GoogleTest pattern a line; the first configuration runs every case, the others only these
# (all of them when grabs are asked for, so each screen still gets its pictures).
# Windows are grabbed to PNG under $TAXORA_CAPTURE_DIR when the environment names a folder
# (tests/CapturaFinestres.h; CI sets none).
function(taxora_add_test name)
  if(NOT TAXORA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI" "LAYOUT" "SOURCES;LINKS;LABELS;SCREENS;PARTS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} taxora_testsupport GTest::gtest GTest::gmock)
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE taxora_testsupport_gui)
  endif()
  target_precompile_headers(${name} REUSE_FROM taxora_test_pch)
  taxora_test_compile_options(${name})
  if(NOT ARG_SCREENS)
    if(NOT ARG_PARTS)
      add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
        LABELS "${ARG_LABELS}")
      return()
    endif()
    foreach(part ${ARG_PARTS})
      string(REGEX REPLACE "=.*" "" part_name "${part}")
      string(REGEX REPLACE "^[^=]*=" "" part_filter "${part}")
      add_test(NAME ${name}_${part_name} COMMAND ${name} --gtest_brief=1 --gtest_filter=${part_filter})
      set_tests_properties(${name}_${part_name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
        LABELS "${ARG_LABELS}")
    endforeach()
    return()
  endif()
  set(layout_cases "")
  if(ARG_LAYOUT)
    if(NOT ARG_GUI)
      message(FATAL_ERROR "${name}: LAYOUT needs GUI (its main() narrows the cases)")
    endif()
    taxora_layout_cases(${ARG_LAYOUT} layout_cases)
  endif()
  list(GET ARG_SCREENS 0 first_screens)
  foreach(screens ${ARG_SCREENS})
    set(config ${TAXORA_SCREENS_DIR}/${screens}.json)
    if(NOT EXISTS ${config})
      message(FATAL_ERROR "${name}: no screen configuration ${config}")
    endif()
    if(layout_cases AND NOT screens STREQUAL first_screens)
      add_test(NAME ${name}_${screens} COMMAND ${name} --gtest_brief=1)
      set_tests_properties(${name}_${screens} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${config};TAXORA_SCREENS=${screens};LC_ALL=C.UTF-8;TAXORA_LAYOUT_CASES=${layout_cases}"
        LABELS "${ARG_LABELS};gui"
        TIMEOUT 300)
      continue()
    endif()
    set(parts ${ARG_PARTS})
    if(NOT parts)
      set(parts "=*")
    endif()
    foreach(part ${parts})
      string(REGEX REPLACE "=.*" "" part_name "${part}")
      string(REGEX REPLACE "^[^=]*=" "" part_filter "${part}")
      set(test_name ${name}_${screens})
      if(part_name)
        set(test_name ${test_name}_${part_name})
      endif()
      add_test(NAME ${test_name} COMMAND ${name} --gtest_brief=1 --gtest_filter=${part_filter})
      set_tests_properties(${test_name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${config};TAXORA_SCREENS=${screens};LC_ALL=C.UTF-8"
        LABELS "${ARG_LABELS};gui"
        # A modal window that a test fails to answer waits for ever: end it.
        TIMEOUT 300)
    endforeach()
  endforeach()
endfunction()

# taxora_add_benchmark(<name> SOURCES <files...> LINKS <libs...> [INCLUDES <dirs...>] [ARGS <args...>])
# Benchmarks are built always and run once, briefly, by the test command: there
# TAXORA_BENCHMARK_BRIEF has each take its small size in one round (BenchmarkBrief in
# tests/BenchmarkMain.h), and ARGS narrows what it measures (e.g. --benchmark_filter=/1000/). A
# failed check must fail the run: RunCheckedBenchmarks runs them so from a main() of their own.
function(taxora_add_benchmark name)
  if(NOT TAXORA_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;INCLUDES;ARGS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${ARG_INCLUDES})
  taxora_test_debug_info(${name})
  # Through the shared precompiled header (cmake/SharedPch.cmake) GCC 12 reports its known false
  # positive on libstdc++'s inlined copy in std::string's operator+ (a bound of the string's own
  # buffer) as the benchmark's, which it does not when it reads <string> from its text.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds;-Wno-stringop-overflow>)
  if(TAXORA_BUILD_TESTS)
    add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.01 ${ARG_ARGS})
    set_tests_properties(${name} PROPERTIES LABELS "benchmark"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TAXORA_BENCHMARK_BRIEF=1")
  endif()
endfunction()
