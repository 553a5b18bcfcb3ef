# One GoogleTest executable per test file: a test file's name is its unit of behaviour.
#   kx_add_gtests(DIR <folder> LIBS <targets...> [LABELS <labels...>])
find_package(GTest)
include(GoogleTest)

function(kx_add_gtests)
    cmake_parse_arguments(ARG "" "DIR" "LIBS;LABELS;SUPPORT" ${ARGN})
    file(GLOB test_sources CONFIGURE_DEPENDS ${ARG_DIR}/test_*.cpp)
    foreach(src IN LISTS test_sources)
        get_filename_component(name ${src} NAME_WE)
        get_filename_component(folder ${ARG_DIR} NAME)
        set(target ${folder}_${name})
        add_executable(${target} ${src} ${ARG_SUPPORT})
        target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
        target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
            PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endforeach()
endfunction()
