# One folder per library. A library shows its own folder, and nothing else of the tree, to itself and to
# the targets that link it: sources write "folder/Unit.h", and a library that does not link Qt (or one of
# our Qt libraries) cannot reach its headers.
#
# pellimor_folder_includes(<target>) makes the folder of the calling CMakeLists.txt visible as "<folder>/"
# through a link in the build tree: to the target and its users for a library, to itself for a program.
function(pellimor_folder_includes Target)
  get_filename_component(Folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(Root "${PROJECT_BINARY_DIR}/include/${Target}")
  file(MAKE_DIRECTORY "${Root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${Root}/${Folder}" SYMBOLIC)
  get_target_property(Type ${Target} TYPE)
  if(Type STREQUAL "EXECUTABLE")
    target_include_directories(${Target} PRIVATE "${Root}")
  else()
    target_include_directories(${Target} PUBLIC "${Root}")
  endif()
endfunction()

# The libraries that must build without Qt: the game server links them. Each registers itself here, and
# tests/conventions checks that none of them can include a Qt header or one of our Qt libraries' headers.
set_property(GLOBAL PROPERTY PELLIMOR_QT_FREE_LIBRARIES "")
function(pellimor_qt_free Target)
  set_property(GLOBAL APPEND PROPERTY PELLIMOR_QT_FREE_LIBRARIES ${Target})
  set_target_properties(${Target} PROPERTIES AUTOMOC OFF)
endfunction()
