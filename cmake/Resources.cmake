# `pack` links the whole game, since it checks each scene by building it.
add_layer(packer tools/pack/packer USES engine WRAPS nlohmann_json::nlohmann_json pugixml::pugixml)
target_include_directories(packer PUBLIC ${PROJECT_SOURCE_DIR})
add_executable(pack tools/pack/main.cpp)
target_link_libraries(pack PRIVATE packer whole_game CLI11::CLI11)
# It parses 25 MB on every run, which takes many seconds unoptimised.
set_source_files_properties(tools/pack/packer/PicturePack.cpp PROPERTIES COMPILE_OPTIONS -O2)

# `pack` lists the files and folders that it read, so a new file needs no new configuration.
set(stamp ${PROJECT_BINARY_DIR}/resources.stamp)
add_custom_command(
  OUTPUT ${stamp}
  COMMAND pack --source ${PROJECT_SOURCE_DIR} --output ${PROJECT_BINARY_DIR}/resources
          --pictures ${PROJECT_SOURCE_DIR}/node_modules/@iconify-json/noto/icons.json
          --stamp ${stamp}
  DEPENDS pack
  DEPFILE ${stamp}.d
  COMMENT "Packing the resources"
  VERBATIM)
add_custom_target(resources ALL DEPENDS ${stamp})

# needs_resources(programs...)
function(needs_resources)
  foreach(program ${ARGN})
    if(TARGET ${program})
      add_dependencies(${program} resources)
    endif()
  endforeach()
endfunction()

needs_resources(sideways playtest)
