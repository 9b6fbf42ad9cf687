// The grade's movie list, and which of its entries the current user has played.
#pragma once

#include "dbUtil/database.h"

#include <QDate>

namespace torvela {

/// In the order of their `no`.
std::vector<MovieMaster> topicMovies(const Database& db);

bool hasPlayed(const Database& db, const MovieMaster& movie);

void recordPlay(Database& db, const MovieMaster& movie, QDate today);

} // namespace torvela
