# SPDX-License-Identifier: GPL-3.0-or-later
# Hardened binaries, as Debian builds its packages: position-independent, stack protector
# and clash protection, control-flow protection, fortified libc calls, read-only
# relocations bound at load. Each compiler flag is added only where the compiler takes
# it: control-flow protection, for one, exists only on x86.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "ARRAYMAX_HAS${flag}" accepted)
    check_cxx_compiler_flag(${flag} ${accepted})
    if(${accepted})
        add_compile_options(${flag})
    endif()
endforeach()
add_link_options(-Wl,-z,relro -Wl,-z,now)

if(NOT ARRAYMAX_SANITIZE)
    # The sanitizers replace the libc calls that fortification checks.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=3>)
endif()
