if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 miscompiles coroutines. Configure with a preset, which uses clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# With paths made relative, every checkout shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Fused multiply-adds would make the same input play differently from one build to the next.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
add_link_options(-fuse-ld=lld -Wl,--as-needed)

if(QUIB_CHECKED)
  set(QUIB_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(-Werror ${QUIB_SANITIZERS})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${QUIB_SANITIZERS})
endif()
