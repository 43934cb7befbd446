# What `cmake --install` lays out and what CPack packs: the two commands in bin/, the
# assets in share/shelter/ (where the runner looks, ../share/shelter/assets beside bin/), the
# desktop entry, the icons, the AppStream data, the man pages and the package's own
# documents. scripts/package.sh builds the Debian package from it.
include(GNUInstallDirs)

set(SHELTER_APP_ID game.shelter.Shelter)
set(SHELTER_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

if(TARGET shelter)
  install(TARGETS shelter RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET shelter-design)
  install(TARGETS shelter-design RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/shelter/assets)

install(FILES ${SHELTER_PACKAGING}/${SHELTER_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${SHELTER_PACKAGING}/${SHELTER_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${SHELTER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${SHELTER_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${SHELTER_PACKAGING}/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME shelter.png)
endforeach()
install(FILES ${SHELTER_PACKAGING}/icons/shelter.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian wants the changelog and the man pages compressed, reproducibly (-n: no name or
# time stamp inside).
find_program(SHELTER_GZIP gzip)
set(SHELTER_DOC_OUT ${PROJECT_BINARY_DIR}/packaging/doc)
if(SHELTER_GZIP)
  add_custom_command(OUTPUT ${SHELTER_DOC_OUT}/changelog.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${SHELTER_DOC_OUT}
                     COMMAND ${SHELTER_GZIP} -9n -c ${SHELTER_PACKAGING}/changelog > ${SHELTER_DOC_OUT}/changelog.gz
                     DEPENDS ${SHELTER_PACKAGING}/changelog VERBATIM)
  add_custom_target(shelter_changelog ALL DEPENDS ${SHELTER_DOC_OUT}/changelog.gz)
  install(FILES ${SHELTER_DOC_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
install(FILES ${SHELTER_PACKAGING}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The man pages are the commands' own --help and --version texts (help2man), with the
# sections that --help cannot hold (scripted input, lockstep control, the controls, files,
# exit statuses) from packaging/man/*.h2m.
find_program(SHELTER_HELP2MAN help2man)
if(SHELTER_HELP2MAN AND SHELTER_GZIP)
  set(SHELTER_MAN_OUT ${PROJECT_BINARY_DIR}/packaging/man)
  set(SHELTER_MAN_PAGES)
  foreach(page "shelter;6;Clean up a run-down animal shelter" "shelter-design;1;The level designers' command of Shelter")
    list(GET page 0 command)
    list(GET page 1 section)
    list(GET page 2 what)
    if(NOT TARGET ${command})
      continue()
    endif()
    set(out ${SHELTER_MAN_OUT}/${command}.${section})
    add_custom_command(OUTPUT ${out}.gz
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${SHELTER_MAN_OUT}
                       COMMAND ${SHELTER_HELP2MAN} --no-info --no-discard-stderr --section=${section}
                               --name=${what} --include=${SHELTER_PACKAGING}/man/${command}.h2m
                               --output=${out} $<TARGET_FILE:${command}>
                       COMMAND ${SHELTER_GZIP} -9nf ${out}
                       DEPENDS ${command} ${SHELTER_PACKAGING}/man/${command}.h2m VERBATIM)
    list(APPEND SHELTER_MAN_PAGES ${out}.gz)
    install(FILES ${out}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endforeach()
  add_custom_target(shelter_man_pages ALL DEPENDS ${SHELTER_MAN_PAGES})
else()
  message(STATUS "help2man or gzip missing: no man pages (scripts/setup.sh installs help2man)")
endif()

# The Debian package (scripts/package.sh, which installs the commands into games/ as Debian
# does for games; a plain `cmake --install` uses bin/): its dependencies are computed from the
# binaries (dpkg-shlibdeps), plus what they load at run time without linking it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME shelter)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Shelter team")
set(CPACK_PACKAGE_CONTACT "The Shelter team <team@shelter.game>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual game about restoring a run-down animal shelter")
# The long description; CPack puts the summary line above it and indents it as dpkg wants.
set(CPACK_PACKAGE_DESCRIPTION "Steer the hero through a run-down animal shelter, clear the junk with tools,
earn resources, buy buildings, upgrade the tools and open chests. Every
finished area ends with a celebration, and a short tutorial guides the first
one. The texts of the game are in Chinese.

The package also holds shelter-design, the level designers' command.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The CJK font is found through fontconfig and OpenGL is opened by libepoxy at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnuplot-nox")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
include(CPack)
