quib_library(ui_sources tools/uigen USES lib::pugixml)
quib_program(quib-uigen tools/uigen quib::ui_sources)

# The generated classes and binders of the packages in `folder`, as the library quib::<name>. Their
# headers are included as "skins/<Package>/UI<Component>.h".
function(quib_skins name folder)
  set(output ${PROJECT_BINARY_DIR}/generated/${name})
  file(GLOB_RECURSE layouts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${folder}/*.xml)
  set(files)
  foreach(layout ${layouts})
    if(layout MATCHES "^([^/]+)/package\\.xml$")
      set(binder ${output}/skins/${CMAKE_MATCH_1}/${CMAKE_MATCH_1}Binder)
      list(APPEND files ${binder}.h ${binder}.cpp)
    elseif(layout MATCHES "^([^/]+)/(.*/)?([^/]+)\\.xml$")
      list(APPEND files ${output}/skins/${CMAKE_MATCH_1}/UI${CMAKE_MATCH_3}.h)
    endif()
  endforeach()

  # As by-products, the files that the generator leaves alone cause no recompiling.
  list(TRANSFORM layouts PREPEND ${PROJECT_SOURCE_DIR}/${folder}/)
  add_custom_command(OUTPUT ${output}.stamp
    BYPRODUCTS ${files}
    COMMAND quib-uigen ${output} ${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${output}.stamp
    DEPENDS quib-uigen ${layouts}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Generating the classes of ${folder}")

  list(FILTER files INCLUDE REGEX "\\.cpp$")
  quib_library(${name} ${folder} GENERATED ${output}.stamp ${files} ${ARGN})
  target_include_directories(${name} PUBLIC ${output})
endfunction()
