# Installs the program as it is laid out in the build, Brivel/bin/Brivel with
# Brivel/Resources beside bin/, under lib/brivel of the prefix, since the
# program finds its resources beside its executable; bin/brivel links to it.
# The desktop entry names the installed executable and the icon in the
# hicolor theme.
set(BRIVEL_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/brivel)
install(TARGETS Brivel RUNTIME DESTINATION ${BRIVEL_INSTALL_DIR}/bin)
# The rsync link stays a link to the system's rsync.
# The theme's icons go to the theme only.
install(DIRECTORY ${BRIVEL_RESOURCES_DIR}/ DESTINATION ${BRIVEL_INSTALL_DIR}/Resources USE_SOURCE_PERMISSIONS
  PATTERN hicolor EXCLUDE)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${BRIVEL_RESOURCES_DIR}/hicolor/${size}x${size}/apps/ApplicationIcon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${BRIVEL_DESKTOP_ENTRY}.png)
endforeach()

# The prefix is known only when installing (cmake --install --prefix).
install(CODE "
  set(prefix \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${prefix}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK \"../${BRIVEL_INSTALL_DIR}/bin/Brivel\" \"\${prefix}/${CMAKE_INSTALL_BINDIR}/brivel\" SYMBOLIC)
  set(BRIVEL_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/brivel\")
  set(BRIVEL_DESKTOP_ENTRY ${BRIVEL_DESKTOP_ENTRY})
  configure_file(\"${PROJECT_SOURCE_DIR}/resources/desktop/brivel.desktop.in\"
    \"\${prefix}/${CMAKE_INSTALL_DATADIR}/applications/${BRIVEL_DESKTOP_ENTRY}.desktop\" @ONLY)
  message(STATUS \"Installing: \${prefix}/${CMAKE_INSTALL_DATADIR}/applications/${BRIVEL_DESKTOP_ENTRY}.desktop\")
")
