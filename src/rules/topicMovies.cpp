/*
 * Sorts the movies for display and keeps one play record per movie, holding the last date and the
 * number of plays.
 */
#include "rules/topicMovies.h"

#include "base/dates.h"

#include <algorithm>

namespace torvela {

std::vector<MovieMaster> topicMovies(const Database& db)
{
    // A copy, so that sorting leaves the master's own order alone.
    std::vector<MovieMaster> movies = db.mDB.movieMaster;
    std::ranges::stable_sort(movies, {}, &MovieMaster::no);
    return movies;
}

bool hasPlayed(const Database& db, const MovieMaster& movie)
{
    return findRecord(db.cDB.userMovie, &UserMovie::movieId, movie.id) != nullptr;
}

void recordPlay(Database& db, const MovieMaster& movie, QDate today)
{
    UserMovie* record = findRecord(db.cDB.userMovie, &UserMovie::movieId, movie.id);
    if (!record) {
        // The first play is already counted here, so the code below is for later plays.
        db.add(UserMovie{movie.id, dateText(today), 1});
        return;
    }
    record->dateValue = dateText(today);
    ++record->howMany;
    db.save(*record);
}

} // namespace torvela
