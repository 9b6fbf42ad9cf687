# How every target of the project is compiled.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers -Werror)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

# Linked by all that ships or is tested. The tools that run during the build stay without it, for speed.
add_library(torvela_checks INTERFACE)
if(TORVELA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(torvela_checks INTERFACE ${sanitizers})
    target_compile_definitions(torvela_checks INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(torvela_checks INTERFACE ${sanitizers})
endif()

# torvela_sources(<variable> <folder>): every source file in and below the folder.
function(torvela_sources variable folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# torvela_precompile(<target> [<header>...]): the heavy headers that nearly every file of the target reads.
function(torvela_precompile target)
    target_precompile_headers(${target} PRIVATE
        <QDateTime> <QDir> <QObject> <QPointer> <QString> <QStringList>
        <algorithm> <deque> <functional> <map> <memory> <optional> <variant> <vector> ${ARGN})
endfunction()
