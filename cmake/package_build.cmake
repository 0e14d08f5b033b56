# A build for the Debian package (-DVEXO_PACKAGE_BUILD=ON, as tools/package.sh configures
# it): compiled and linked with Debian's build flags, hardening included (fortify, stack
# protector, full RELRO, bind-now), and reproducible: the same commit built in two folders
# makes the same package, byte for byte.
option(VEXO_PACKAGE_BUILD "Build with Debian's build flags for the Debian package" OFF)
if(NOT VEXO_PACKAGE_BUILD)
  return()
endif()

# Every step that records a time takes the changelog's instead, the resource compiler
# included, which reads it from the environment while it runs.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "${VEXO_CHANGELOG_EPOCH}")
  message(FATAL_ERROR "A package build takes its time from the changelog: run tools/package.sh, or export "
                      "SOURCE_DATE_EPOCH=${VEXO_CHANGELOG_EPOCH} for the configuration, the build and cpack.")
endif()

find_program(VEXO_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED DOC "Debian package dpkg-dev")
function(vexo_dpkg_buildflag name out)
  # The folders' names are mapped below, where a blank in them does no harm.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                          ${VEXO_DPKG_BUILDFLAGS} --get ${name}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()
vexo_dpkg_buildflag(CPPFLAGS vexo_cppflags)
vexo_dpkg_buildflag(CXXFLAGS vexo_cxxflags)
vexo_dpkg_buildflag(LDFLAGS vexo_ldflags)

string(APPEND CMAKE_CXX_FLAGS " ${vexo_cppflags} ${vexo_cxxflags}")
# Neither folder's name reaches the binaries: generated sources (moc, rcc) live in the
# build folder, the rest in the source folder.
add_compile_options("-ffile-prefix-map=${CMAKE_SOURCE_DIR}=." "-ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${vexo_ldflags}")
# The optimisation is the one Debian's flags choose.
set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG")
