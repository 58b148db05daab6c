# SPDX-License-Identifier: GPL-3.0-or-later
# Hardened binaries, as Debian builds its packages: position-independent, stack protector
# and clash protection, control-flow protection, fortified libc calls, read-only
# relocations bound at load, and branch protection where the processor has it. Each
# compiler flag is added only where the compiler takes it: control-flow protection
# exists only on x86, branch protection only on AArch64.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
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
