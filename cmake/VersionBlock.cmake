# pellimor_embed_version_block(TARGET <target> CLASS_ID <braced guid>)
# Generates, at build time, a source file holding the module's version block (the strings, the fixed
# version 2.121.0.18 and CLASS_ID as "Comments") in the ELF section ".veyl_version", and adds it to the
# target. The generator is the version-block tool of tools/version-block.
function(pellimor_embed_version_block)
  cmake_parse_arguments(V "" "TARGET;CLASS_ID" "" ${ARGN})
  if(NOT V_TARGET OR NOT V_CLASS_ID)
    message(FATAL_ERROR "pellimor_embed_version_block needs TARGET and CLASS_ID")
  endif()
  set(Source ${CMAKE_CURRENT_BINARY_DIR}/${V_TARGET}_VersionBlock.cpp)
  add_custom_command(
    OUTPUT ${Source}
    COMMAND version-block ${Source} ${V_CLASS_ID}
    DEPENDS version-block
    COMMENT "Version block of ${V_TARGET}"
    VERBATIM)
  target_sources(${V_TARGET} PRIVATE ${Source})
endfunction()
