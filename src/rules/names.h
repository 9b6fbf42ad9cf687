// The child's and the pet's names: how wide they may be, how they are shown, and giving them.
#pragma once

#include "dbUtil/database.h"

namespace torvela {

inline constexpr int petNameLimit = 8;
inline constexpr int childNameLimit = 6;

/// A text's width in full-width characters, measured on its UTF-8 bytes.
double returnTextLength(const QString& text);

/// What a name field holds: one line, without control characters or line and paragraph separators, which
/// typing or pasting may bring in, and without the marks that turn the text's direction or show nothing. A
/// joiner stays inside an emoji sequence, where it makes one picture of several, and a variation selector
/// after the character it chooses the form of.
QString oneLine(const QString& typed);

/// What the child is told when the name shows nothing or is wider than the limit; nothing when it passes.
std::optional<QString> nameFault(const QString& name, int limit);

QString honorificText(Honorific honorific);

/// The child's name with its honorific. A name is cleaned where it is shown too, since one written by an
/// earlier version or brought back by a restore was never cleaned as it was typed.
QString childName(const UserBasic& user);

QString petName(const UserBasic& user);

/// Gives the current slot its pet, which makes it a used slot.
void namePet(Database& db, int charaId, const QString& name);

void nameChild(Database& db, const QString& name, Honorific honorific);

} // namespace torvela
