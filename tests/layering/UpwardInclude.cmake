# The layering check refuses a tree with an include that points up or sideways, names the
# file and the include, and passes the same tree without it. Run as a script:
#   cmake -DKX_CHECK=<CheckLayers.cmake> -DKX_WORK_DIR=<scratch folder> -P UpwardInclude.cmake
cmake_minimum_required(VERSION 3.25)

function(write_tree root)
    file(REMOVE_RECURSE ${root})
    file(WRITE ${root}/platform/Log.h "#pragma once\n")
    file(WRITE ${root}/store/RegIniInfo.h "#pragma once\n#include \"platform/Log.h\"\n")
    file(WRITE ${root}/app/MainForm.h "#pragma once\n#include \"store/RegIniInfo.h\"\n")
    file(WRITE ${root}/settings/SettingForm.h "#pragma once\n#include \"store/RegIniInfo.h\"\n")
    file(WRITE ${root}/dc_lib/DC_Recv.h "#pragma once\n#include \"platform/Log.h\"\n")
    file(WRITE ${root}/liveview/PreviewForm.h
        "#pragma once\n#include \"app/MainForm.h\"\n#include \"settings/SettingForm.h\"\n#include \"DC_Recv.h\"\n")
endfunction()

function(run_check root expect_pass)
    execute_process(COMMAND ${CMAKE_COMMAND} -DKX_SOURCE_DIR=${root} -P ${KX_CHECK}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(check_output "${out}${err}" PARENT_SCOPE)
    if(expect_pass AND NOT result EQUAL 0)
        message(FATAL_ERROR "the check refused a tree whose includes all point down:\n${out}${err}")
    elseif(NOT expect_pass AND result EQUAL 0)
        message(FATAL_ERROR "the check passed a tree with a wrong include:\n${out}${err}")
    endif()
endfunction()

set(root ${KX_WORK_DIR}/tree)

# Every include points down: passes.
write_tree(${root})
run_check(${root} TRUE)

# name: file to add, its text, what the refusal must name
set(cases
    "upward|platform/Bad.cpp|#include \"liveview/PreviewForm.h\"\n|platform/Bad.cpp: #include \"liveview/PreviewForm.h\""
    "a cycle between two libraries|store/Bad.cpp|#include \"app/MainForm.h\"\n|store/Bad.cpp: #include \"app/MainForm.h\""
    "sideways|app/Bad.cpp|#include \"settings/SettingForm.h\"\n|app/Bad.cpp: #include \"settings/SettingForm.h\""
    "a library's header without its folder|store/Bad.h|#include \"DC_Recv.h\"\n|store/Bad.h: #include \"DC_Recv.h\"")
foreach(entry IN LISTS cases)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 file)
    list(GET parts 2 text)
    list(GET parts 3 expected)
    write_tree(${root})
    string(REPLACE "\\n" "\n" text "${text}")
    file(WRITE ${root}/${file} "${text}")
    run_check(${root} FALSE)
    string(FIND "${check_output}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${name}: the refusal does not name '${expected}':\n${check_output}")
    endif()
    message(STATUS "${name}: refused")
endforeach()
file(REMOVE_RECURSE ${root})
