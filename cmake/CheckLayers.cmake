# Fails when a library's source includes a header of a library above it, or of a library it
# does not stand on. Run as a script:
#   cmake -DKX_SOURCE_DIR=<tree> -P cmake/CheckLayers.cmake
#
# Each folder names the folders it may include from. Every arrow points down, so the table
# itself is free of cycles; a folder not listed here is not checked.
cmake_minimum_required(VERSION 3.25)

if(NOT KX_SOURCE_DIR)
    message(FATAL_ERROR "KX_SOURCE_DIR is not set")
endif()

# folder: the folders below it that it may use
set(layer_platform "")
set(layer_dc_lib platform)
set(layer_grabnel platform)
set(layer_store platform)
set(layer_netcam platform)
set(layer_widgets platform)
set(layer_whiteboard platform)
set(layer_settings platform store netcam widgets dc_lib)
set(layer_app platform store netcam widgets dc_lib grabnel)
set(layer_annotation platform store widgets whiteboard)
set(layer_playback platform store widgets dc_lib whiteboard app)
set(layer_liveview platform store netcam widgets dc_lib grabnel settings app annotation playback
    whiteboard)
set(layers platform dc_lib grabnel store netcam widgets whiteboard settings app annotation
    playback liveview)

# Headers reached without a folder name: the public include folders of the two libraries.
set(bare_header_folders dc_lib dc_lib/decoder grabnel)

set(violations "")
foreach(layer IN LISTS layers)
    if(NOT IS_DIRECTORY ${KX_SOURCE_DIR}/${layer})
        continue()
    endif()
    set(allowed ${layer} ${layer_${layer}})
    file(GLOB_RECURSE sources RELATIVE ${KX_SOURCE_DIR}
        ${KX_SOURCE_DIR}/${layer}/*.h ${KX_SOURCE_DIR}/${layer}/*.cpp ${KX_SOURCE_DIR}/${layer}/*.c)
    foreach(source IN LISTS sources)
        file(STRINGS ${KX_SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        get_filename_component(own_folder ${KX_SOURCE_DIR}/${source} DIRECTORY)
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
            set(target "")
            if(header MATCHES "^([A-Za-z_]+)/")
                set(first ${CMAKE_MATCH_1})
                if(first IN_LIST layers)
                    set(target ${first})
                endif()
            elseif(NOT EXISTS ${own_folder}/${header})
                foreach(folder IN LISTS bare_header_folders)
                    if(EXISTS ${KX_SOURCE_DIR}/${folder}/${header})
                        string(REGEX REPLACE "/.*" "" target ${folder})
                        break()
                    endif()
                endforeach()
            endif()
            if(target AND NOT target IN_LIST allowed)
                list(APPEND violations "${source}: #include \"${header}\" (${layer} may not use ${target})")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Includes against the layering:\n  ${text}")
endif()
message(STATUS "Layering: every include points down")
