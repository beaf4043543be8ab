# `cmake --install` in the usual layout, and the Debian packages made from it (`cpack -G DEB`):
#   bin/                  lobby, ddz-server, pack-tool, skin-builder
#   lib/pellimor/         libPellimor_C.so, with links Image -> ../../share/pellimor/Image and Sound -> …
#   share/pellimor/       Image/<class id>/ (the default skin), Sound/<class id>/ (the sound set), Face/
#   share/doc/pellimor/   README.md and docs/*.md
#   share/doc/ddz-server/examples/   ddz-server.service, an example unit to copy to /etc/systemd/system/
# The lobby looks for the module at <bin>/../lib/pellimor/ and gives it <bin>/../share/pellimor/ as the host
# folder (Face/); the module reads its skin and sounds from its own folder. So these two folders are fixed
# relative to the prefix, whatever GNUInstallDirs says for libraries and data on this system.
#
# Nothing installed needs a run-time path: our libraries are static, the module is opened by its path, and
# the rest comes from the system's library folders. CMake drops the build tree's paths when it installs.
include(GNUInstallDirs)

set(PELLIMOR_INSTALL_MODULE_DIR lib/pellimor)
set(PELLIMOR_INSTALL_DATA_DIR share/pellimor)
set(PELLIMOR_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/pellimor)

# Two components, one package each: the table (module, its data, the lobby and the skin tools) and the
# game server.
install(TARGETS lobby pack-tool skin-builder RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT table)
install(TARGETS Pellimor_C LIBRARY DESTINATION ${PELLIMOR_INSTALL_MODULE_DIR} COMPONENT table)
install(TARGETS ddz-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT server)

# The generated data: only the folders of our class, not whatever else lies in the build's bin/.
set(BuiltFolder ${CMAKE_BINARY_DIR}/bin)
install(DIRECTORY ${BuiltFolder}/Image/${PELLIMOR_CLASS_ID} DESTINATION ${PELLIMOR_INSTALL_DATA_DIR}/Image
        COMPONENT table)
install(DIRECTORY ${BuiltFolder}/Sound/${PELLIMOR_CLASS_ID} DESTINATION ${PELLIMOR_INSTALL_DATA_DIR}/Sound
        COMPONENT table)
install(DIRECTORY ${BuiltFolder}/Face DESTINATION ${PELLIMOR_INSTALL_DATA_DIR} COMPONENT table)

# The module finds its data beside itself: relative links, so that the tree can move (DESTDIR, packages).
foreach(DataFolder Image Sound)
  file(RELATIVE_PATH LinkTarget /${PELLIMOR_INSTALL_MODULE_DIR} /${PELLIMOR_INSTALL_DATA_DIR}/${DataFolder})
  install(CODE "
    set(Link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${PELLIMOR_INSTALL_MODULE_DIR}/${DataFolder}\")
    message(STATUS \"Installing: \${Link} -> ${LinkTarget}\")
    file(REMOVE \"\${Link}\")
    file(CREATE_LINK \"${LinkTarget}\" \"\${Link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${Link}\")"
    COMPONENT table)
endforeach()

file(GLOB PELLIMOR_DOCS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PELLIMOR_DOCS} DESTINATION ${PELLIMOR_INSTALL_DOC_DIR} COMPONENT table)
# The unit is an example to adjust (its command line names /usr/bin/ddz-server), not a service to enable.
install(FILES ${PROJECT_SOURCE_DIR}/server/app/ddz-server.service
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/ddz-server/examples COMPONENT server OPTIONAL)

# Everything the rules above install, built: `cmake --install` and its test need it.
add_custom_target(pellimor_installed)
add_dependencies(pellimor_installed lobby pack-tool skin-builder Pellimor_C ddz-server skin sounds)

# Debian packages: `cd build && cpack -G DEB` writes pellimor_<version>_<arch>.deb and
# ddz-server_<version>_<arch>.deb; dpkg-shlibdeps works out the library dependencies.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellimor)
set(CPACK_PACKAGE_VENDOR "Pellimor")
set(CPACK_PACKAGE_CONTACT "Pellimor maintainers <maintainers@users.noreply.c-seed-40199c37.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL table server)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_TABLE_PACKAGE_NAME pellimor)
# Besides the libraries: the skin's font, and the Qt platform that draws on an X display.
set(CPACK_DEBIAN_TABLE_PACKAGE_DEPENDS "fonts-wqy-microhei, qt6-qpa-plugins")
# The first line of a description is the package's summary.
set(CPACK_DEBIAN_TABLE_DESCRIPTION "Dou Di Zhu table client with a lobby host
The table client of the three-player card game Dou Di Zhu (fight the landlord): the plug-in module a game
lobby loads at a table, with its default skin and sound set; the lobby host program, which plays at a game
server of its own with computer players or at a running ddz-server; and the skin tools pack-tool and
skin-builder.")

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME ddz-server)
set(CPACK_DEBIAN_SERVER_DESCRIPTION "Dou Di Zhu game server
The reference game server of the Pellimor table client: tables, bidding, robbing the landlord, plays checked
with the card rules, time-outs and trustee, results, computer players for empty seats, lasting player
records (SQLite or PostgreSQL) and the day's top list over HTTP. An example systemd unit comes with it.")

include(CPack)
