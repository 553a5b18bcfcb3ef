# One QtTest executable per test file, for forms: each tests/<dir>/test_*.cpp becomes
# <dir>_<name>, run by ctest on Qt's offscreen platform.
#   kx_add_qtests(DIR <folder> LIBS <targets...> [LABELS <labels...>] [SUPPORT <sources...>])
find_package(Qt5 5.15 REQUIRED COMPONENTS Test)

function(kx_add_qtests)
    cmake_parse_arguments(ARG "" "DIR" "LIBS;LABELS;SUPPORT" ${ARGN})
    file(GLOB test_sources CONFIGURE_DEPENDS ${ARG_DIR}/test_*.cpp)
    foreach(src IN LISTS test_sources)
        get_filename_component(name ${src} NAME_WE)
        get_filename_component(folder ${ARG_DIR} NAME)
        set(target ${folder}_${name})
        add_executable(${target} ${src} ${ARG_SUPPORT})
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        target_link_libraries(${target} PRIVATE ${ARG_LIBS} Qt5::Test)
        target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${ARG_DIR})
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES
            LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 60)
    endforeach()
endfunction()
