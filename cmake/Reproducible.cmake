# SPDX-License-Identifier: GPL-3.0-or-later
# The same commit builds the same Windows files: GNU ld writes the link time into a PE
# header unless told not to, so two builds of one tree would differ in that field alone.
if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
endif()
