# The libraries from packages.txt, each as a target lib::<name>.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(quib_pkg_config name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${ARGN})
  add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

function(quib_plain_library name)
  add_library(lib::${name} INTERFACE IMPORTED)
  target_link_libraries(lib::${name} INTERFACE ${ARGN})
endfunction()

quib_pkg_config(curl libcurl)
# The web client loads libcurl itself on its first request, so the program is not linked to it.
add_library(lib::curl_headers INTERFACE IMPORTED)
target_include_directories(lib::curl_headers INTERFACE
  $<TARGET_PROPERTY:PkgConfig::curl,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_options(lib::curl_headers INTERFACE
  $<TARGET_PROPERTY:PkgConfig::curl,INTERFACE_COMPILE_OPTIONS>)
target_link_libraries(lib::curl_headers INTERFACE ${CMAKE_DL_LIBS})
quib_pkg_config(fmt fmt)
quib_pkg_config(json nlohmann_json)
quib_pkg_config(png libpng)
quib_pkg_config(protobuf protobuf)
quib_pkg_config(protobuf_lite protobuf-lite)
quib_pkg_config(pugixml pugixml)
quib_pkg_config(pixman pixman-1)
quib_pkg_config(rsvg librsvg-2.0)
quib_pkg_config(sdl sdl2 SDL2_image SDL2_mixer SDL2_ttf)
quib_pkg_config(vorbisfile vorbisfile)
quib_pkg_config(zlib zlib)
quib_plain_library(box2d box2d)
quib_plain_library(mbedtls mbedcrypto)
