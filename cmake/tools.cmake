# The content compiler links the whole game, to check templates against the real components.
quib_library(content_compiler tools/content
  ABOVE quib::app quib::ui_sources USES lib::png lib::rsvg lib::protobuf lib::pugixml lib::zlib)
# These loops touch every pixel of the art and every sample of the music; unoptimised they would
# take most of a checked build.
set_source_files_properties(tools/content/art/bitmap.cpp tools/content/audio/music_signal.cpp
  tools/content/audio/music_measures.cpp PROPERTIES COMPILE_OPTIONS "-O2;-fno-sanitize=all")
quib_program(quib-content tools/content quib::content_compiler)
quib_program(quib-meter tools/meter quib::content_compiler)

quib_library(sketch tools/sketch ABOVE quib::content_compiler USES lib::pugixml)
quib_program(quib-sketch tools/sketch quib::sketch)

# Always runs; the compiler itself knows what is up to date. The image libraries keep their caches
# until exit, which is no leak.
function(quib_content name source output)
  add_custom_target(${name} ALL
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
      $<TARGET_FILE:quib-content> ${source} ${PROJECT_BINARY_DIR}/${output} ${ARGN}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Compiling ${source}")
endfunction()

quib_content(content content res)

quib_program(quib src/app quib::app)

quib_library(playtest tools/playtest ABOVE quib::app)
quib_program(quib-playtest tools/playtest quib::playtest)

quib_library(routes tools/routes ABOVE quib::playtest)
quib_program(quib-routes tools/routes quib::routes)

quib_library(preview tools/preview ABOVE quib::app USES lib::pugixml)
quib_program(quib-preview tools/preview quib::preview)

foreach(program quib quib-playtest quib-preview quib-routes)
  add_dependencies(${program} content)
endforeach()

# Compares the screenshots of two builds.
quib_program(quib-looks bench/looks lib::png lib::fmt)

# Playing the game needs no benchmark library.
find_package(benchmark QUIET CONFIG)
if(benchmark_FOUND)
  quib_library(measures bench ABOVE quib::playtest benchmark::benchmark)
  quib_program(quib-bench bench quib::measures)
  add_dependencies(quib-bench quib-playtest)
endif()
