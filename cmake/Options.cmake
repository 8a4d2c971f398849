# Compiler options, and the functions that give every target the same ones.

add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# The same seed gives the same run whether or not the processor can fuse a multiplication and an addition.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(IRONSTRIDE_WERROR)
    add_compile_options(-Werror)
endif()

if(IRONSTRIDE_SANITIZERS)
    add_compile_options(-fsanitize=${IRONSTRIDE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${IRONSTRIDE_SANITIZERS})
endif()

# The .cpp files below the given folders.
function(ironstride_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(ironstride_library name)
    ironstride_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src/engine/Precompiled.h)
endfunction()

function(ironstride_program name)
    add_executable(${name} ${ARGN})
endfunction()
