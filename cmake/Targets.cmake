include(GoogleTest)

# One precompiled header serves all product code and one all tests.
function(hulplor_precompiled_header name)
  set(anchor ${CMAKE_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "")
  add_library(${name} OBJECT ${anchor})
  target_link_libraries(${name} PRIVATE Qt6::Widgets)
  target_precompile_headers(${name} PRIVATE ${ARGN})

  # The compiled header differs from checkout to checkout; ccache identifies it by what went into it instead.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
    CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${Qt6_VERSION} ${GTest_VERSION} ${ARGN}")
endfunction()

set(common_headers
  <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <ranges> <span> <variant> <vector>
  <QAbstractItemModel> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDateTime> <QDialog> <QDir> <QFile>
  <QGridLayout> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter>
  <QPointer> <QPushButton> <QSet> <QString> <QStringList> <QTabWidget> <QTableView> <QUrl> <QVariant> <QWidget>)
hulplor_precompiled_header(product_pch ${common_headers})
hulplor_precompiled_header(test_pch ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(test_pch PRIVATE GTest::gmock)

# Gives a target every source file in and below the current folder.
function(hulplor_folder_sources target pch)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PRIVATE Qt6::Widgets)
  target_precompile_headers(${target} REUSE_FROM ${pch})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  # CMake would not run moc for headers that are new since its last run.
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# hulplor_library(<name> [PUBLIC ...] [PRIVATE ...]): the current folder as one static library.
function(hulplor_library name)
  add_library(${name} STATIC)
  hulplor_folder_sources(${name} product_pch)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} ${ARGN})
endfunction()

# hulplor_tests(<name> [WHOLE_SHARDS <count>] <libraries>...): the current folder as one test program. Each test runs as
# its own process.
function(hulplor_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" WHOLE_SHARDS "")
  add_executable(${name})
  hulplor_folder_sources(${name} test_pch)
  target_link_libraries(${name} PRIVATE test_main ${arg_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test-bin)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    TEST_PREFIX ${name}. PROPERTIES TIMEOUT 180)
  # And once all of them in one process, in an order of their own, so that no test leans on what another left. A plain
  # build takes one fixed order; -DHULPLOR_SHUFFLE_SEED=0 takes a new one at each run, and the seed it prints repeats it.
  # A program whose whole run is long runs whole in WHOLE_SHARDS parts side by side, each shuffled, which together
  # hold every test once.
  set(shuffled ${name} --gtest_shuffle --gtest_random_seed=${HULPLOR_SHUFFLE_SEED})
  if(NOT arg_WHOLE_SHARDS)
    add_test(NAME ${name}.WholeInAnyOrder COMMAND ${shuffled})
    set_tests_properties(${name}.WholeInAnyOrder PROPERTIES TIMEOUT 1800 LABELS whole)
    return()
  endif()
  math(EXPR last "${arg_WHOLE_SHARDS} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(shard ${name}.Part${number}of${arg_WHOLE_SHARDS}.WholeInAnyOrder)
    add_test(NAME ${shard} COMMAND ${shuffled})
    set_tests_properties(${shard} PROPERTIES TIMEOUT 1800 LABELS whole
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_WHOLE_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(hulplor_add_subdirectories)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
