# What is installed, and the Debian package made of it (cpack -G DEB).
include(GNUInstallDirs)

configure_file(${PROJECT_SOURCE_DIR}/packaging/velmora.desktop.in
               ${PROJECT_BINARY_DIR}/packaging/${VELMORA_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/velmora.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${VELMORA_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/velmora.1.in
               ${PROJECT_BINARY_DIR}/packaging/velmora.1 @ONLY)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS packaging/velmora-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES templates/ReportOutside.htm templates/ReportInside.htm
        DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/templates)
# The help page, and where there is one the page in another language
# (help.de.htm, ...), which Help opens in that language.
file(GLOB VELMORA_HELP_PAGES ${PROJECT_SOURCE_DIR}/docs/help.htm ${PROJECT_SOURCE_DIR}/docs/help.*.htm)
install(FILES ${VELMORA_HELP_PAGES} DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${VELMORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${VELMORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/icons/velmora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VELMORA_APP_ID}.svg)
foreach(size ${VELMORA_ICON_SIZES})
  install(FILES packaging/icons/velmora-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VELMORA_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/packaging/velmora.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora RENAME copyright)
install(FILES CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <velmora@${VELMORA_WEB_HOST}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora keeps dated entries, each with a title and a free text, in one window, and turns the diary into one HTML page.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Help and Output open pages through xdg-open; the dialogs are drawn in DejaVu;
# the Day One import reads time zones from tzdata.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, fonts-dejavu-core, tzdata")
# Qt's own texts in the user's language; typing Chinese, Japanese or Korean
# through fcitx needs its Qt 6 frontend (ibus's comes with Qt itself).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fcitx5-frontend-qt6")
include(CPack)
