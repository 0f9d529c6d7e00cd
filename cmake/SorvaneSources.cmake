# Each layer compiles every source file below its folder, so adding a file needs no edit here.
function(sorvane_collect_sources out_var dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()
