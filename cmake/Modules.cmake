# Module helpers: every engine module, the game module and each test folder is a set of
# sources under one folder, scanned by the header tool for reflected types.

set(CS_WARNINGS -Wall -Wextra)
set(CS_GENERATED_ROOT ${CMAKE_BINARY_DIR}/Generated)
# The project folder the program falls back on (FPaths). Every target gets it, so all of them
# compile with the same defines and can share the precompiled headers.
add_compile_definitions(CS_PROJECT_DIR="${CMAKE_SOURCE_DIR}/")

# Runs the header tool over every header of DIR; outputs go to Generated/NAME.
# Sets <out_var> to the generated sources.
function(cs_reflect name dir out_var)
  set(gen_dir ${CS_GENERATED_ROOT}/${name})
  file(GLOB_RECURSE all_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  list(SORT all_headers)
  # Only headers that declare reflected types are generated for; an edit to any header re-runs
  # this scan, so a header that gains its first UCLASS is picked up.
  set(headers)
  set(outputs)
  foreach(h IN LISTS all_headers)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${h})
    file(STRINGS ${h} marks REGEX "^[ \t]*(UCLASS|USTRUCT|UENUM|UINTERFACE|UDELEGATE)\\(|^[ \t]*DECLARE_DYNAMIC_")
    if(NOT marks)
      continue()
    endif()
    get_filename_component(base ${h} NAME_WE)
    if(${base} IN_LIST bases)
      message(FATAL_ERROR "Two reflected headers named ${base}.h in ${dir}: reflected header names must be unique in a module")
    endif()
    list(APPEND bases ${base})
    list(APPEND headers ${h})
    list(APPEND outputs ${gen_dir}/${base}.gen.cpp ${gen_dir}/${base}.generated.h)
  endforeach()
  set(list_file ${gen_dir}/Headers.txt)
  string(REPLACE ";" "\n" header_lines "${headers}")
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${header_lines}\n" @ONLY)
  if(outputs)
    add_custom_command(
      OUTPUT ${outputs}
      COMMAND CsHeaderTool --module ${name} --root ${CMAKE_SOURCE_DIR}/${dir} --out ${gen_dir} --headers ${list_file}
      DEPENDS CsHeaderTool ${headers} ${list_file}
      COMMENT "Reflecting ${name}"
      VERBATIM)
  endif()
  set(gen_sources)
  foreach(o IN LISTS outputs)
    if(o MATCHES "\\.gen\\.cpp$")
      list(APPEND gen_sources ${o})
    endif()
  endforeach()
  set(${out_var} ${gen_sources} PARENT_SCOPE)
endfunction()

# One precompiled header per header file for the whole build: the first target that names it
# compiles it and every later one reuses that (a compile and some 50 MB saved per target). GCC
# takes a precompiled header only where every define it was built with is set the same way, so
# all targets share their flags and defines; a target may add defines no header reads
# (CS_SOURCE_DIR, gtest's).
function(cs_precompile_header target header)
  string(MAKE_C_IDENTIFIER "${header}" key)
  get_property(owner GLOBAL PROPERTY CS_PCH_OWNER_${key})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${header})
    set_property(GLOBAL PROPERTY CS_PCH_OWNER_${key} ${target})
  endif()
endfunction()

