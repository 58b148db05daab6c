# SPDX-License-Identifier: GPL-3.0-or-later
# Links with LLVM's lld where the toolchain takes it: it links the test programs in a
# third of GNU ld's time. Checked with -Werror, as the compiler is used. The Windows
# cross-build keeps its own linker.
include(CheckLinkerFlag)

if(NOT WIN32)
    set(CMAKE_REQUIRED_FLAGS -Werror)
    check_linker_flag(CXX -fuse-ld=lld ARRAYMAX_HAS_LLD)
    unset(CMAKE_REQUIRED_FLAGS)
    if(ARRAYMAX_HAS_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()
