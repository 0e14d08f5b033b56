# Installation, desktop integration and the Debian package.
#
#   cmake --install BUILD [--prefix PREFIX]      the program, its command, launchers, icons, help
#   tools/package.sh                             vexo_<version>_<arch>.deb (CPack)
#
# Layout under the prefix:
#   lib/vexo/               the program folder: vexo-app and the saver program, and a link to
#                           each of the files the program reads from its folder
#   share/vexo/             those files: the media folder vexo/, help/, kelvo.chm, EULA.txt ...
#   bin/vexo                the launcher script: sets up the student's working folder, starts vexo-app
#   share/applications/     one launcher per test, example.kelvo.vexo.test<test ID>.desktop
#   share/icons/hicolor/    the icon example.kelvo.vexo
#   share/metainfo/         example.kelvo.vexo.metainfo.xml, for software centres
#   share/man/man1/vexo.1.gz, share/doc/vexo/{copyright,changelog.gz}
include(GNUInstallDirs)

# A private folder of the package, as programs keep that read their data beside them.
set(VEXO_INSTALL_PROGRAMDIR "lib/vexo" CACHE STRING "The program folder, relative to the installation prefix")
set(VEXO_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/vexo")
set(vexo_desktop_dir ${CMAKE_SOURCE_DIR}/install/desktop)
set(vexo_help_dir ${CMAKE_SOURCE_DIR}/install/help)
set(vexo_generated ${CMAKE_BINARY_DIR}/desktop)
# The maker's reverse-DNS name: the icon, the software-centre entry, and with a test's
# suffix each launcher's desktop ID.
set(VEXO_COMPONENT_ID example.kelvo.vexo)
# Launcher number and test ID of each built-in test.
set(vexo_tests "1:48101" "2:48103" "3:48104")
set(vexo_icon_sizes 16 22 24 32 48 64 128 256)

# --- The help file ---------------------------------------------------------------------
# The help is written once, as the HTML pages of install/help; chmcmd compiles them into
# kelvo.chm, which the program opens, and the pages themselves are installed beside it for
# desktops without a CHM viewer.
find_program(VEXO_CHMCMD chmcmd DOC "The CHM compiler (Debian package fp-utils)")
file(GLOB vexo_help_sources CONFIGURE_DEPENDS ${vexo_help_dir}/*)
if(VEXO_CHMCMD)
  # The compiler stamps the time of day into the file; this writes the changelog's instead.
  add_executable(vexo-chm-stamp ${CMAKE_SOURCE_DIR}/tools/chm_stamp.cpp)
  target_compile_options(vexo-chm-stamp PRIVATE -Wall -Wextra)
  set(vexo_help_build ${CMAKE_BINARY_DIR}/help)
  add_custom_command(OUTPUT ${vexo_help_build}/kelvo.chm
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${vexo_help_build}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${vexo_help_dir} ${vexo_help_build}
    COMMAND ${CMAKE_COMMAND} -E chdir ${vexo_help_build} ${VEXO_CHMCMD} --verbosity 0 kelvo.hhp
    COMMAND vexo-chm-stamp ${vexo_help_build}/kelvo.chm ${VEXO_SOURCE_DATE_EPOCH}
    DEPENDS ${vexo_help_sources} vexo-chm-stamp
    COMMENT "Compiling the help file kelvo.chm"
    VERBATIM)
  add_custom_target(vexo_help ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${vexo_help_build}/kelvo.chm ${VEXO_PROGRAM_DIR}/kelvo.chm
    DEPENDS ${vexo_help_build}/kelvo.chm
    COMMENT "Staging kelvo.chm"
    VERBATIM)
  # Scenarios run in a copy of the staged program folder, help file included.
  if(TARGET vexo-scenario)
    add_dependencies(vexo-scenario vexo_help)
  endif()
else()
  message(WARNING "chmcmd not found (Debian package fp-utils): kelvo.chm is not built, "
                  "and the Help buttons fall back to the HTML pages")
endif()

# --- Files made at build time ----------------------------------------------------------
file(RELATIVE_PATH VEXO_PROGRAM_FROM_BIN
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${VEXO_INSTALL_PROGRAMDIR})
configure_file(${vexo_desktop_dir}/vexo.in ${vexo_generated}/vexo @ONLY)

# The software-centre entry: the launchers, the releases of the changelog, and the
# screenshots, published on the maker's site from install/desktop/screenshots (AppStream
# takes screenshots only as web addresses), each with the size of its file here.
set(VEXO_LAUNCHABLES "")
foreach(test IN LISTS vexo_tests)
  string(REGEX REPLACE ".*:" "" id ${test})
  string(APPEND VEXO_LAUNCHABLES "  <launchable type=\"desktop-id\">${VEXO_COMPONENT_ID}.test${id}.desktop</launchable>\n")
endforeach()
string(REGEX REPLACE "\n$" "" VEXO_LAUNCHABLES "${VEXO_LAUNCHABLES}")
set(VEXO_SCREENSHOT_URL "https://www.kelvo.example/vexo/screenshots")
foreach(shot welcome question results)
  set(png ${vexo_desktop_dir}/screenshots/${shot}.png)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${png})
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR VEXO_SHOT_${shot}_WIDTH "0x${width}")
  math(EXPR VEXO_SHOT_${shot}_HEIGHT "0x${height}")
endforeach()
configure_file(${vexo_desktop_dir}/metainfo.xml.in ${vexo_generated}/${VEXO_COMPONENT_ID}.metainfo.xml @ONLY)

# The program folder refers to the architecture-independent files by relative links.
file(RELATIVE_PATH vexo_data_from_program /prefix/${VEXO_INSTALL_PROGRAMDIR} /prefix/${VEXO_INSTALL_DATADIR})
set(vexo_program_links ${CMAKE_BINARY_DIR}/program-links)
file(REMOVE_RECURSE ${vexo_program_links})
file(MAKE_DIRECTORY ${vexo_program_links})
file(GLOB vexo_data_entries CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/install ${CMAKE_SOURCE_DIR}/install/*)
list(REMOVE_ITEM vexo_data_entries desktop)
list(APPEND vexo_data_entries kelvo.chm)
foreach(entry IN LISTS vexo_data_entries)
  file(CREATE_LINK ${vexo_data_from_program}/${entry} ${vexo_program_links}/${entry} SYMBOLIC)
endforeach()

# The package's copyright file carries the end-user agreement as its licence text.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/install/EULA.txt)
file(READ ${CMAKE_SOURCE_DIR}/install/EULA.txt VEXO_EULA)
string(STRIP "${VEXO_EULA}" VEXO_EULA)
string(REPLACE "\n" "\n " VEXO_EULA " ${VEXO_EULA}")
string(REGEX REPLACE "\n +\n" "\n .\n" VEXO_EULA "${VEXO_EULA}")
string(REGEX REPLACE "\n +\n" "\n .\n" VEXO_EULA "${VEXO_EULA}") # runs of blank lines
configure_file(${vexo_desktop_dir}/debian/copyright.in ${vexo_generated}/copyright @ONLY)

# Debian wants the manual page and the changelog compressed, reproducibly (gzip -n).
find_program(VEXO_GZIP gzip REQUIRED)
foreach(file vexo.1 debian/changelog)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${vexo_generated}/${name}.gz
    COMMAND ${VEXO_GZIP} -9n -c ${vexo_desktop_dir}/${file} > ${vexo_generated}/${name}.gz
    DEPENDS ${vexo_desktop_dir}/${file})
  list(APPEND vexo_compressed ${vexo_generated}/${name}.gz)
endforeach()
add_custom_target(vexo_package_docs ALL DEPENDS ${vexo_compressed})

# Redraws the committed PNG icons from the SVG after it changed (needs rsvg-convert).
find_program(VEXO_RSVG_CONVERT rsvg-convert DOC "SVG renderer (Debian package librsvg2-bin)")
if(VEXO_RSVG_CONVERT)
  set(render_commands)
  foreach(size IN LISTS vexo_icon_sizes)
    list(APPEND render_commands COMMAND ${VEXO_RSVG_CONVERT} -w ${size} -h ${size}
         ${vexo_desktop_dir}/icons/vexo.svg -o ${vexo_desktop_dir}/icons/vexo-${size}.png)
  endforeach()
  add_custom_target(vexo_icons ${render_commands} COMMENT "Rendering the PNG icons from vexo.svg" VERBATIM)
endif()

# --- Install rules -----------------------------------------------------------------------
install(TARGETS vexo RUNTIME DESTINATION ${VEXO_INSTALL_PROGRAMDIR})
if(TARGET kelvo_study_saver)
  install(TARGETS kelvo_study_saver RUNTIME DESTINATION ${VEXO_INSTALL_PROGRAMDIR})
endif()
# Everything the program reads from its folder; the desktop files and the help project
# are for the installation only.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/install/ DESTINATION ${VEXO_INSTALL_DATADIR}
  PATTERN desktop EXCLUDE
  PATTERN "*.hhp" EXCLUDE
  PATTERN "*.hhc" EXCLUDE
  PATTERN "*.hhk" EXCLUDE)
if(VEXO_CHMCMD)
  install(FILES ${vexo_help_build}/kelvo.chm DESTINATION ${VEXO_INSTALL_DATADIR})
else()
  list(REMOVE_ITEM vexo_data_entries kelvo.chm)
endif()
foreach(entry IN LISTS vexo_data_entries)
  install(FILES ${vexo_program_links}/${entry} DESTINATION ${VEXO_INSTALL_PROGRAMDIR})
endforeach()

install(PROGRAMS ${vexo_generated}/vexo DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${vexo_generated}/vexo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${vexo_generated}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${vexo_generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(FILES ${vexo_desktop_dir}/icons/vexo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VEXO_COMPONENT_ID}.svg)
foreach(size IN LISTS vexo_icon_sizes)
  install(FILES ${vexo_desktop_dir}/icons/vexo-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${VEXO_COMPONENT_ID}.png)
endforeach()
install(FILES ${vexo_generated}/${VEXO_COMPONENT_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The launchers name the installed command by its full path, which is known only when the
# prefix is: they are written at install time (cmake --install --prefix, or CPack's /usr).
install(CODE "
  set(vexo_tests \"${vexo_tests}\")
  set(vexo_bindir \"${CMAKE_INSTALL_BINDIR}\")
  set(vexo_applications \"${CMAKE_INSTALL_DATADIR}/applications\")
  set(vexo_launcher_template \"${vexo_desktop_dir}/launcher.desktop.in\")
  set(VEXO_COMPONENT_ID \"${VEXO_COMPONENT_ID}\")
  set(vexo_launcher_folder \"${vexo_generated}/launchers\")
")
install(CODE [[
  if(IS_ABSOLUTE "${vexo_bindir}")
    set(VEXO_COMMAND "${vexo_bindir}/vexo")
  else()
    set(VEXO_COMMAND "${CMAKE_INSTALL_PREFIX}/${vexo_bindir}/vexo")
  endif()
  # A desktop entry quotes an argument that holds blanks.
  if(VEXO_COMMAND MATCHES "[ \t]")
    set(VEXO_COMMAND "\"${VEXO_COMMAND}\"")
  endif()
  if(NOT IS_ABSOLUTE "${vexo_applications}")
    set(vexo_applications "${CMAKE_INSTALL_PREFIX}/${vexo_applications}")
  endif()
  foreach(test IN LISTS vexo_tests)
    string(REPLACE ":" ";" test "${test}")
    list(GET test 0 VEXO_TEST_NUMBER)
    list(GET test 1 VEXO_TEST_ID)
    set(VEXO_DESKTOP_ID "${VEXO_COMPONENT_ID}.test${VEXO_TEST_ID}")
    configure_file("${vexo_launcher_template}" "${vexo_launcher_folder}/${VEXO_DESKTOP_ID}.desktop" @ONLY)
    file(INSTALL "${vexo_launcher_folder}/${VEXO_DESKTOP_ID}.desktop" DESTINATION "${vexo_applications}")
  endforeach()
]])

# --- The Debian package -------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexo)
set(CPACK_PACKAGE_VENDOR "Kelvo Practice Tests")
set(CPACK_PACKAGE_CONTACT "Kelvo Practice Tests <support@kelvo.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practice tests for the OSA-210 Linux Systems Administration exam")
set(CPACK_PACKAGE_DESCRIPTION
    "Three practice tests of 335 questions each cover every objective of the
OSA-210 Linux Systems Administration exam, from the boot process to
storage, networking and security. Each question comes with an
explanation and a reference to look up.

Quizzes can be timed, shuffled, limited to chosen categories or to the
questions answered wrong last time. A results screen breaks the score
down by category, and a score history is kept per student. The questions
can also be studied as flash cards, or shown by the study saver while
the computer is idle.

The desktop menu gets one launcher per test.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.kelvo.example)
# Libraries come from dpkg-shlibdeps; the rest is what the program uses without linking
# it: the fonts its pages ask for, and xdg-utils, through which Qt opens documents, mail
# and web addresses and the shell layer asks for a CHM viewer.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, xdg-utils")
# The score-history report opens in the web browser; on a Wayland desktop Qt draws
# through its Wayland plugin rather than XWayland; the references open the manual pages
# through man, as HTML where groff's HTML output is installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "firefox-esr | www-browser, qt6-wayland, man-db")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xchm, groff")
include(CPack)

# --- Tests ---------------------------------------------------------------------------------
if(BUILD_TESTING)
  find_program(VEXO_DESKTOP_FILE_VALIDATE desktop-file-validate DOC "Debian package desktop-file-utils")
  set(vexo_install_test ${CMAKE_BINARY_DIR}/install-test)
  # Installs into a temporary prefix, validates the launchers and starts the installed
  # program through a launcher in a fresh working folder.
  add_test(NAME install.prefix
           COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/install_check.sh
                   ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${vexo_install_test} ${VEXO_INSTALL_PROGRAMDIR}
                   ${VEXO_INSTALL_DATADIR} ${CMAKE_SOURCE_DIR}/install/help/kelvo.hhc ${VEXO_COMPONENT_ID})
  set(vexo_install_test_environment QT_QPA_PLATFORM=offscreen)
  if(VEXO_DESKTOP_FILE_VALIDATE)
    list(APPEND vexo_install_test_environment DESKTOP_FILE_VALIDATE=${VEXO_DESKTOP_FILE_VALIDATE})
  endif()
  set_tests_properties(install.prefix PROPERTIES
    ENVIRONMENT "${vexo_install_test_environment}"
    FIXTURES_SETUP vexo_installed
    TIMEOUT 300)
  if(VEXO_CHMCMD)
    add_test(NAME help.stamp
             COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/help_stamp_check.sh ${VEXO_CHMCMD} $<TARGET_FILE:vexo-chm-stamp>
                     ${vexo_help_dir} ${CMAKE_BINARY_DIR}/help-stamp-test)
    set_tests_properties(help.stamp PROPERTIES TIMEOUT 120)
  endif()
  # The installed software-centre entry through the distribution's AppStream tools.
  add_test(NAME install.appstream
           COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/appstream_check.sh
                   ${vexo_install_test}/prefix ${VEXO_COMPONENT_ID} ${CMAKE_BINARY_DIR}/appstream-test)
  set_tests_properties(install.appstream PROPERTIES FIXTURES_REQUIRED vexo_installed TIMEOUT 300)
  # The welcome screens and a quiz page from the installed program folder.
  if(TARGET vexo-scenario)
    add_test(NAME install.scenario
             COMMAND vexo-scenario --program-dir ${vexo_install_test}/prefix/${VEXO_INSTALL_PROGRAMDIR}
                     ${CMAKE_SOURCE_DIR}/tests/scenarios/install_program_folder.scn
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(install.scenario PROPERTIES
      ENVIRONMENT QT_QPA_PLATFORM=offscreen
      FIXTURES_REQUIRED vexo_installed
      TIMEOUT 600)
  endif()
endif()
