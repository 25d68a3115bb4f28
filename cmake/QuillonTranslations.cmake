# One pair of catalogues for the whole program: lupdate reads every source below src/ and the
# update-check framework, whose messages the program shows; lrelease puts the .qm files beside
# the other resources.
set(QUILLON_TS_FILES
    ${CMAKE_SOURCE_DIR}/Resources/Translations/Quillon_en.ts
    ${CMAKE_SOURCE_DIR}/Resources/Translations/Quillon_de.ts)
file(GLOB_RECURSE quillon_tr_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
    ${CMAKE_SOURCE_DIR}/Sdk/Zephel/*.cpp)
set_source_files_properties(${QUILLON_TS_FILES} PROPERTIES
    OUTPUT_LOCATION ${QUILLON_SHARE_DIR}/Translations)
add_custom_target(translations ALL)
qt_add_lupdate(translations TS_FILES ${QUILLON_TS_FILES} SOURCES ${quillon_tr_sources}
    INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/src OPTIONS -no-obsolete -locations none)
qt_add_lrelease(translations TS_FILES ${QUILLON_TS_FILES})
