# The game alone, for `cmake --install build/release [--prefix FOLDER]` and, as a Debian package, for
# `cpack --preset release`. The program finds its content in ../share/ironstride, so the folders are not configurable.

set(package ${PROJECT_BINARY_DIR}/share/ironstride)
set(licences share/doc/ironstride/licences)

install(TARGETS ironstride RUNTIME DESTINATION bin)
install(DIRECTORY ${package} DESTINATION share PATTERN demo.vbund EXCLUDE)
install(FILES ${package}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME ironstride.png)
install(FILES cmake/ironstride.desktop DESTINATION share/applications)

# The fonts, the instruments that the music was played on, and the libraries that are compiled into the program.
foreach(source fonts-play fonts-wqy-microhei timgm6mb-soundfont libimgui-dev libglm-dev nlohmann-json3-dev libasio-dev)
    install(FILES /usr/share/doc/${source}/copyright DESTINATION ${licences} RENAME ${source}.txt)
endforeach()
# The full texts that those only refer to.
foreach(licence Apache-2.0 GPL-2 GPL-3)
    install(FILES /usr/share/common-licenses/${licence} DESTINATION ${licences} RENAME ${licence}.txt)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ironstride)
set(CPACK_PACKAGE_CONTACT "The Ironstride developers <ironstride@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view game of an armoured machine and its pets")
set(CPACK_PACKAGE_DESCRIPTION "The machine fights through waves of monsters by itself, while the player
upgrades it, equips weapons and pets, inlays chips and takes challenges.
In English and Chinese.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens these at run time, so no scan finds them: GLX under X11, and EGL under Wayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ca-certificates)
include(CPack)
