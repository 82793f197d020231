# The windowless exports of projectile-lab (--export-pdf, --export-csv), a
# library of their own so that the program and its tests link the same code.
# Included by app/CMakeLists.txt, or by the tests when the app is not built.
if(NOT TARGET lab_export_command)
  add_library(lab_export_command STATIC ${CMAKE_CURRENT_LIST_DIR}/export_command.cpp)
  target_link_libraries(lab_export_command PUBLIC lab_journal_report lab_journal_file Qt6::Widgets)
endif()
