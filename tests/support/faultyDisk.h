// A disk that refuses to be written or read on request: SQLite's own file system under a thin layer,
// installed as the default for the whole test program. Until it is told to refuse, it only passes each call
// on.
#pragma once

#include <QString>
#include <sqlite3.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace torvela {

enum class Refusal {
    none,
    full,          ///< each write fails as on a full disk
    readOnly,      ///< no journal can be made, and each write is refused
    ioError,       ///< each write fails as on a failing disk
    noInodes,      ///< no journal can be made, since the disk has no free file entries
    failingMedium, ///< each read and write is answered as the malformed image of a disk that has gone
    unreadable,    ///< each read fails; writes pass
};

class FaultyDisk {
public:
    /// The one disk of the program, installed at the first call.
    static FaultyDisk& install()
    {
        static FaultyDisk disk;
        return disk;
    }

    /// Only files below the folder are refused.
    void refuse(Refusal refusal, const QString& folder)
    {
        m_refusal = refusal;
        m_folder = folder.toStdString();
    }
    void heal()
    {
        m_refusal = Refusal::none;
        m_sizeLimit = -1;
    }
    /// On a full disk, a write that keeps each file within `size` bytes still passes.
    void leaveRoomUpTo(sqlite3_int64 size) { m_sizeLimit = size; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        const char* name; ///< SQLite keeps it until the file is closed
    };

