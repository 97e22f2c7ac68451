# Installation (cmake --install, with CMAKE_INSTALL_PREFIX and DESTDIR) and the Debian package
# (cpack -G DEB). Included from the top CMakeLists.txt.
#
# The package is made by CPack from these same install rules, not by dpkg-buildpackage from a
# debian/ folder: one description of the installed tree serves `cmake --install`, the install test
# and the .deb, and the package is made from the build folder that is already built instead of a
# second full build. What debhelper would add (stripped programs, man pages and changelog compressed
# with gzip -n, copyright, shlibs dependencies through dpkg-shlibdeps) is done here.

set(VEK_PAKET_BETREUER "Vek-Entwickler <maintainers@users.noreply.c-seed-951758e8.example>" CACHE STRING
    "Maintainer field of the Debian package")

# --- programs
install(TARGETS vek-rechnen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(VEK_GUI)
  install(TARGETS vek RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The Qt twin of vek-rechnen is no command of its own: vek-rechnen continues as it for --grafik.
  install(TARGETS vek-rechnen-grafik RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/vek)
endif()

# --- data: default settings, welcome text, help pages, examples
install(FILES share/Vek.ini share/Begruessung.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/vek)
install(DIRECTORY share/hilfe share/beispiele DESTINATION ${CMAKE_INSTALL_DATADIR}/vek)

# --- desktop: menu entry, file type, AppStream, icon
install(FILES paket/de.vek.Vek.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES paket/de.vek.Vek.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES paket/vek-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME vek.xml)
install(FILES paket/vek.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP gzip REQUIRED)
set(paketdateien "")
foreach(groesse 16 22 24 32 48 64 128 256)
  set(png "${CMAKE_BINARY_DIR}/paket/icons/${groesse}x${groesse}/vek.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/paket/icons/${groesse}x${groesse}"
    COMMAND ${RSVG_CONVERT} -w ${groesse} -h ${groesse} "${CMAKE_SOURCE_DIR}/paket/vek.svg" -o "${png}"
    DEPENDS paket/vek.svg VERBATIM)
  list(APPEND paketdateien "${png}")
  install(FILES "${png}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps)
endforeach()

# --- manual pages (German). The procedure list of vek-rechnen(1) is taken from `vek-rechnen --liste`
# when it is built, so it cannot go out of date; the fields stay with `--hilfe`.
set(man "${CMAKE_BINARY_DIR}/paket/man")
add_custom_command(OUTPUT "${man}/vek.1.gz"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${man}"
  COMMAND ${GZIP} -9nc "${CMAKE_SOURCE_DIR}/paket/vek.1" > "${man}/vek.1.gz"
  DEPENDS paket/vek.1)
add_custom_command(OUTPUT "${man}/vek-rechnen.1" "${man}/vek-rechnen.1.gz"
  COMMAND ${CMAKE_COMMAND} -DPROGRAMM=$<TARGET_FILE:vek-rechnen> -DVORLAGE=${CMAKE_SOURCE_DIR}/paket/vek-rechnen.1.in
          -DZIEL=${man}/vek-rechnen.1 -P "${CMAKE_SOURCE_DIR}/paket/handbuch.cmake"
  COMMAND ${GZIP} -9nc "${man}/vek-rechnen.1" > "${man}/vek-rechnen.1.gz"
  DEPENDS vek-rechnen paket/vek-rechnen.1.in paket/handbuch.cmake)
list(APPEND paketdateien "${man}/vek.1.gz" "${man}/vek-rechnen.1.gz")
install(FILES "${man}/vek.1.gz" "${man}/vek-rechnen.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# --- bash completion, found by bash-completion on demand by the command's name
install(FILES paket/vek-rechnen.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME vek-rechnen)

# --- Debian's documentation files: copyright and the changelog, compressed reproducibly
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/paket/changelog.gz"
  COMMAND ${GZIP} -9nc "${CMAKE_SOURCE_DIR}/paket/changelog" > "${CMAKE_BINARY_DIR}/paket/changelog.gz"
  DEPENDS paket/changelog)
list(APPEND paketdateien "${CMAKE_BINARY_DIR}/paket/changelog.gz")
install(FILES paket/copyright "${CMAKE_BINARY_DIR}/paket/changelog.gz" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vek)

add_custom_target(vek_paketdateien ALL DEPENDS ${paketdateien})

# --- cpack -G DEB
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vek)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VEK_PAKET_BETREUER}")
# Charts and reports need a font; the standard dialogs read German through Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The first line is the synopsis; CPack indents the lines that follow.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Statistikprogramm mit deutscher Oberfläche
Vek führt in zwei Schritten zum passenden statistischen Test: ein
Hauptfenster ordnet etwa dreißig Verfahren nach Beschreibung,
Unterschieden und Zusammenhang. Jedes Verfahren ist ein Fenster mit
Datentabelle, Optionen und deutschem Ergebnisbericht; Voraussetzungen wie
die Normalverteilung werden geprüft, exakte und Permutationstests
angeboten, wo sie möglich sind.
.
vek-rechnen rechnet dieselben Verfahren ohne Fenster, etwa in Skripten.")
include(CPack)
