// Reads the drills of content/drills/<grade>.txt, from which both the pictures and the answer keys are made.
#pragma once

#include "content/table.h"

namespace torvela::content {

struct DrillQuestion {
    /// Its `ask` row, to refuse the question by.
    Row row;
    /// Its `pick` row, to refuse its choices by.
    Row pickRow;
    QString wording;
    /// The figure's kind, then its data; empty when there is none.
    QStringList figure;
    /// Texts, or figures written as "@<kind> <data>".
    QStringList choices;
    /// The number of the right choice, from 1.
    int right = 0;
    /// How the key can be worked out; empty when only a person can tell.
    QString check;
};

struct Drill {
    Row heading;
    int grade = 0;
    int kyokaId = 0;
    /// The drill's number within its subject, from 1.
    int stage = 0;
    int seconds = 0;
    QString title;
    QString bookTitle;
    /// The title of the last lesson of its subject that it draws on: the drill opens once that lesson is
    /// answered.
    QString follows;
    std::vector<DrillQuestion> questions;
};

/// The drills of one grade, by subject and then by stage. Throws a `Refusal` for a bad row.
std::vector<Drill> parseDrills(const Table& table, int grade);

/// The drills of all grades, in grade order, from the files "1.txt" to "6.txt" of `folder`.
std::vector<Drill> readDrills(const QString& folder);

} // namespace torvela::content