    FaultyDisk() : m_real(sqlite3_vfs_find(nullptr))
    {
        m_vfs = *m_real;
        m_vfs.iVersion = 2;
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_real->szOsFile;
        m_vfs.zName = "faulty";
        m_vfs.pAppData = this;
        m_vfs.xOpen = open;
        m_vfs.xDelete = [](sqlite3_vfs* vfs, const char* name, int sync) {
            return real(vfs)->xDelete(real(vfs), name, sync);
        };
        m_vfs.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* result) {
            return real(vfs)->xAccess(real(vfs), name, flags, result);
        };
        m_vfs.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
            return real(vfs)->xFullPathname(real(vfs), name, size, out);
        };
        m_vfs.xDlOpen = [](sqlite3_vfs* vfs, const char* name) {
            return real(vfs)->xDlOpen(real(vfs), name);
        };
        m_vfs.xDlError = [](sqlite3_vfs* vfs, int size, char* out) {
            real(vfs)->xDlError(real(vfs), size, out);
        };
        m_vfs.xDlSym = [](sqlite3_vfs* vfs, void* library, const char* symbol) {
            return real(vfs)->xDlSym(real(vfs), library, symbol);
        };
        m_vfs.xDlClose = [](sqlite3_vfs* vfs, void* library) { real(vfs)->xDlClose(real(vfs), library); };
        m_vfs.xRandomness = [](sqlite3_vfs* vfs, int size, char* out) {
            return real(vfs)->xRandomness(real(vfs), size, out);
        };
        m_vfs.xSleep = [](sqlite3_vfs* vfs, int micro) { return real(vfs)->xSleep(real(vfs), micro); };
        m_vfs.xCurrentTime = [](sqlite3_vfs* vfs, double* now) {
            return real(vfs)->xCurrentTime(real(vfs), now);
        };
        m_vfs.xGetLastError = [](sqlite3_vfs* vfs, int size, char* out) {
            return real(vfs)->xGetLastError(real(vfs), size, out);
        };
        m_vfs.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* now) {
            return real(vfs)->xCurrentTimeInt64(real(vfs), now);
        };

        m_methods = {};
        m_methods.iVersion = 1;
        m_methods.xClose = [](sqlite3_file* file) {
            const int result = inner(file)->pMethods->xClose(inner(file));
            file->pMethods = nullptr;
            return result;
        };
        m_methods.xRead = [](sqlite3_file* file, void* bytes, int size, sqlite3_int64 at) {
            if (const int refused = readRefusalFor(file))
                return refused;
            return inner(file)->pMethods->xRead(inner(file), bytes, size, at);
        };
        m_methods.xWrite = [](sqlite3_file* file, const void* bytes, int size, sqlite3_int64 at) {
            if (const int refused = refusalFor(file, at + size))
                return refused;
            return inner(file)->pMethods->xWrite(inner(file), bytes, size, at);
        };
        m_methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
            if (const int refused = refusalFor(file))
                return refused;
            return inner(file)->pMethods->xTruncate(inner(file), size);
        };
        m_methods.xSync = [](sqlite3_file* file, int flags) {
            return inner(file)->pMethods->xSync(inner(file), flags);
        };
        m_methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
            return inner(file)->pMethods->xFileSize(inner(file), size);
        };
        m_methods.xLock = [](sqlite3_file* file, int lock) {
            return inner(file)->pMethods->xLock(inner(file), lock);
        };
        m_methods.xUnlock = [](sqlite3_file* file, int lock) {
            return inner(file)->pMethods->xUnlock(inner(file), lock);
        };
        m_methods.xCheckReservedLock = [](sqlite3_file* file, int* result) {
            return inner(file)->pMethods->xCheckReservedLock(inner(file), result);
        };
        m_methods.xFileControl = [](sqlite3_file* file, int operation, void* argument) {
            return inner(file)->pMethods->xFileControl(inner(file), operation, argument);
        };
        m_methods.xSectorSize = [](sqlite3_file* file) {
            return inner(file)->pMethods->xSectorSize(inner(file));
        };
        m_methods.xDeviceCharacteristics = [](sqlite3_file* file) {
            return inner(file)->pMethods->xDeviceCharacteristics(inner(file));
        };
        sqlite3_vfs_register(&m_vfs, 1);
    }

    static FaultyDisk& of(sqlite3_vfs* vfs) { return *static_cast<FaultyDisk*>(vfs->pAppData); }
    static sqlite3_vfs* real(sqlite3_vfs* vfs) { return of(vfs).m_real; }
    static sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    /// `end` is where a write would end; a truncation only shortens.
    static int refusalFor(sqlite3_file* file, sqlite3_int64 end = 0)
    {
        FaultyDisk& disk = install();
        if (!disk.isRefused(reinterpret_cast<File*>(file)->name))
            return SQLITE_OK;
        switch (disk.m_refusal) {
        case Refusal::full:
            if (disk.m_sizeLimit >= 0 && end <= disk.m_sizeLimit)
                return SQLITE_OK;
            return SQLITE_FULL;
        case Refusal::readOnly: return SQLITE_READONLY;
        case Refusal::ioError: return SQLITE_IOERR_WRITE;
        case Refusal::failingMedium: return SQLITE_CORRUPT;
        case Refusal::noInodes:
        case Refusal::unreadable:
        case Refusal::none: break;
        }
        return SQLITE_OK;
    }

    static int readRefusalFor(sqlite3_file* file)
    {
        FaultyDisk& disk = install();
        if (!disk.isRefused(reinterpret_cast<File*>(file)->name))
            return SQLITE_OK;
        switch (disk.m_refusal) {
        case Refusal::failingMedium: return SQLITE_CORRUPT;
        case Refusal::unreadable: return SQLITE_IOERR_READ;
        default: return SQLITE_OK;
        }
    }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        FaultyDisk& disk = of(vfs);
        auto* ours = reinterpret_cast<File*>(file);
        ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
        ours->name = name;
        file->pMethods = nullptr;
        if (disk.isRefused(name) && (flags & SQLITE_OPEN_MAIN_JOURNAL)) {
            // SQLite asks the layer's last error for the reason, as it would the system's.
            if (disk.m_refusal == Refusal::readOnly) {
                errno = EACCES;
                return SQLITE_CANTOPEN;
            }
            if (disk.m_refusal == Refusal::noInodes) {
                errno = ENOSPC;
                return SQLITE_CANTOPEN;
            }
        }
        const int result = disk.m_real->xOpen(disk.m_real, name, ours->real, flags, outFlags);
        if (ours->real->pMethods)
            file->pMethods = &disk.m_methods;
        return result;
    }

    bool isRefused(const char* name) const
    {
        return m_refusal != Refusal::none && name && std::string_view(name).starts_with(m_folder);
    }

    sqlite3_vfs* m_real;
    sqlite3_vfs m_vfs{};
    sqlite3_io_methods m_methods{};
    Refusal m_refusal = Refusal::none;
    sqlite3_int64 m_sizeLimit = -1;
    std::string m_folder = "/nowhere/";
};

} // namespace torvela
