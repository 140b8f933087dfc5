# What the plug-in's targets need from MinGW, which JUCE does not support. The files in .deps/ are
# put there by scripts/lib/mingw.sh. The version resource is JUCE's, as with any compiler.

block()
    set(deps "${PROJECT_SOURCE_DIR}/.deps")
    set(png "${deps}/libpng-${OSTREL_TARGET}")
    set(jpeg "${deps}/libjpeg-${OSTREL_TARGET}")

    # Our stand-ins come first, as some of them extend a header of the same name. Debian 12's
    # Windows headers are too old for JUCE, though its import libraries serve.
    target_include_directories(Ostrel SYSTEM PUBLIC
        "${CMAKE_CURRENT_LIST_DIR}/include"
        "${deps}/mingw-headers/usr/share/mingw-w64/include"
        "${png}/include"
        "${jpeg}/include")

    target_link_libraries(Ostrel PRIVATE "${png}/lib/libpng.a" "${jpeg}/lib/libjpeg.a" z)
endblock()

# JUCE names these in pragmas that only Microsoft's compiler reads.
target_link_libraries(Ostrel PRIVATE
    comctl32 d2d1 d3d11 dbghelp dcomp dwmapi dwrite dxgi dxguid imm32 sapi shlwapi version wininet winmm ws2_32)

target_sources(Ostrel_VST PRIVATE "${CMAKE_CURRENT_LIST_DIR}/CommonControls.rc")

# The library records the name that it was linked under.
set_target_properties(Ostrel_VST PROPERTIES PREFIX "")

# Old 32-bit hosts look for `main`, which JUCE exports only from Microsoft's compiler.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_sources(Ostrel_VST PRIVATE "${CMAKE_CURRENT_LIST_DIR}/exports-x86.def")
endif()
