// A library to preload into a real process. It counts the steps by which the process changes the files of one
// folder, names each on standard error, and at a chosen step kills the process or lets the disk run full.
//
// TRIPWIRE_FOLDER is the folder. TRIPWIRE_KILL_AT or TRIPWIRE_FULL_FROM is the step, counted from 1.

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

int stepIn(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : INT_MAX;
}

/// Gives whether the disk is full for this step.
bool step(const char* call, const std::string& path)
{
    static std::atomic<int> steps;
    const char* folder = std::getenv("TRIPWIRE_FOLDER");
    if (!folder || !path.starts_with(folder))
        return false;
    const int number = ++steps;
    dprintf(STDERR_FILENO, "tripwire: %s %s\n", call, path.substr(path.rfind('/') + 1).c_str());
    if (number == stepIn("TRIPWIRE_KILL_AT"))
        kill(getpid(), SIGKILL);
    return number >= stepIn("TRIPWIRE_FULL_FROM");
}

std::string pathOf(int file)
{
    std::array<char, PATH_MAX> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    return readlink(link.c_str(), path.data(), path.size() - 1) < 0 ? "" : path.data();
}

template <class Function>
Function* real(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

template <class Result, class... Arguments>
Result needingRoom(const char* call, int file, Result failure, Arguments... arguments)
{
    if (!step(call, pathOf(file)))
        return real<Result(Arguments...)>(call)(arguments...);
    errno = ENOSPC;
    return failure;
}

template <class... Arguments>
int needingNoRoom(const char* call, const std::string& path, Arguments... arguments)
{
    step(call, path);
    return real<int(Arguments...)>(call)(arguments...);
}

} // namespace

extern "C" {

ssize_t write(int file, const void* bytes, size_t count)
{
    return needingRoom<ssize_t>(__func__, file, -1, file, bytes, count);
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t at)
{
    return needingRoom<ssize_t>(__func__, file, -1, file, bytes, count, at);
}

size_t fwrite(const void* bytes, size_t size, size_t count, FILE* file)
{
    return needingRoom<size_t>(__func__, fileno(file), 0, bytes, size, count, file);
}

int fdatasync(int file)
{
    return needingNoRoom(__func__, pathOf(file), file);
}

int fsync(int file)
{
    return needingNoRoom(__func__, pathOf(file), file);
}

int rename(const char* from, const char* to) noexcept
{
    return needingNoRoom(__func__, to, from, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
{
    return needingNoRoom(__func__, to, fromFolder, from, toFolder, to, flags);
}

int link(const char* from, const char* to) noexcept
{
    return needingNoRoom(__func__, to, from, to);
}

int unlink(const char* path) noexcept
{
    return needingNoRoom(__func__, path, path);
}

int rmdir(const char* path) noexcept
{
    return needingNoRoom(__func__, path, path);
}
}
