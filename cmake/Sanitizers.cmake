# Builds everything, JUCE included, with sanitizers, and makes any report of theirs fail its test.

set(OSTREL_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=, if anything")

if(OSTREL_SANITIZERS)
    add_compile_options(-fsanitize=${OSTREL_SANITIZERS} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${OSTREL_SANITIZERS})

    # GCC 12's run-time libraries cannot cope with how widely newer kernels randomise addresses.
    set(OSTREL_SANITIZER_LAUNCHER
        setarch --addr-no-randomize env
        ASAN_OPTIONS=detect_stack_use_after_return=1
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1)
endif()