# cs_add_module(Name DIR dir [INCLUDES dirs...] [DEPS modules...] [LIBS libraries...]
#               [SEALED sources... SEALED_LIBS libraries...] [PCH header])
# INCLUDES: more include roots inside the module (the game's Private folder, the engine's
# NavigationSystem folder).
# DEPS are other modules and are PUBLIC: a module's headers may include theirs. LIBS are
# third-party libraries and are PRIVATE: their headers are seen by the module's own sources only,
# so a module above cannot reach past our layer into the library; the final link still gets them.
# SEALED sources (relative to DIR) are compiled apart, without unity batching or the precompiled
# header, as the only code of the module that sees SEALED_LIBS; their objects go into the module.
# They build before the module's reflection step, so they include its plain headers only.
function(cs_add_module name)
  cmake_parse_arguments(M "" "DIR;PCH" "DEPS;LIBS;INCLUDES;SEALED;SEALED_LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${M_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${M_DIR}/*.h)
  if(NOT sources AND NOT headers)
    message(STATUS "Module ${name}: no sources yet, skipped")
    return()
  endif()
  set(include_roots ${CMAKE_SOURCE_DIR}/${M_DIR} ${CS_GENERATED_ROOT}/${name})
  foreach(inc IN LISTS M_INCLUDES)
    list(APPEND include_roots ${CMAKE_SOURCE_DIR}/${inc})
  endforeach()
  list(TRANSFORM M_SEALED PREPEND ${CMAKE_SOURCE_DIR}/${M_DIR}/)
  list(REMOVE_ITEM sources ${M_SEALED})
  cs_reflect(${name} ${M_DIR} gen_sources)
  add_library(${name} STATIC ${sources} ${headers} ${gen_sources})
  target_include_directories(${name} PUBLIC ${include_roots})
  target_compile_options(${name} PRIVATE ${CS_WARNINGS})
  target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_LIBS})
  if(M_PCH)
    cs_precompile_header(${name} ${CMAKE_SOURCE_DIR}/${M_PCH})
  endif()
  if(M_SEALED)
    add_library(${name}Sealed OBJECT ${M_SEALED})
    set_target_properties(${name}Sealed PROPERTIES UNITY_BUILD OFF)
    target_include_directories(${name}Sealed PRIVATE ${include_roots})
    target_compile_options(${name}Sealed PRIVATE ${CS_WARNINGS})
    target_link_libraries(${name}Sealed PRIVATE ${M_DEPS} ${M_SEALED_LIBS})
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${name}Sealed>)
    # What the sealed sources link against still reaches the program, their headers do not.
    foreach(lib IN LISTS M_SEALED_LIBS)
      target_link_libraries(${name} PRIVATE $<LINK_ONLY:${lib}>)
    endforeach()
  endif()
  set_property(GLOBAL APPEND PROPERTY CS_ALL_MODULES ${name})
endfunction()

# Links engine modules whole, so the reflection registrations in them are never dropped.
# The archives go in by file path inside one whole-archive group; the same modules then also
# arrive as ordinary transitive dependencies, which adds nothing twice.
function(cs_link_modules target)
  set(modules ${ARGN})
  # An archive given twice inside the whole-archive group would define everything twice.
  list(REMOVE_DUPLICATES modules)
  set(files)
  foreach(m IN LISTS modules)
    list(APPEND files "$<TARGET_FILE:${m}>")
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${files} -Wl,--no-whole-archive ${modules})
  add_dependencies(${target} ${modules})
endfunction()

# cs_add_program(Name SOURCES ... MODULES ...)
function(cs_add_program name)
  cmake_parse_arguments(P "" "" "SOURCES;MODULES" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_compile_options(${name} PRIVATE ${CS_WARNINGS})
  cs_link_modules(${name} ${P_MODULES})
endfunction()

# One GoogleTest executable per folder under a module's test folder (and one for files directly
# in it); headers there are reflected like a module's. Tests are labelled with the module name.
# SUPPORT names extra shared sources (from Tests/Support) every executable of the module gets.
# cs_add_test_suites(Module DIR dir MODULES modules... [SUPPORT sources...])
function(cs_add_test_suites module)
  cmake_parse_arguments(T "" "DIR" "MODULES;SUPPORT" ${ARGN})
  list(TRANSFORM T_SUPPORT PREPEND ${CMAKE_SOURCE_DIR}/)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${T_DIR}/*)
  set(folders ${T_DIR})
  foreach(c IN LISTS children)
    if(IS_DIRECTORY ${c})
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${c})
      list(APPEND folders ${rel})
    endif()
  endforeach()
  foreach(folder IN LISTS folders)
    if(folder STREQUAL T_DIR)
      file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
      set(target ${module}Tests)
    else()
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
      get_filename_component(leaf ${folder} NAME)
      set(target ${module}${leaf}Tests)
    endif()
    if(NOT sources)
      continue()
    endif()
    cs_reflect(${target} ${folder} gen_sources)
    add_executable(${target} ${sources} ${gen_sources} ${T_SUPPORT} ${CMAKE_SOURCE_DIR}/Tests/Support/TestMain.cpp)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/${folder} ${CMAKE_SOURCE_DIR}/Tests/Support ${CS_GENERATED_ROOT}/${target})
    target_compile_options(${target} PRIVATE ${CS_WARNINGS})
    target_compile_definitions(${target} PRIVATE CS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    cs_link_modules(${target} ${T_MODULES})
    target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock)
    cs_precompile_header(${target} ${CMAKE_SOURCE_DIR}/Engine/Core/CoreMinimal.h)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${module})
  endforeach()
endfunction()
