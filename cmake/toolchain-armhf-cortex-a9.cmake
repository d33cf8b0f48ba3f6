# Cross build for the board's processor: ARMv7-A Cortex-A9, hard float, NEON,
# with Debian's arm-linux-gnueabihf compiler and the armhf multiarch libraries.
# Programs built here run on this host under user-mode emulation (qemu-arm).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7-a)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(ZV_ARM_FLAGS "-mcpu=cortex-a9 -mfpu=neon -mfloat-abi=hard")
set(CMAKE_C_FLAGS_INIT "${ZV_ARM_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${ZV_ARM_FLAGS}")
# Libraries and headers of the armhf multiarch packages.
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig")
# The emulator finds the armhf loader and libraries of the multiarch packages
# (/lib/ld-linux-armhf.so.3 and /lib/arm-linux-gnueabihf): one consistent C
# library. The cross compiler's own copies under /usr/arm-linux-gnueabihf
# would mix a loader and a C library of different builds.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)
# The firmware's optimisation: -O2, no debug information. Set as the cache
# entries themselves: CMake appends its own -O3 to the *_INIT values of GCC,
# and the last -O on the command line wins.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of the Release build" FORCE)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of the Release build" FORCE)
