# quillon_glob_sources(VAR [RECURSE] PATTERN...): the source files matching the patterns, found
# again at every build (CONFIGURE_DEPENDS).
#
# A re-glob alone does not make AUTOMOC run again: its Ninja step depends only on the files it
# scanned last time and on the directory's list files, so a new Q_OBJECT header would link
# without its moc code. The list is therefore also written to a list file that this directory
# includes; it changes only when the list does, and then AUTOMOC rescans.
function(quillon_glob_sources var)
    cmake_parse_arguments(G "RECURSE" "" "" ${ARGN})
    if(G_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${G_UNPARSED_ARGUMENTS})
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${G_UNPARSED_ARGUMENTS})
    endif()
    string(MD5 key "${G_UNPARSED_ARGUMENTS}")
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/sources-${key}.cmake)
    list(JOIN sources "\n# " text)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "# ${text}\n" @ONLY)
    include(${list_file})
    set(${var} ${sources} PARENT_SCOPE)
endfunction()
