# The helpers that every folder's CMakeLists.txt calls.

# vorlix_module(<name> [QT] [GTEST] [OPTIMIZE] [VIEWS <folder>] [USES <module>...] [LIBRARIES <library>...]
#               [TEST_USES <module>...])
#
# Makes the library <name> of every source in this folder, and the program <name>_tests of those in tests/.
# In view/ (or the folder named by VIEWS), each Q_OBJECT class and each .qml file becomes a type of the QML module
# Vorlix, and the .qml, .js and .svg files are compiled in. tests/view/ is treated alike, for the tests alone.
# QT gives Qt to a module without views, GTEST gives GoogleTest to one that supports tests.
# OPTIMIZE keeps number-crunching code fast in the test build.
function(vorlix_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT;GTEST;OPTIMIZE" "VIEWS" "USES;LIBRARIES;TEST_USES")
  if(NOT arg_VIEWS)
    set(arg_VIEWS view)
  endif()
  _vorlix_glob(sources . *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  _vorlix_glob(views ${arg_VIEWS} *.h *.qml *.js *.svg)

  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  if(arg_GTEST)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  target_link_libraries(${name} PUBLIC ${arg_USES} ${arg_LIBRARIES})
  if(arg_OPTIMIZE AND VORLIX_TESTS)
    target_link_libraries(${name} PUBLIC with_plain)
    target_compile_options(${name} PRIVATE -O2)
  elseif(arg_GTEST)
    _vorlix_precompile(${name} test)
  elseif(views OR arg_QT)
    _vorlix_precompile(${name} qt)
  else()
    _vorlix_precompile(${name} plain)
  endif()
  if(views)
    _vorlix_add_views(${name} ${views})
  endif()

  if(VORLIX_TESTS)
    _vorlix_add_tests(${name} tests ${name} ${arg_TEST_USES})
  endif()
endfunction()

# vorlix_tests(<name> [COST <n>] USES <module>...): the program <name>_tests of every source in a folder that holds
# only tests. CTest starts the tests of a higher COST first until it has measured them, so that a fresh build does not
# end on a queue of its longest tests.
function(vorlix_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "COST" "USES")
  set(VORLIX_TEST_COST ${arg_COST})
  _vorlix_add_tests(${name} . ${arg_USES})
endfunction()

# vorlix_program(<name> <source>... [QT] USES <module>...)
function(vorlix_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "USES")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  if(arg_QT)
    _vorlix_precompile(${name} qt)
  else()
    _vorlix_precompile(${name} plain)
  endif()
endfunction()

# vorlix_fuzzer(<name> <source>... USES <module>...): the program fuzz_<name>. Its seeds lie in seeds/<name>/.
function(vorlix_fuzzer name)
  vorlix_program(fuzz_${name} ${ARGN})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers fuzz_${name})
endfunction()
add_custom_target(fuzzers)

# vorlix_benchmark(<name> <source>... [QT] USES <module>...): the program bench_<name>.
function(vorlix_benchmark name)
  vorlix_program(bench_${name} ${ARGN} benchmark::benchmark_main)
  set_target_properties(bench_${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  add_dependencies(benchmarks bench_${name})
endfunction()
add_custom_target(benchmarks)

function(vorlix_add_folders)
  foreach(top IN LISTS ARGN)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

# The matching files below a folder, without those of its tests/ and of the modules nested in it.
function(_vorlix_glob result folder)
  cmake_path(SET root NORMALIZE ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/)
  list(TRANSFORM ARGN PREPEND ${root} OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${patterns})
  file(GLOB nested RELATIVE ${root} ${root}*/CMakeLists.txt)
  list(TRANSFORM nested REPLACE "/CMakeLists.txt" "")
  foreach(excluded IN LISTS nested ITEMS tests)
    list(FILTER files EXCLUDE REGEX "^${excluded}/")
  endforeach()
  list(TRANSFORM files PREPEND ${root})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

function(_vorlix_precompile target kind)
  target_link_libraries(${target} PUBLIC with_${kind})
  target_precompile_headers(${target} REUSE_FROM pch_${kind})
endfunction()

function(_vorlix_add_tests name folder)
  _vorlix_glob(sources ${folder} *.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARGN} test_main)
  _vorlix_precompile(${name}_tests test)
  _vorlix_glob(views ${folder}/view *.h *.qml *.js *.svg)
  if(views)
    _vorlix_add_views(${name}_tests ${views})
  endif()
  if(NOT VORLIX_TEST_COST)
    set(VORLIX_TEST_COST 0)
  endif()
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                       PROPERTIES COST ${VORLIX_TEST_COST})
endfunction()

function(_vorlix_add_views target)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_views)
  set(mocs "")
  set(resources "")
  set(entries "")
  foreach(file IN LISTS ARGN)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE path)
    if(file MATCHES "([^/]+)\\.h$")
      set(moc ${generated}/${CMAKE_MATCH_1}.moc)
      add_custom_command(
        OUTPUT ${moc}
        COMMAND Qt6::moc --no-notes -I ${PROJECT_SOURCE_DIR}/src -f ${path} -o ${moc} ${file}
        DEPENDS ${file} ${PROJECT_SOURCE_DIR}/src/platform/scene/Properties.h
        COMMENT "Running moc on ${path}" VERBATIM)
      list(APPEND mocs ${moc})
    else()
      list(APPEND resources ${file})
      string(APPEND entries "<file alias=\"${path}\">${file}</file>\n")
    endif()
  endforeach()

  file(MAKE_DIRECTORY ${generated})
  if(resources)
    file(CONFIGURE OUTPUT ${generated}/files.qrc CONTENT
         "<RCC><qresource prefix=\"/vorlix\">\n${entries}</qresource></RCC>\n")
    add_custom_command(
      OUTPUT ${generated}/Files.cpp
      COMMAND Qt6::rcc --name ${target} --no-compress -o ${generated}/Files.cpp ${generated}/files.qrc
      DEPENDS ${generated}/files.qrc ${resources}
      COMMENT "Packing the QML of ${target}" VERBATIM)
    target_sources(${target} PRIVATE ${generated}/Files.cpp)
    set_source_files_properties(${generated}/Files.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  list(LENGTH resources has_files)
  add_custom_command(
    OUTPUT ${generated}/Types.cpp
    COMMAND ${CMAKE_COMMAND} -DTARGET=${target} "-DMOCS=${mocs}" -DHAS_FILES=${has_files}
            -DOUTPUT=${generated}/Types.cpp -P ${PROJECT_SOURCE_DIR}/cmake/ViewTypes.cmake
    DEPENDS ${mocs} ${PROJECT_SOURCE_DIR}/cmake/ViewTypes.cmake
    COMMENT "Listing the view types of ${target}" VERBATIM)
  target_sources(${target} PRIVATE ${generated}/Types.cpp)

  # Only QML names these types, so the linker has to be told that they are wanted.
  target_link_options(${target} INTERFACE LINKER:--undefined=vorlix_views_${target})
  if(NOT target STREQUAL scene)
    target_link_libraries(${target} PUBLIC scene)
  endif()
endfunction()
