# add_layer(NAME FOLDERS folder... [FORBIDS header...])
#
# A library made of folders of src/. It can include only its own folders and those of the layers it links, and none
# of the forbidden system headers, so that a wrong include fails to build.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;FORBIDS")
  set(visible ${PROJECT_BINARY_DIR}/layers/${name}/include)
  set(forbidden ${PROJECT_BINARY_DIR}/layers/${name}/forbidden)
  file(MAKE_DIRECTORY ${visible} ${forbidden})

  add_library(${name} STATIC)
  foreach(folder ${layer_FOLDERS})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${name} PRIVATE ${sources})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${visible}/${folder} SYMBOLIC)
  endforeach()
  foreach(header ${layer_FORBIDS})
    file(CONFIGURE OUTPUT ${forbidden}/${header} CONTENT "#error \"${header} is out of bounds for ${name}\"\n")
  endforeach()
  target_include_directories(${name} PUBLIC ${visible} PRIVATE ${forbidden})
endfunction()
