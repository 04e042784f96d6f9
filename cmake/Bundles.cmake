# The content pipeline: see docs/content.md.

# vorlix_generate_assets(<name> INTO <folder> COMMAND <program> <argument>... [DEPENDS <file>...])
#
# Has one of our programs make assets that are packed as if they lay in content/<folder>. The program gets an empty
# folder as its last argument.
function(vorlix_generate_assets name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "INTO" "COMMAND;DEPENDS")
  set(root ${PROJECT_BINARY_DIR}/generated-assets/${name})
  list(GET arg_COMMAND 0 program)
  add_custom_command(
    OUTPUT ${root}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${root}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${root}/${arg_INTO}
    COMMAND ${arg_COMMAND} ${root}/${arg_INTO}
    COMMAND ${CMAKE_COMMAND} -E touch ${root}.stamp
    DEPENDS ${program} ${arg_DEPENDS}
    COMMENT "Generating the assets of ${name}" VERBATIM)
  add_custom_target(generated_${name} DEPENDS ${root}.stamp)
  set_property(GLOBAL APPEND PROPERTY VORLIX_GENERATED_ASSETS ${name})
endfunction()

# Makes the target `bundles` of this folder's content and of all that has been declared as generated.
function(vorlix_pack_bundles)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS bundles/* versioned/* pictures/*)
  set(sounds ${CMAKE_CURRENT_BINARY_DIR}/sounds)
  foreach(recipe IN LISTS inputs)
    if(NOT recipe MATCHES "([^/]+)\\.sound$")
      continue()
    endif()
    set(sound ${sounds}/${CMAKE_MATCH_1}.wav)
    add_custom_command(
      OUTPUT ${sound} COMMAND vorlix-synth ${recipe} ${sound} DEPENDS vorlix-synth ${recipe}
      COMMENT "Synthesising ${CMAKE_MATCH_1}" VERBATIM)
    list(APPEND inputs ${sound})
  endforeach()

  set(sources ${CMAKE_CURRENT_SOURCE_DIR})
  get_property(generated GLOBAL PROPERTY VORLIX_GENERATED_ASSETS)
  foreach(name IN LISTS generated)
    list(APPEND sources ${PROJECT_BINARY_DIR}/generated-assets/${name})
    list(APPEND inputs generated_${name} ${PROJECT_BINARY_DIR}/generated-assets/${name}.stamp)
  endforeach()

  # The list is an input too, so that removing a file packs again.
  file(CONFIGURE OUTPUT inputs.txt CONTENT "${inputs}")
  add_custom_command(
    OUTPUT bundles.stamp
    COMMAND vorlix-pack ${PROJECT_BINARY_DIR}/share ${sounds} ${sources}
    COMMAND ${CMAKE_COMMAND} -E touch bundles.stamp
    DEPENDS vorlix-pack ${inputs} ${CMAKE_CURRENT_BINARY_DIR}/inputs.txt
    COMMENT "Packing the bundles" VERBATIM)
  add_custom_target(bundles ALL DEPENDS bundles.stamp)
endfunction()

# vorlix_content_text(<target> <file under content/> <Name>)
#
# Compiles a data file of the content into the target, as the text `vorlix::content::<Name>` of the header
# "content/<Name>.h": for tables that the game and the sandbox must read alike, although neither may use the other's
# code. Changing the file configures again.
function(vorlix_content_text target file name)
  set(source ${PROJECT_SOURCE_DIR}/content/${file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  set(root ${PROJECT_BINARY_DIR}/content-text)
  file(CONFIGURE OUTPUT ${root}/content/${name}.h CONTENT
       "// Made from content/${file} at configure time: edit that file.\n#pragma once\n\nnamespace vorlix::content {\ninline constexpr char ${name}[] = R\"vorlix(${text})vorlix\";\n}  // namespace vorlix::content\n"
       @ONLY)
  target_include_directories(${target} PRIVATE ${root})
endfunction()
