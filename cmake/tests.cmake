find_package(GTest REQUIRED CONFIG)
include(GoogleTest)

quib_content(test_content tests/content test-res ${PROJECT_BINARY_DIR}/res)
add_dependencies(test_content content)

quib_skins(test_skins tests/content/ui ABOVE quib::skins)
quib_library(test_support tests/support ABOVE quib::routes quib::sketch quib::test_skins GTest::gmock)

# The campaign, walked a world a test, takes longest: those tests start first.
set(campaign World/Campaign.*)

# One program a folder: tests/engine becomes engine_tests.
foreach(folder engine outside varnok framework data services level world ui app tools flows)
  quib_sources(sources tests/${folder})
  if(sources)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE quib::test_support GTest::gmock_main)
    add_dependencies(${folder}_tests test_content)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         TEST_FILTER -${campaign})
  endif()
endforeach()
# The renderer's own tests draw on SDL's pictures directly.
target_link_libraries(engine_tests PRIVATE lib::sdl)
gtest_discover_tests(flows_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                     TEST_FILTER ${campaign} PROPERTIES COST 1000000)

# ThreadSanitizer cannot share a program with AddressSanitizer, so the few sources that run on more
# than one thread are compiled a second time for the tests in tests/threads.
quib_sources(sources tests/threads src/engine/core)
add_executable(thread_tests ${sources}
  src/framework/core/work_queue.cpp
  src/outside/local/local_backend.cpp
  src/outside/local/service_thread.cpp
  src/services/sdk/third_event.cpp)
target_include_directories(thread_tests PRIVATE src)
target_compile_options(thread_tests PRIVATE -fno-sanitize=all -fsanitize=thread)
target_link_options(thread_tests PRIVATE -fno-sanitize=all -fsanitize=thread)
target_link_libraries(thread_tests PRIVATE GTest::gtest_main Threads::Threads lib::fmt lib::json)
add_test(NAME thread_tests COMMAND thread_tests)

# One fuzz target a reader of the player's files and of the tables. The check replays each corpus;
# scripts/fuzz looks for more.
quib_library(fuzz_support tests/fuzz/support ABOVE quib::services)
foreach(target progress nrbf prefs preferences remote game_config lang)
  add_executable(${target}_fuzz tests/fuzz/${target}_fuzz.cpp)
  target_compile_options(${target}_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_options(${target}_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${target}_fuzz PRIVATE quib::fuzz_support)
  add_dependencies(${target}_fuzz content)
  add_test(NAME ${target}_fuzz
    COMMAND ${target}_fuzz -runs=0 ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${target})
endforeach()
