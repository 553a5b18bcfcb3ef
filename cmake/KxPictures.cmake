# The button and window pictures. Each is drawn once as an SVG under resources/icons and listed in
# resources/icons/pictures.txt; kx-render-pictures turns the list into
#   ${CMAKE_BINARY_DIR}/bin/BMP/...        the files beside the program (".\BMP\..." pictures)
#   ${CMAKE_BINARY_DIR}/pictures/BMP/...   the compiled bundle (":/BMP/..." pictures)
# with the "_N", "_P", "_D" and "_H" variants derived from the drawing.
#
# Targets: kx_pictures (builds the files, part of ALL) and kxpictures (static library with the
# compiled bundle; register it with Q_INIT_RESOURCE(kxpictures), which ButtonPictures does).

set(KX_PICTURES_MANIFEST ${CMAKE_SOURCE_DIR}/resources/icons/pictures.txt)
set(KX_PICTURES_DRAWINGS ${CMAKE_SOURCE_DIR}/resources/icons)
set(KX_PICTURES_BUNDLE ${CMAKE_BINARY_DIR}/pictures)
set(KX_PICTURES_QRC ${KX_PICTURES_BUNDLE}/kxpictures.qrc)
set(KX_PICTURES_STAMP ${CMAKE_BINARY_DIR}/pictures/rendered.stamp)
set(KX_PICTURES_QRC_CPP ${CMAKE_BINARY_DIR}/pictures/qrc_kxpictures.cpp)

file(GLOB_RECURSE kx_picture_drawings CONFIGURE_DEPENDS ${KX_PICTURES_DRAWINGS}/*.svg)

add_custom_command(
    OUTPUT ${KX_PICTURES_STAMP}
    BYPRODUCTS ${KX_PICTURES_QRC}
    COMMAND kx-render-pictures ${KX_PICTURES_MANIFEST} ${KX_PICTURES_DRAWINGS}
            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${KX_PICTURES_BUNDLE} ${KX_PICTURES_QRC}
            ${KX_PICTURES_STAMP}
    DEPENDS kx-render-pictures ${KX_PICTURES_MANIFEST} ${kx_picture_drawings}
    COMMENT "Rendering button and window pictures"
    VERBATIM)

add_custom_command(
    OUTPUT ${KX_PICTURES_QRC_CPP}
    COMMAND Qt5::rcc --name kxpictures --output ${KX_PICTURES_QRC_CPP} ${KX_PICTURES_QRC}
    DEPENDS ${KX_PICTURES_STAMP}
    COMMENT "Compiling the picture bundle"
    VERBATIM)

add_custom_target(kx_pictures ALL DEPENDS ${KX_PICTURES_STAMP})

add_library(kxpictures STATIC ${KX_PICTURES_QRC_CPP})
target_link_libraries(kxpictures PUBLIC Qt5::Core)
add_dependencies(kxpictures kx_pictures)
