// How chance reaches the rules.
#pragma once

#include <functional>
#include <iterator>

namespace torvela {

/// Gives a whole number from `least` to `most`, each as likely.
using Draw = std::function<int(int least, int most)>;

/// The list must not be empty.
template <class List>
const auto& drawFrom(const List& list, const Draw& draw)
{
    return list[draw(0, static_cast<int>(std::size(list)) - 1)];
}

} // namespace torvela
