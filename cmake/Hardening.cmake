# SPDX-License-Identifier: GPL-3.0-or-later
# Hardened binaries, as Debian builds its packages: position-independent, stack protector
# and clash protection, control-flow protection, fortified libc calls, read-only
# relocations bound at load, and branch protection where the processor has it. Each
# compiler flag is added only where the compiler takes it without a warning: control-flow
# protection exists only on x86, branch protection only on AArch64.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(hardening_flags -fstack-protector-strong -fcf-protection -mbranch-protection=standard)
if(NOT WIN32)
    # GCC 12 for mingw-w64 crashes on stack clash protection.
    list(APPEND hardening_flags -fstack-clash-protection)
endif()
# A compiler that only warns about a flag (clang on a processor without the feature)
# would fail every file under -Werror: the flag must pass the check with it.
set(CMAKE_REQUIRED_FLAGS -Werror)
foreach(flag IN LISTS hardening_flags)
    string(MAKE_C_IDENTIFIER "ARRAYMAX_HAS${flag}" accepted)
    check_cxx_compiler_flag(${flag} ${accepted})
    if(${accepted})
        add_compile_options(${flag})
    endif()
endforeach()
unset(CMAKE_REQUIRED_FLAGS)

if(WIN32)
    # mingw-w64 keeps the stack protector's and fortification's checks in libssp.
    add_link_options(-fstack-protector-strong)
else()
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()

if(NOT ARRAYMAX_SANITIZE)
    # The sanitizers replace the libc calls that fortification checks.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=3>)
endif()
