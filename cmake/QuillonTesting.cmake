# quillon_add_test(NAME SOURCES ... LIBS ... [LABELS ...] [USB] [TIMEOUT s])
# USB tests run under umockdev-wrapper and link the testbed (tests/Utilities/USB), so that they
# can put simulated devices on the bus.
function(quillon_add_test name)
    cmake_parse_arguments(T "USB" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    if(T_USB)
        target_link_libraries(${name} PRIVATE QuillonUsbTestbed)
        add_test(NAME ${name} COMMAND umockdev-wrapper $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    # Ten minutes: the longest tests take half a minute alone and ten times that on a machine
    # loaded by a parallel run.
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 600)
    endif()
    if(NOT T_LABELS)
        set(T_LABELS unit)
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS "${T_LABELS}"
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
