// torvela-content FOLDER OUTPUT: compiles the content folder into a C++ file.
#include "content/cppSource.h"

#include <QFile>
#include <QSaveFile>

#include <iostream>

using namespace torvela::content;

namespace {

/// An untouched file spares the build from compiling and linking again.
void writeIfChanged(const QString& path, const QByteArray& bytes)
{
    if (QFile old(path); old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Refusal(path + ": " + file.errorString());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: torvela-content FOLDER OUTPUT\n";
        return 2;
    }
    try {
        const MasterData data = readMasterData(QFile::decodeName(argv[1]), KanjiDictionary());
        writeIfChanged(QFile::decodeName(argv[2]), cppSource(data).toUtf8());
    } catch (const Refusal& refusal) {
        std::cerr << refusal.what() << '\n';
        return 1;
    }
    return 0;
}
