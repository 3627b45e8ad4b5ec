# `cmake --install build/release --prefix DIR`. The game finds its content from its own place (see app/Folders.cpp),
# so the installed tree can be moved as a whole.

install(TARGETS cinderwake cinderwake-cloud RUNTIME DESTINATION bin)
install(DIRECTORY content ${CMAKE_BINARY_DIR}/content DESTINATION share/cinderwake
    PATTERN *.abc EXCLUDE PATTERN *.sox EXCLUDE)
install(FILES src/app/cinderwake.desktop DESTINATION share/applications)
install(FILES content/Art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME cinderwake.svg)
