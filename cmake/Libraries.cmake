# Third-party libraries (all in packages.txt), and the precompiled headers made of them.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Network Qml Quick Svg Test WebSockets)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(LibSecret REQUIRED IMPORTED_TARGET libsecret-1)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# vorlix_precompiled(<name> HEADERS <header>... LIBRARIES <library>...)
#
# Makes pch_<name>, to reuse the header from, and with_<name>, to link for what it includes.
function(vorlix_precompiled name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
  add_library(with_${name} INTERFACE)
  target_link_libraries(with_${name} INTERFACE ${arg_LIBRARIES})
  target_include_directories(with_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
  add_library(pch_${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/Empty.cpp)
  target_link_libraries(pch_${name} PRIVATE with_${name})
  list(TRANSFORM arg_HEADERS REPLACE "(.+)" "<\\1>")
  target_precompile_headers(pch_${name} PRIVATE ${arg_HEADERS})

  # A precompiled header holds its checkout's paths, so it is never cached, and ccache knows it by this text instead.
  set_target_properties(pch_${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/pch_${name}.dir/cmake_pch.hxx.pch.sum CONTENT
       "${arg_HEADERS} ${Qt6_VERSION} ${fmt_VERSION} ${nlohmann_json_VERSION} ${GTest_VERSION}")
endfunction()

set(plain_headers
    algorithm array charconv chrono cmath coroutine deque filesystem functional list map memory mutex numeric optional
    ranges set source_location span sstream stdexcept string typeindex unordered_map unordered_set variant vector
    fmt/format.h nlohmann/json.hpp)
set(plain_libraries fmt::fmt nlohmann_json::nlohmann_json)
set(qt_headers ${plain_headers} QColor QGuiApplication QPointer QQmlComponent QQmlEngine QQuickItem QQuickWindow QUrl)
set(qt_libraries ${plain_libraries} Qt6::Quick)

vorlix_precompiled(plain HEADERS ${plain_headers} LIBRARIES ${plain_libraries})
vorlix_precompiled(qt HEADERS ${qt_headers} LIBRARIES ${qt_libraries})
vorlix_precompiled(test HEADERS ${qt_headers} gmock/gmock.h gtest/gtest.h LIBRARIES ${qt_libraries} GTest::gmock)
