# The outside libraries; tools/setup installs them. All but glm stay inside the engine's .cpp files.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
pkg_check_modules(Outside REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer glesv2 freetype2 libpng stb fmt sqlite3 libzip nlohmann_json pugixml libcurl nettle imgui)
# The C library has threads built in, and the flag would make precompiled headers differ from target to target.
set_target_properties(PkgConfig::Outside PROPERTIES INTERFACE_COMPILE_OPTIONS "")

add_library(engine_dependencies INTERFACE)
target_link_libraries(engine_dependencies INTERFACE PkgConfig::Outside ${CMAKE_DL_LIBS})
