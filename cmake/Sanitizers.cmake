# Builds everything, JUCE included, with sanitizers, and makes any report of theirs fail its test.

set(OSTREL_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=, if anything")

if(OSTREL_SANITIZERS)
    add_compile_options(-fsanitize=${OSTREL_SANITIZERS} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${OSTREL_SANITIZERS})

    set(OSTREL_SANITIZER_LAUNCHER
        env ASAN_OPTIONS=detect_stack_use_after_return=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1)

    # GCC 12's run-time libraries cannot cope with how widely some kernels randomise addresses.
    # Containers often forbid switching that off.
    execute_process(COMMAND setarch --addr-no-randomize true RESULT_VARIABLE setarch_failed ERROR_QUIET)

    if(NOT setarch_failed)
        list(APPEND OSTREL_SANITIZER_LAUNCHER setarch --addr-no-randomize)
    endif()
endif()
