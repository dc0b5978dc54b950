# Which folders an install makes, for the uninstall: included by the install
# script. Before the install writes anything, qdv_note_folders_to_make notes
# the folders it is about to write into that are not there yet, and every
# one above them that is not either; once it has written, qdv_write_folders_made
# writes them, deepest first, into the file the uninstall reads.

# The folders given (under the prefix, or absolute), as the install makes
# them: DESTDIR before each.
function(qdv_note_folders_to_make folders)
  set(made)
  foreach(folder IN LISTS folders)
    if(NOT IS_ABSOLUTE "${folder}")
      set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
    set(folder "$ENV{DESTDIR}${folder}")
    while(NOT EXISTS "${folder}")
      list(APPEND made "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endforeach()
  set(QDV_FOLDERS_MADE "${made}" PARENT_SCOPE)
endfunction()

# The folders noted, and those an earlier install of this build made that
# still hold what this one wrote (installed again into the same prefix, it
# finds them there): deepest first, a folder before the one that holds it.
function(qdv_write_folders_made note)
  set(made ${QDV_FOLDERS_MADE})
  if(EXISTS "${note}")
    file(STRINGS "${note}" earlier)
    foreach(folder IN LISTS earlier)
      foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
        string(FIND "${file}" "${folder}/" at)
        if(at EQUAL 0)
          list(APPEND made "${folder}")
          break()
        endif()
      endforeach()
    endforeach()
  endif()
  list(REMOVE_DUPLICATES made)
  list(SORT made ORDER DESCENDING)
  list(JOIN made "\n" lines)
  file(WRITE "${note}" "${lines}")
endfunction()
