# Module helpers: every engine module, the game module and each test folder is a set of
# sources under one folder, scanned by the header tool for reflected types.

set(CS_WARNINGS -Wall -Wextra)
set(CS_GENERATED_ROOT ${CMAKE_BINARY_DIR}/Generated)
# The project folder the program falls back on (FPaths). Every target gets it, so all of them
# compile with the same defines and can share the precompiled headers.
add_compile_definitions(CS_PROJECT_DIR="${CMAKE_SOURCE_DIR}/")

# Runs the header tool over every header of DIR (with FLAT, only those directly in it, not in its
# subfolders); outputs go to Generated/NAME. Sets <out_var> to the generated sources.
function(cs_reflect name dir out_var)
  set(gen_dir ${CS_GENERATED_ROOT}/${name})
  if("FLAT" IN_LIST ARGN)
    file(GLOB all_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  else()
    file(GLOB_RECURSE all_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  endif()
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
    # What else reads the generated headers (the include check) waits for this, not the module.
    add_custom_target(${name}Reflection DEPENDS ${outputs})
  endif()
  set(gen_sources)
  foreach(o IN LISTS outputs)
    if(o MATCHES "\\.gen\\.cpp$")
      list(APPEND gen_sources ${o})
    endif()
  endforeach()
  set(${out_var} ${gen_sources} PARENT_SCOPE)
endfunction()

# The include check (CS_INCLUDE_CHECK): the sources of OWNER compiled on their own, as a build
# without unity batches compiles them, and every header compiled alone, both after the owner's
# precompiled header as every source of the build sees it. Unity batches hide a missing include
# behind an earlier file of the batch; this finds it in the build CI runs. Sources and headers are
# those the top-level selects (changed since the last landing, or including a changed header)
# unless CS_INCLUDE_CHECK_ALL; a header that a checked source beside it of the same name includes
# first is checked by that source. The compiles only check (SyntaxCheck.sh), so they cost a parse
# each and nothing else. They compile with Clang, so the same check keeps the code building with
# the second compiler; without Clang, with the build's.
# A reflected header is checked through its generated source, which includes it first and then
# instantiates its reflection (a type a function takes must be complete there).
if(CS_INCLUDE_CHECK)
  find_program(CS_CHECK_CLANG NAMES clang++ clang++-14)
  set(CS_CHECK_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/SyntaxCheck.sh)
  if(CS_CHECK_CLANG)
    list(APPEND CS_CHECK_LAUNCHER --clang=${CS_CHECK_CLANG})
  else()
    message(NOTICE "Include check: no clang++ here, it compiles with ${CMAKE_CXX_COMPILER} instead")
  endif()
endif()
# cs_add_include_check(OWNER SOURCES ... HEADERS ... GENERATED gen-sources... LINKS targets... [PCH header])
function(cs_add_include_check owner)
  cmake_parse_arguments(C "" "PCH" "SOURCES;HEADERS;GENERATED;LINKS" ${ARGN})
  if(NOT CS_INCLUDE_CHECK)
    return()
  endif()
  if(CS_INCLUDE_CHECK_SELECTED)
    foreach(kind SOURCES HEADERS)
      set(checked)
      foreach(file IN LISTS C_${kind})
        if(file IN_LIST CS_INCLUDE_CHECK_SOURCES)
          list(APPEND checked ${file})
        endif()
      endforeach()
      set(C_${kind} ${checked})
    endforeach()
    # The generated sources of the headers checked.
    set(checked)
    foreach(gen IN LISTS C_GENERATED)
      get_filename_component(base ${gen} NAME_WE)
      foreach(h IN LISTS C_HEADERS)
        get_filename_component(header_base ${h} NAME_WE)
        if(header_base STREQUAL base)
          list(APPEND checked ${gen})
          break()
        endif()
      endforeach()
    endforeach()
    set(C_GENERATED ${checked})
  endif()
  set(covered)
  foreach(src IN LISTS C_SOURCES)
    get_filename_component(src_dir ${src} DIRECTORY)
    get_filename_component(base ${src} NAME_WE)
    if(EXISTS ${src_dir}/${base}.h)
      file(STRINGS ${src} first_include REGEX "^#include" LIMIT_COUNT 1)
      if(first_include MATCHES "^#include [\"<]([^\">]*/)?${base}\\.h[\">]")
        list(APPEND covered ${src_dir}/${base}.h)
      endif()
    endif()
  endforeach()
  set(stubs)
  set(generated)
  foreach(gen IN LISTS C_GENERATED)
    get_filename_component(base ${gen} NAME_WE)
    list(APPEND generated ${base})
  endforeach()
  foreach(h IN LISTS C_HEADERS)
    get_filename_component(base ${h} NAME_WE)
    if(h IN_LIST covered OR base IN_LIST generated)
      continue()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${h})
    set(stub ${CMAKE_BINARY_DIR}/IncludeCheck/${rel}.cpp)
    file(CONFIGURE OUTPUT ${stub} CONTENT "#include \"${h}\"\n")
    list(APPEND stubs ${stub})
  endforeach()
  if(NOT C_SOURCES AND NOT stubs AND NOT C_GENERATED)
    return()
  endif()
  set(check ${owner}IncludeCheck)
  add_library(${check} OBJECT ${C_SOURCES} ${stubs} ${C_GENERATED})
  set_target_properties(${check} PROPERTIES UNITY_BUILD OFF
    CXX_COMPILER_LAUNCHER "${CS_CHECK_LAUNCHER}")
  # The owner's own include roots and defines, also those added to it later (the program path).
  target_include_directories(${check} PRIVATE $<TARGET_PROPERTY:${owner},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${check} PRIVATE $<TARGET_PROPERTY:${owner},COMPILE_DEFINITIONS>)
  target_compile_options(${check} PRIVATE $<TARGET_PROPERTY:${owner},COMPILE_OPTIONS>)
  target_link_libraries(${check} PRIVATE ${C_LINKS})
  if(C_PCH)
    cs_precompile_header(${check} ${C_PCH})
  endif()
  if(TARGET ${owner}Reflection)
    add_dependencies(${check} ${owner}Reflection)
  endif()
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
  if(CS_SHARED_MODULES)
    add_library(${name} SHARED ${sources} ${headers} ${gen_sources})
    # No <name>_EXPORTS define: every target keeps the same defines and shares the headers.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  else()
    add_library(${name} STATIC ${sources} ${headers} ${gen_sources})
  endif()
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
  set(check_pch)
  if(M_PCH)
    set(check_pch ${CMAKE_SOURCE_DIR}/${M_PCH})
  endif()
  cs_add_include_check(${name} SOURCES ${sources} HEADERS ${headers} GENERATED ${gen_sources}
    LINKS ${M_DEPS} ${M_LIBS} PCH ${check_pch})
  set_property(GLOBAL APPEND PROPERTY CS_ALL_MODULES ${name})
endfunction()

# Links engine modules whole, so the reflection registrations in them are never dropped.
# Static modules: the archives go in by file path inside one whole-archive group; the same modules
# then also arrive as ordinary transitive dependencies, which adds nothing twice. Shared modules
# are loaded whole anyway (the build links without --as-needed).
function(cs_link_modules target)
  set(modules ${ARGN})
  if(CS_SHARED_MODULES)
    target_link_libraries(${target} PRIVATE ${modules})
    return()
  endif()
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

# Test code compiles without optimisation: the engine and the game it calls keep the build's own
# level (the time the tests run is spent there), test sources compile about a third faster.
# Tests have precompiled headers of their own, so the two levels never share one.
set(CS_TEST_COMPILE_OPTIONS ${CS_WARNINGS} -O0)

# A support source of Tests/Support (or another test folder) compiled once for every test program
# that names it: an object library made on first use, with the modules that first user links.
# Sets <out_var> to its objects. PCH is the precompiled header its sources start from.
function(cs_test_support_objects out_var modules pch)
  set(objects)
  foreach(src IN LISTS ARGN)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    string(MAKE_C_IDENTIFIER "${rel}" key)
    set(lib CsTestSupport_${key})
    if(NOT TARGET ${lib})
      add_library(${lib} OBJECT ${src})
      get_filename_component(src_dir ${src} DIRECTORY)
      target_include_directories(${lib} PRIVATE ${src_dir} ${CMAKE_SOURCE_DIR}/Tests/Support)
      target_compile_options(${lib} PRIVATE ${CS_TEST_COMPILE_OPTIONS})
      target_compile_definitions(${lib} PRIVATE CS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
      target_link_libraries(${lib} PRIVATE ${modules} GTest::gtest GTest::gmock)
      cs_precompile_header(${lib} ${pch})
    endif()
    list(APPEND objects $<TARGET_OBJECTS:${lib}>)
  endforeach()
  set(${out_var} ${objects} PARENT_SCOPE)
endfunction()

# The folders of a test tree that hold tests of their own, each with its program name: DIR itself
# is <module>Tests, a folder below it <module> followed by its path's folder names and "Tests"
# (Tests/Game/Player/Abilities is GamePlayerAbilitiesTests). Folders nest as the code they test
# does; the shared folder (SHARED_DIR) gives no program.
function(cs_test_folders out_folders out_targets module top dir skip)
  set(folders ${${out_folders}})
  set(targets ${${out_targets}})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/${top} ${CMAKE_SOURCE_DIR}/${dir})
    string(REPLACE "/" "" name "${rel}")
    list(APPEND folders ${dir})
    list(APPEND targets ${module}${name}Tests)
  endif()
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*)
  foreach(c IN LISTS children)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${c})
    if(IS_DIRECTORY ${c} AND NOT rel STREQUAL skip)
      cs_test_folders(folders targets ${module} ${top} ${rel} "${skip}")
    endif()
  endforeach()
  set(${out_folders} ${folders} PARENT_SCOPE)
  set(${out_targets} ${targets} PARENT_SCOPE)
