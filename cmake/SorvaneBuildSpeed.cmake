# What keeps a clean build cheap on a small machine.
#
# Measured with GCC 12 on this code base: the test programs' own sources take about 40% of a
# clean optimized build (each includes the window, Qt Widgets, QtTest and GoogleTest, then
# optimizes every test body), and linking the test and gallery programs with the default
# linker takes over a minute each while nothing else can run. Precompiled headers did not pay
# here: GCC's are 200-300 MB with debug information and loading one costs about as much as
# parsing the headers a typical file here includes.

# lld links the same programs in a few seconds. Without lld the default linker is used.
option(SORVANE_USE_LLD "Link with lld when it is installed" ON)
if(SORVANE_USE_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld SORVANE_HAVE_LLD)
  if(SORVANE_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# The tests' own code (fixtures, assertions, the test bodies) is compiled for debugging in
# every build type; what they test, the libraries and the program, keeps the build type's
# optimization. Debug builds already compile everything this way.
option(SORVANE_OPTIMIZE_TESTS "Compile the test sources with the build type's optimization" OFF)

# A unity build: the libraries below the window and the tests are compiled a few files at a
# time, so the headers each file includes (the standard library, Qt, GoogleTest, the window
# for the tests) are parsed once per batch instead of once per file. Their files keep their
# private names distinct; a file that cannot share a batch (it opens a namespace with `using`,
# or includes oneTBB after Qt's `emit`) is marked SKIP_UNITY_BUILD_INCLUSION where its target
# is made. The widgets (sorvane_ui) are left as they are: each keeps its own layout constants
# under the same few names (padding, radius, spacing).
option(SORVANE_UNITY_BUILD "Compile the libraries and the tests a few files at a time" ON)

# sorvane_unity_build(TARGET) compiles TARGET a few files at a time when SORVANE_UNITY_BUILD is on.
function(sorvane_unity_build target)
  if(SORVANE_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# sorvane_test_code(TARGET) marks TARGET as test code.
function(sorvane_test_code target)
  if(NOT SORVANE_OPTIMIZE_TESTS)
    # Comes after the build type's -O2, so it wins.
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og>)
  endif()
  sorvane_unity_build(${target})
  if(SORVANE_UNITY_BUILD)
    # A test fixture in an anonymous namespace is a base of each of its tests; GCC warns about
    # that once the file is included into a batch instead of compiled as the main file.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
