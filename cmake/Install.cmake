# The game finds its resources at ../share/sideways/resources from its own folder.
install(TARGETS sideways DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources DESTINATION share/sideways)
install(FILES resources/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME sideways.svg)
install(FILES cmake/sideways.desktop DESTINATION share/applications)
