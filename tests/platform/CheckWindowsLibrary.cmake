# cmake -DLIBRARY=<dll> -DOBJDUMP=<MinGW's objdump> -DPROCESSOR=<x86_64|i686> -P CheckWindowsLibrary.cmake
# Checks that the DLL is fit to be copied to any Windows machine on its own. Reports every fault it finds.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Product.cmake")

set(largest_size 25000000)

set(format_on_x86_64 pei-x86-64)
set(format_on_i686 pei-i386)

set(exports_on_x86_64 VSTPluginMain)
set(exports_on_i686 VSTPluginMain main)

set(parts_of_windows
    advapi32 comctl32 comdlg32 d2d1 d3d11 dbghelp dcomp dwmapi dwrite dxgi gdi32 imm32 kernel32 msvcrt
    ole32 oleaut32 shell32 shlwapi user32 version wininet winmm ws2_32)

function(expect what found wanted)
    if(NOT found STREQUAL wanted)
        message(SEND_ERROR "${what}: found '${found}', expected '${wanted}'")
    endif()
endfunction()

# Lists what the pattern's group captures, for each match in the text.
function(find_all result pattern text)
    string(REGEX MATCHALL "${pattern}" matches "${text}")
    list(TRANSFORM matches REPLACE "${pattern}" "\\1")
    set(${result} "${matches}" PARENT_SCOPE)
endfunction()

file(SIZE "${LIBRARY}" size)

if(size GREATER largest_size)
    message(SEND_ERROR "The library has ${size} bytes, more than ${largest_size}")
endif()

execute_process(COMMAND "${OBJDUMP}" --private-headers --section-headers --syms "${LIBRARY}"
    OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)

find_all(format "file format ([^\n]+)" "${headers}")
expect("Machine type" "${format}" "${format_on_${PROCESSOR}}")

if(headers MATCHES " \\.debug_" OR NOT headers MATCHES "SYMBOL TABLE:\nno symbols")
    message(SEND_ERROR "The library is not stripped")
endif()

find_all(imports "DLL Name: ([^\n]+)" "${headers}")
list(TRANSFORM imports TOLOWER)
list(TRANSFORM parts_of_windows APPEND .dll)

if(NOT kernel32.dll IN_LIST imports)
    message(SEND_ERROR "Could not read the imports")
endif()

list(REMOVE_ITEM imports ${parts_of_windows})
expect("Imports from outside Windows" "${imports}" "")

string(REGEX MATCH "Name Pointer\\] Table\n(\t[^\n]+\n)*" export_table "${headers}")
find_all(exports "\\[ *[0-9]+\\] ([^\n]+)" "${export_table}")
expect("Exports" "${exports}" "${exports_on_${PROCESSOR}}")

# objdump does not decode resources, but its neighbour does.
string(REGEX REPLACE "objdump$" windres windres "${OBJDUMP}")
execute_process(COMMAND "${windres}" --input-format=coff --output-format=rc "${LIBRARY}"
    OUTPUT_VARIABLE resources COMMAND_ERROR_IS_FATAL ANY)

if(NOT resources MATCHES "Microsoft.Windows.Common-Controls")
    message(SEND_ERROR "The library has no manifest that asks for the current common controls")
endif()

function(expect_version_field field wanted)
    find_all(found "VALUE \"${field}\", \"([^\"\\]*)" "${resources}")
    expect("${field}" "${found}" "${wanted}")
endfunction()

expect_version_field(ProductName "${PRODUCT_NAME}")
expect_version_field(CompanyName "${PRODUCT_MAKER}")
expect_version_field(ProductVersion "${PRODUCT_VERSION}")
expect_version_field(FileVersion "${PRODUCT_VERSION}")
