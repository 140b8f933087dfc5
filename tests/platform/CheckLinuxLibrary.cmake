# cmake -DLIBRARY=<file> -DNM=<program> -P CheckLinuxLibrary.cmake

execute_process(COMMAND "${NM}" --dynamic --defined-only --just-symbols "${LIBRARY}"
                OUTPUT_VARIABLE exports COMMAND_ERROR_IS_FATAL ANY)

if(NOT exports STREQUAL "VSTPluginMain\nmain\n")
    message(FATAL_ERROR "The library exports more or less than its entry points:\n${exports}")
endif()

execute_process(COMMAND "${NM}" --quiet "${LIBRARY}" OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)

if(symbols)
    message(FATAL_ERROR "The library is not stripped.")
endif()
