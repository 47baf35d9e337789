# What keeps the build fast as the code grows, for every target without a line in its folder:
# ccache when installed, the mold linker when installed, unity builds in batches when asked, and
# precompiled standard, Qt and GoogleTest headers that targets with the same compile flags share.
#
# Switches: -DCMAKE_UNITY_BUILD=ON, -DTELV_UNITY_OFF=<targets>, -DTELV_PCH=OFF, -DTELV_MOLD=OFF, and
# -DCMAKE_CXX_COMPILER_LAUNCHER=<launcher> to choose another compiler launcher than ccache.

include_guard(GLOBAL)

# --- Compiler cache -------------------------------------------------------------------------------
# A given launcher counts; otherwise ccache is taken when it is installed. Precompiled headers are
# cached only with these sloppiness settings (and clang's PCH without its header time stamps, below);
# the depend mode spares a preprocessor run on every cache miss.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(TELV_CCACHE_PROGRAM ccache)
  if(TELV_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${TELV_CCACHE_PROGRAM})
  endif()
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# --- Linker ---------------------------------------------------------------------------------------
option(TELV_MOLD "Link with mold when it is installed" ON)
if(TELV_MOLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=mold TELV_LINKER_MOLD)
  if(TELV_LINKER_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()

# --- Unity build ----------------------------------------------------------------------------------
# Sources of one target are compiled in batches, so the headers they share are read once a batch.
# The test command turns it on; it is off by default, as a change to one source would recompile its
# whole batch. Rule for every .cpp: file-local names distinct within its target, no file-scope
# `using namespace` that makes names clash. A source that cannot follow it sets
# SKIP_UNITY_BUILD_INCLUSION (a whole target: UNITY_BUILD OFF).
set(CMAKE_UNITY_BUILD OFF CACHE BOOL "Compile the sources of each target in batches")
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8 CACHE STRING "Sources in one unity batch")
set(TELV_UNITY_OFF "" CACHE STRING "Targets compiled source by source although unity builds are on")
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ takes a batched source for a header and warns on each test fixture in an anonymous namespace.
  add_compile_options(-Wno-subobject-linkage)
endif()

# --- Precompiled headers --------------------------------------------------------------------------
option(TELV_PCH "Precompile the common standard, Qt and GoogleTest headers" ON)

set(TELV_PCH_STD
  <algorithm> <array> <cstdint> <cstring> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <set> <sstream> <string> <string_view> <utility> <variant> <vector>)
set(TELV_PCH_Qt6::Core
  <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QPointer> <QRegularExpression>
  <QString> <QStringList> <QVariant>)
set(TELV_PCH_Qt6::Gui <QColor> <QFont> <QIcon> <QImage> <QKeyEvent> <QPainter>)
set(TELV_PCH_Qt6::Widgets
  <QAction> <QApplication> <QCheckBox> <QDialog> <QHeaderView> <QLabel> <QLineEdit> <QMdiArea>
  <QMdiSubWindow> <QMenu> <QMenuBar> <QPlainTextEdit> <QPushButton> <QToolBar> <QTreeWidget> <QWidget>)
set(TELV_PCH_Qt6::Test <QSignalSpy> <QTest>)
set(TELV_PCH_GTest::gtest <gtest/gtest.h>)

