# Settings for building this project by itself. A host that adds it as a subdirectory gets none of them.

option(VQRECORDS_WERROR "Treat warnings as errors" OFF)
set(VQRECORDS_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Type of build" FORCE)
endif()

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra -Wpedantic -Wshadow $<$<BOOL:${VQRECORDS_WERROR}>:-Werror>)
endif()

option(VQRECORDS_FUZZ "Build the fuzz targets, which need clang" OFF)
if(VQRECORDS_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(VQRECORDS_SANITIZE)
    add_compile_options(-fsanitize=${VQRECORDS_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VQRECORDS_SANITIZE})
endif()
