# The functions the window runs from start to its first paint, laid out side by side. The kernel
# maps a program's code in blocks of 64 KB around each page it touches; with those functions spread
# over the whole program, starting brought nearly all of it into memory. ui/startup-order.txt lists
# them as section names (scripts/startup-order writes it); a function missing from it only costs
# memory, never correctness.
#
# They go last in the code, beside .fini (run at exit), so that what the kernel maps beyond them
# is cut off by the segment's end. The relative relocations are packed as well (glibc 2.36).
# Only for the native build with GNU ld: sanitizer and fuzz builds measure nothing of this, and
# the Windows linker has no such script.
include(CheckLinkerFlag)

set(MARVESTO_STARTUP_ORDER_FILE ${PROJECT_SOURCE_DIR}/ui/startup-order.txt)
set(MARVESTO_STARTUP_SCRIPT ${PROJECT_BINARY_DIR}/startup-order.ld)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MARVESTO_STARTUP_ORDER_FILE})

if(NOT WIN32 AND NOT CMAKE_CROSSCOMPILING AND NOT MARVESTO_SANITIZE AND NOT MARVESTO_FUZZ)
  file(STRINGS ${MARVESTO_STARTUP_ORDER_FILE} sections REGEX "^\\.text\\.")
  list(TRANSFORM sections PREPEND "    *(")
  list(TRANSFORM sections APPEND ")")
  list(JOIN sections "\n" sections)
  file(CONFIGURE OUTPUT ${MARVESTO_STARTUP_SCRIPT} CONTENT [=[
/* Generated from ui/startup-order.txt by cmake/StartupOrder.cmake; do not edit. */
SECTIONS
{
  .text.marvesto_startup ALIGN(0x10000) : {
    *crt1.o(.text .text.*) *crti.o(.text .text.*) *crtbegin*.o(.text .text.*)
    *crtend*.o(.text .text.*) *crtn.o(.text .text.*)
    *(.text.startup .text.startup.*)
@sections@
  }
}
INSERT AFTER .text;
]=] @ONLY)
  check_linker_flag(CXX "LINKER:-T,${MARVESTO_STARTUP_SCRIPT};LINKER:-z,pack-relative-relocs"
                    MARVESTO_HAVE_STARTUP_ORDER)
endif()
if(MARVESTO_HAVE_STARTUP_ORDER)
  # Each function in a section of its own, so that the linker can place it.
  add_compile_options(-ffunction-sections)
endif()

function(marvesto_startup_order target)
  if(MARVESTO_HAVE_STARTUP_ORDER)
    target_link_options(${target} PRIVATE "LINKER:-T,${MARVESTO_STARTUP_SCRIPT}" "LINKER:-z,pack-relative-relocs")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${MARVESTO_STARTUP_SCRIPT})
  endif()
endfunction()