endfunction()

# One GoogleTest executable per folder of a module's test tree that holds test sources (see
# cs_test_folders); headers there are reflected like a module's. Tests are labelled with the module
# name. SUPPORT names extra shared sources (from Tests/Support) every executable of the module
# gets. SHARED_DIR is the module's own shared test folder (Tests/Game/Support): its sources and
# reflected headers compile once, into one object library that every executable of the module
# links, and its headers are on their include path.
# CTest runs each executable once, all its tests in one process (start-up is paid per program, not
# per test); a program with a CS_TEST_SHARDS_<target> global property runs as that many shards
# side by side, each a share of its tests (GoogleTest's own sharding).
# cs_add_test_suites(Module DIR dir MODULES modules... [SUPPORT sources...] [SHARED_DIR dir])
function(cs_add_test_suites module)
  cmake_parse_arguments(T "" "DIR;SHARED_DIR" "MODULES;SUPPORT" ${ARGN})
  list(TRANSFORM T_SUPPORT PREPEND ${CMAKE_SOURCE_DIR}/)
  # Test sources start from a precompiled header of their own (the engine's basics and GoogleTest),
  # the object system's where the program links it.
  if(CoreUObject IN_LIST T_MODULES)
    set(test_pch ${CMAKE_SOURCE_DIR}/Tests/Support/TestPrecompiled.h)
  else()
    set(test_pch ${CMAKE_SOURCE_DIR}/Tests/Support/TestPrecompiledCore.h)
  endif()
  cs_test_support_objects(support_objects "${T_MODULES}" ${test_pch} ${T_SUPPORT} ${CMAKE_SOURCE_DIR}/Tests/Support/TestMain.cpp)
  set(shared_includes)
  if(T_SHARED_DIR)
    set(shared ${module}TestSupport)
    file(GLOB shared_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${T_SHARED_DIR}/*.cpp)
    file(GLOB shared_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${T_SHARED_DIR}/*.h)
    cs_reflect(${shared} ${T_SHARED_DIR} shared_gen_sources FLAT)
    set(shared_includes ${CMAKE_SOURCE_DIR}/${T_SHARED_DIR} ${CS_GENERATED_ROOT}/${shared})
    add_library(${shared} OBJECT ${shared_sources} ${shared_gen_sources})
    target_include_directories(${shared} PRIVATE ${shared_includes} ${CMAKE_SOURCE_DIR}/Tests/Support)
    target_compile_options(${shared} PRIVATE ${CS_TEST_COMPILE_OPTIONS})
    target_compile_definitions(${shared} PRIVATE CS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    target_link_libraries(${shared} PRIVATE ${T_MODULES} GTest::gtest GTest::gmock)
    cs_precompile_header(${shared} ${test_pch})
    list(APPEND support_objects $<TARGET_OBJECTS:${shared}>)
    cs_add_include_check(${shared} SOURCES ${shared_sources} HEADERS ${shared_headers} GENERATED ${shared_gen_sources}
      LINKS ${T_MODULES} GTest::gtest GTest::gmock PCH ${test_pch})
  endif()
  set(folders)
  set(targets)
  cs_test_folders(folders targets ${module} ${T_DIR} ${T_DIR} "${T_SHARED_DIR}")
  foreach(folder target IN ZIP_LISTS folders targets)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    file(GLOB test_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    cs_reflect(${target} ${folder} gen_sources FLAT)
    add_executable(${target} ${sources} ${gen_sources} ${support_objects})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/${folder} ${shared_includes} ${CMAKE_SOURCE_DIR}/Tests/Support ${CS_GENERATED_ROOT}/${target})
    target_compile_options(${target} PRIVATE ${CS_TEST_COMPILE_OPTIONS})
    target_compile_definitions(${target} PRIVATE CS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    cs_link_modules(${target} ${T_MODULES})
    target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock)
    cs_precompile_header(${target} ${test_pch})
    cs_add_test_program(${target} ${module})
    cs_add_include_check(${target} SOURCES ${sources} HEADERS ${test_headers} GENERATED ${gen_sources}
      LINKS ${T_MODULES} GTest::gtest GTest::gmock PCH ${test_pch})
    # A folder's sources include the shared support headers, whose generated headers its own
    # reflection step does not write.
    if(T_SHARED_DIR AND TARGET ${target}IncludeCheck AND TARGET ${shared}Reflection)
      add_dependencies(${target}IncludeCheck ${shared}Reflection)
    endif()
  endforeach()
endfunction()

# Registers a test program with CTest, whole or in shards (see cs_add_test_suites).
function(cs_add_test_program target label)
  get_property(shards GLOBAL PROPERTY CS_TEST_SHARDS_${target})
  if(NOT shards OR shards LESS 2)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES LABELS ${label})
    set_property(GLOBAL APPEND PROPERTY CS_TEST_NAMES_${target} ${target})
    return()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    set(name ${target}.${i})
    add_test(NAME ${name} COMMAND ${target})
    set_tests_properties(${name} PROPERTIES LABELS ${label}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
    set_property(GLOBAL APPEND PROPERTY CS_TEST_NAMES_${target} ${name})
  endforeach()
endfunction()