# All build-system targets of a directory and the directories below it.
function(_telv_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _telv_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The targets whose usage requirements reach the compile lines of `target`: its link libraries and,
# through them, their interface link libraries (link-only entries and other generator expressions
# left out). Imported targets are followed too, so the set does not depend on how a dependency is
# named.
function(_telv_compile_closure target out)
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(seen "")
  while(pending)
    list(POP_FRONT pending item)
    if(item MATCHES "^\\$<" OR NOT TARGET ${item})
      continue()
    endif()
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND pending ${next})
    endif()
  endwhile()
  list(SORT seen)
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The translation units a target compiles: its unity batches and the sources kept out of them.
function(_telv_translation_units target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(unity ${target} UNITY_BUILD)
  get_target_property(batch ${target} UNITY_BUILD_BATCH_SIZE)
  set(batched 0)
  set(alone 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|cxx|cc)$")
      continue()
    endif()
    get_source_file_property(skip ${source} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(unity AND NOT skip)
      math(EXPR batched "${batched} + 1")
    else()
      math(EXPR alone "${alone} + 1")
    endif()
  endforeach()
  if(batched GREATER 0 AND batch GREATER 0)
    math(EXPR batched "(${batched} + ${batch} - 1) / ${batch}")
  elseif(batched GREATER 0)
    set(batched 1)
  endif()
  math(EXPR units "${batched} + ${alone}")
  set(${out} ${units} PARENT_SCOPE)
endfunction()

# Turns unity builds off for the targets in TELV_UNITY_OFF and gives the C++ libraries and executables
# precompiled headers. A precompiled header only serves
# compile lines with the same flags, so targets are grouped by what sets their flags (position-
# independent code or executable, their compile options, the imported and flag-carrying targets they
# use); each group compiles its header once in a small carrier target and its members reuse it.
# Definitions of a target's own may differ: they do not reach the common headers. A group with fewer
# than three translation units goes without (the header would cost more than it saves), and so do
# sources marked SKIP_PRECOMPILE_HEADERS.
function(telv_tune_targets)
  _telv_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS TELV_UNITY_OFF)
    if(TARGET ${target})
      set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
      message(STATUS "Unity build off for ${target}")
    endif()
  endforeach()
  if(NOT TELV_PCH)
    return()
  endif()
  set(keys "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(own_headers ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
    if(own_headers OR reused OR disabled)
      continue()
    endif()
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(NOT options)
      set(options "")
    endif()
    get_target_property(pic ${target} POSITION_INDEPENDENT_CODE)
    if(type STREQUAL "EXECUTABLE")
      set(code_model ${pic}-executable)
    elseif(type MATCHES "SHARED|MODULE")
      set(code_model ON-library)
    else()
      set(code_model ${pic}-library)
    endif()
    _telv_compile_closure(${target} closure)
    set(flag_sources "")
    foreach(dep IN LISTS closure)
      get_target_property(imported ${dep} IMPORTED)
      get_target_property(defs ${dep} INTERFACE_COMPILE_DEFINITIONS)
      get_target_property(opts ${dep} INTERFACE_COMPILE_OPTIONS)
      if(imported OR defs OR opts)
        list(APPEND flag_sources ${dep})
      endif()
    endforeach()

    string(SHA1 key "${code_model};${flag_sources};${options}")
    string(SUBSTRING ${key} 0 8 key)
    _telv_translation_units(${target} units)
    if(NOT key IN_LIST keys)
      list(APPEND keys ${key})
      set(code_model_${key} ${code_model})
      set(options_${key} "${options}")
      set(flag_sources_${key} ${flag_sources})
      set(units_${key} 0)
    endif()
    list(APPEND members_${key} ${target})
    math(EXPR units_${key} "${units_${key}} + ${units}")
  endforeach()

  set(count 0)
  foreach(key IN LISTS keys)
    if(units_${key} LESS 3)
      message(VERBOSE "  no precompiled header: ${members_${key}}")
      continue()
    endif()
    set(carrier telv_pch_${key})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/telv_pch/carrier.cpp CONTENT "// Compiles only the precompiled header.\n")
    add_library(${carrier} OBJECT ${PROJECT_BINARY_DIR}/telv_pch/carrier.cpp)
    set_target_properties(${carrier} PROPERTIES POSITION_INDEPENDENT_CODE OFF UNITY_BUILD OFF AUTOMOC OFF
                          COMPILE_OPTIONS "${options_${key}}")
    if(code_model_${key} STREQUAL "ON-executable")
      target_compile_options(${carrier} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
    elseif(code_model_${key} STREQUAL "ON-library")
      target_compile_options(${carrier} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})
    endif()
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      # Without the header time stamps a cached header stays valid in a fresh build folder.
      target_compile_options(${carrier} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
    set(headers ${TELV_PCH_STD})
    foreach(dep IN LISTS flag_sources_${key})
      get_target_property(imported ${dep} IMPORTED)
      if(imported)
        target_link_libraries(${carrier} PRIVATE ${dep})
      else()
        target_compile_definitions(${carrier} PRIVATE $<TARGET_PROPERTY:${dep},INTERFACE_COMPILE_DEFINITIONS>)
        target_compile_options(${carrier} PRIVATE $<TARGET_PROPERTY:${dep},INTERFACE_COMPILE_OPTIONS>)
      endif()
      if(DEFINED TELV_PCH_${dep})
        list(APPEND headers ${TELV_PCH_${dep}})
      endif()
    endforeach()
    target_precompile_headers(${carrier} PRIVATE ${headers})
    set_target_properties(${members_${key}} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${carrier})
    message(VERBOSE "  ${carrier} (${units_${key}} units): ${members_${key}}")
    math(EXPR count "${count} + 1")
  endforeach()
  message(STATUS "Precompiled headers: ${count} shared by ${CMAKE_CXX_COMPILER_ID} targets with the same flags")
endfunction()
