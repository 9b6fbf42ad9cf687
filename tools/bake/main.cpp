// torvela-bake: turns art/ and content/ into the pictures, sounds and animations that the app loads.
#include "bake/drills/drillJobs.h"
#include "bake/oven.h"
#include "bake/pets/effects.h"
#include "bake/pets/secretCards.h"
#include "bake/sheets/contactSheets.h"
#include "bake/sound/soundJobs.h"
#include "bake/svg/drawnPictures.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace torvela::bake;

namespace {

// Takes `more` by value, so a list that a function has just returned is moved in and not copied.
template <typename T>
void append(std::vector<T>& list, std::vector<T> more)
{
    std::ranges::move(more, std::back_inserter(list));
}

// Needs the pets read first, because each pet's rig gives its secret cards.
std::vector<Picture> picturesOf(const Sources& sources, const Pets& pets, Library& library)
{
    std::vector<Picture> pictures = drawnPictures(sources, library);
    for (const auto& pet : pets)
        append(pictures, secretCards(sources, pet->rig, library));
    return pictures;
}

Jobs sheetJobs(const Sources& sources)
{
    // The library and the pets end with this function, as they do in assetJobs, while the work
    // runs later in runJobs. A job must therefore hold its own share of what it needs.
    Library library(sources);
    const Pets pets = readPets(sources, library);
    const std::vector<Picture> pictures = picturesOf(sources, pets, library);
    Jobs jobs = motionSheetJobs(pets);
    append(jobs, effectSheetJobs(sources, pictures));
    append(jobs, pictureSheetJobs(pets, pictures, library));
    return jobs;
}

Jobs assetJobs(const Sources& sources)
{
    Library library(sources);
    const Pets pets = readPets(sources, library);
    Jobs jobs = petJobs(pets);
    append(jobs, effectJobs(sources));
    for (const Picture& picture : picturesOf(sources, pets, library))
        jobs.push_back(pictureJob(picture.source, picture.name, picture.svg));
    append(jobs, drillJobs(sources, library));
    append(jobs, soundJobs(sources));
    return jobs;
}

} // namespace

// Collecting the jobs and running them both lie within the try, so a source that can't be read and
// a job that fails end alike: one line on stderr and status 1. For --help or an unknown option,
// process ends the program itself.
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption source("source", "The folder that holds art/ and content/.", "DIR",
                                    TORVELA_SOURCE_DIR);
    const QCommandLineOption assets("assets", "The folder to bake into.", "DIR", TORVELA_ASSETS_DIR);
    const QCommandLineOption only("only", "Bake only what has TEXT in its name or its source's.", "TEXT");
    const QCommandLineOption sheets("sheets", "Draw contact sheets instead, into sheets/ beside the assets.");
    QCommandLineParser flags;
    flags.setApplicationDescription("Bakes Torvela's pictures, sounds and animations.");
    flags.addHelpOption();
    flags.addOptions({source, assets, only, sheets});
    flags.process(application);

    try {
        const Sources sources(flags.value(source));
        // The sheets need a folder apart from the assets, because runJobs removes earlier outputs
        // that no job claims: in one folder, either mode would delete what the other made. With
        // assets at out/assets, cleanPath gives out/sheets.
        if (flags.isSet(sheets))
            runJobs(sheetJobs(sources), QDir::cleanPath(flags.value(assets) + "/../sheets"),
                    flags.value(only));
        else
            runJobs(assetJobs(sources), flags.value(assets), flags.value(only));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvela-bake: %s\n", error.what());
        return 1;
    }
    return 0;
}
